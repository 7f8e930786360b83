#include <algorithm>
#include <vector>

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Grid/GridData.h"

// Where a tired crew member sleeps: its own bed, a free bed it claims, a dormitory tile, the
// nearest breathable floor, or where it stands.
//
// Every search below keeps "the reachable candidate nearest to the pawn, first in order on
// ties". Candidates are sorted by distance (stable) and tried in that order, so the first
// reachable one is the answer and farther candidates cost no path search.

namespace Tolvaran::Agents {

namespace {

constexpr int kBreathableSearchRadius = 30;

struct Candidate {
    int distance;
    Engine::CellCoord cell;
};

void SortNearestFirst(std::vector<Candidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
}

}  // namespace

bool PawnWorker::TryFindSleepSpot(SleepSpot& spot) {
    if (TryGetAssignedBedSpot(spot) || TryFindAndClaimUnassignedBed(spot) || TryFindDormTile(spot)) return true;
    Engine::CellCoord here = _pawn ? _pawn->Cell() : Engine::CellCoord{0, 0, 0};
    Engine::CellCoord floor;
    if (TryFindNearestReachableBreathableTile(here, kBreathableSearchRadius, floor)) {
        spot = {floor, SleepSpotType::Floor};
        return true;
    }
    spot = {here, SleepSpotType::Floor};
    return true;
}

bool PawnWorker::TryGetAssignedBedSpot(SleepSpot& spot) {
    const Grid::GridData* grid = ShipGrid();
    if (!_crew || !_crew->HasBed() || !grid) return false;
    Engine::CellCoord bed = _crew->AssignedBedCell;
    if (!grid->IsInsideBounds(bed)) return false;
    const Grid::CellData& cd = grid->PeekCell(bed);
    if (!cd.IsBed || !IsBreathableCell(bed)) return false;
    if (cd.BedAssignedCrewId != -1 && cd.BedAssignedCrewId != _crew->NameHash()) return false;
    if (!IsReachable(bed)) return false;
    spot = {bed, SleepSpotType::Bed};
    return true;
}

// The nearest free breathable bed becomes this crew member's bed for good.
bool PawnWorker::TryFindAndClaimUnassignedBed(SleepSpot& spot) {
    Grid::GridData* grid = ShipGrid();
    if (!_crew || !_pawn || !grid) return false;
    std::vector<Candidate> candidates;
    Engine::CellCoord from = _pawn->Cell();
    for (Engine::CellCoord cell : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(cell);
        if (cd.Type != Grid::CellType::Floor || !cd.IsBed || cd.BedAssignedCrewId != -1) continue;
        if (!IsBreathableCell(cell)) continue;
        candidates.push_back({Engine::ManhattanDistance(cell, from), cell});
    }
    SortNearestFirst(candidates);
    for (const Candidate& c : candidates) {
        if (!IsReachable(c.cell)) continue;
        Grid::CellData cd = grid->GetCell(c.cell);
        cd.BedAssignedCrewId = _crew->NameHash();
        grid->OverwriteCellData(c.cell, cd);
        _crew->AssignedBedCell = c.cell;
        spot = {c.cell, SleepSpotType::Bed};
        return true;
    }
    return false;
}

bool PawnWorker::TryFindDormTile(SleepSpot& spot) {
    const Grid::GridData* grid = ShipGrid();
    if (!_zones || !_pawn || !grid) return false;
    std::vector<Candidate> candidates;
    Engine::CellCoord from = _pawn->Cell();
    for (Engine::CellCoord cell : _zones->DormitoryCells()) {
        if (!IsStandableStructure(cell) || !IsBreathableCell(cell)) continue;
        candidates.push_back({Engine::ManhattanDistance(cell, from), cell});
    }
    SortNearestFirst(candidates);
    for (const Candidate& c : candidates) {
        if (!IsReachable(c.cell)) continue;
        spot = {c.cell, SleepSpotType::Dorm};
        return true;
    }
    return false;
}

}  // namespace Tolvaran::Agents
