#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Grid/GridData.h"

// Breathable air: where a crew member may sleep and whether its pawn is drawn in a suit.

namespace Tolvaran::Agents {

namespace {

// The offsets of a (2r + 1)^2 square in the order a pass-by-pass scan would first accept them:
// nearest (Manhattan) first; among equal distances the smallest square (Chebyshev) first, as
// inner squares are scanned whole before outer ones; then dx, then dy ascending, the order
// inside one square. The first reachable candidate in this order is therefore the cell the
// ring-by-ring search "replace only when strictly nearer" keeps.
const std::vector<Engine::CellCoord>& NearestFirstOffsets(int radius) {
    static std::map<int, std::vector<Engine::CellCoord>> cache;
    auto it = cache.find(radius);
    if (it != cache.end()) return it->second;
    std::vector<Engine::CellCoord> offsets;
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) offsets.push_back({dx, dy, 0});
    auto key = [](Engine::CellCoord o) {
        int ax = std::abs(o.x), ay = std::abs(o.y);
        return std::make_tuple(ax + ay, std::max(ax, ay), o.x, o.y);
    };
    std::sort(offsets.begin(), offsets.end(),
              [&key](Engine::CellCoord a, Engine::CellCoord b) { return key(a) < key(b); });
    return cache.emplace(radius, std::move(offsets)).first->second;
}

}  // namespace

bool PawnWorker::IsBreathableCell(Engine::CellCoord c) const {
    const Grid::GridData* grid = ShipGrid();
    if (!_oxygenSim || !grid) return true;
    if (!_pawn) return false;
    int room = c == _pawn->Cell() ? _pawn->CurrentRoomId() : grid->PeekCell(c).RoomId;
    if (room < 0) return false;
    return _oxygenSim->OxygenPerTileForRoom(room) >= breathableThreshold;
}

void PawnWorker::RefreshSuitVisual() {
    if (!_pawn || !_crew) return;
    bool suited = !IsBreathableCell(_pawn->Cell()) && _crew->HasSuit && _crew->SuitOxygen > 0.0f;
    _pawn->SetSuitVisual(suited);
}

bool PawnWorker::TryFindNearestReachableBreathableTile(Engine::CellCoord from, int maxRadius,
                                                       Engine::CellCoord& found) {
    const Grid::GridData* grid = ShipGrid();
    if (!grid || maxRadius < 0) return false;
    for (Engine::CellCoord offset : NearestFirstOffsets(maxRadius)) {
        Engine::CellCoord cell{from.x + offset.x, from.y + offset.y, 0};
        if (!IsStandableStructure(cell) || !IsBreathableCell(cell)) continue;
        if (!IsReachable(cell)) continue;
        found = cell;
        return true;
    }
    return false;
}

}  // namespace Tolvaran::Agents
