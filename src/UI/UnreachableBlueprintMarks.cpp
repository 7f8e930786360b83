#include "UI/UnreachableBlueprintMarks.h"

#include <deque>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"
#include "Grid/CellTraits.h"
#include "Grid/GridData.h"
#include "Grid/GridNeighbours.h"

namespace Tolvaran::UI {

using Engine::CellCoord;

namespace {

// Floor and scaffold are walked on once built: the crew reach what lies beside them then.
bool BecomesWalkable(const Grid::CellData& cd) {
    return cd.BlueprintType == Jobs::TaskType::BuildFloor || cd.BlueprintType == Jobs::TaskType::BuildScaffold;
}

// Of the blueprints nobody can reach now, those still out of reach once the floor planned
// beside the crew is laid: the way goes on from every blueprint they reach through the floor
// and scaffold blueprints, one beside the other, as an extension grows outward.
std::vector<CellCoord> OutOfReachOncePlannedFloorIsLaid(const Grid::GridData& grid, std::vector<CellCoord> unreached) {
    std::unordered_set<CellCoord> waiting(unreached.begin(), unreached.end());
    std::deque<CellCoord> walkableLater;
    const int cellCount = grid.Size().x * grid.Size().y;
    for (int index = 0; index < cellCount; ++index) {
        if (!(grid.TraitsAt(index) & Grid::CellTraits::kBlueprint)) continue;
        const CellCoord cell = grid.CellAtIndex(index);
        const Grid::CellData& cd = grid.PeekCell(cell);
        if (Construction::BuildController::IsRealBlueprint(cd) && !waiting.count(cell) && BecomesWalkable(cd))
            walkableLater.push_back(cell);
    }
    while (!walkableLater.empty()) {
        const CellCoord from = walkableLater.front();
        walkableLater.pop_front();
        for (CellCoord offset : Grid::kEightNeighbours) {
            const CellCoord next = from + offset;
            if (waiting.erase(next) == 0) continue;
            if (BecomesWalkable(grid.PeekCell(next))) walkableLater.push_back(next);
        }
    }
    std::erase_if(unreached, [&waiting](CellCoord c) { return !waiting.count(c); });
    return unreached;
}

}  // namespace

void UnreachableBlueprintMarks::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void UnreachableBlueprintMarks::Refresh() {
    std::vector<CellCoord> cells;
    if (build && build->Grid()) cells = OutOfReachOncePlannedFloorIsLaid(*build->Grid(), build->FindUnreachableBlueprints());
    if (cells == _cells) return;
    _cells = std::move(cells);
    _marked = std::unordered_set<CellCoord>(_cells.begin(), _cells.end());
    if (!markLayer) return;
    markLayer->ClearAllTiles();
    for (CellCoord cell : _cells) markLayer->SetTile(cell, kPicture);
}

}  // namespace Tolvaran::UI
