// Whether the active item may be placed on a cell: footprint, utility and open-space tests,
// and the work-cell lists built around a target.
#include <algorithm>
#include <array>
#include <cctype>
#include <queue>

#include "Construction/BuildController.h"
#include "Construction/BuildFootprint.h"
#include "Construction/BuildRotation.h"
#include "Construction/PlacementRefusal.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridCellMask.h"
#include "Grid/GridNeighbours.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellType;

// N, E, S, W: the order the open-space search tries the sides of a cell.
constexpr std::array<CellCoord, 4> kSidesNESW{CellCoord{0, 1, 0}, CellCoord{1, 0, 0}, CellCoord{0, -1, 0},
                                              CellCoord{-1, 0, 0}};

std::string Lowered(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool BuildController::IsInsideGrid(CellCoord c) const { return _gridData && _gridData->IsInsideBounds(c); }

bool BuildController::Designate(const BuildItemSO& item, CellCoord cell, Rot4 rot) {
    if (!PlacementRefusal(*this, item, cell, rot).empty()) return false;
    MarkBlueprint(cell, item.taskType, kPlayerPriority, &item, rot);
    return true;
}

void BuildController::PlaceItemAt(const BuildItemSO& item, CellCoord cell, Rot4 rot) {
    if (!IsInsideGrid(cell)) return;
    BuildStroke stroke(*this);  // the mark and the announcement below revalidate once
    Designate(item, cell, rot);
    NotifyGridChanged(cell);  // whether or not a blueprint was placed
}

std::vector<CellCoord> BuildController::GetFootprintCells(CellCoord anchor, const BuildItemSO& item, Rot4 rot) {
    return FootprintCells(anchor, item, rot);
}

bool BuildController::RequiresExternalExposure(const BuildItemSO& item) {
    const std::string tag = Lowered(item.tag);
    return tag.find("external_only") != std::string::npos || tag.find("requires_external") != std::string::npos ||
           tag.find("space_exposed") != std::string::npos;
}

bool BuildController::FootprintHasOutsideExposure(CellCoord anchor, const BuildItemSO& item, Rot4 rot) const {
    for (CellCoord c : GetFootprintCells(anchor, item, rot))
        if (CellHasOutsideExposure(c)) return true;
    return false;
}

bool BuildController::CellHasOutsideExposure(CellCoord cell) const {
    for (CellCoord side : kSidesNESW)
        if (CanPathToMapBoundaryThroughOpenCells(cell + side)) return true;
    return false;
}

bool BuildController::CanPathToMapBoundaryThroughOpenCells(CellCoord start) const {
    if (!IsInsideGrid(start)) return true;
    if (IsOutsidePathBlocked(_gridData->PeekCell(start))) return false;

    Grid::GridCellMask visited(_gridData->Size(), _gridData->OriginCell());
    std::queue<CellCoord> open;
    visited.Insert({start.x, start.y, 0});
    open.push(start);
    while (!open.empty()) {
        const CellCoord c = open.front();
        open.pop();
        if (IsBoundaryCell(c)) return true;
        for (CellCoord side : kSidesNESW) {
            const CellCoord next = c + side;
            if (!IsInsideGrid(next)) return true;
            if (IsOutsidePathBlocked(_gridData->PeekCell(next))) continue;
            if (visited.Insert({next.x, next.y, 0})) open.push(next);
        }
    }
    return false;
}

bool BuildController::IsOutsidePathBlocked(const Grid::CellData& cd) {
    return cd.Type == CellType::Wall || cd.DoorAirTight || cd.IsClosedDoor();
}

bool BuildController::IsBoundaryCell(CellCoord c) const {
    if (!_gridData) return false;
    const CellCoord o = _gridData->OriginCell();
    const Grid::GridSize s = _gridData->Size();
    return c.x == o.x || c.x == o.x + s.x - 1 || c.y == o.y || c.y == o.y + s.y - 1;
}

// From the grid's walkability bytes: validation asks this for every side of every blueprint.
bool BuildController::IsStandableWorkCell(CellCoord c) const {
    int index = 0;
    return _gridData && Grid::DenseGridShape(_gridData->Size(), _gridData->OriginCell()).TryIndex(c, index) &&
           _gridData->IsWalkableAt(index);
}

// An order to take down an object over several cells is worked from beside any of them: the
// anchor alone may sit where nobody can stand (inside an Engine's or a Core's footprint).
std::vector<CellCoord> BuildController::GetAdjacentWorkCells(CellCoord target) const {
    if (_gridData && IsInsideGrid(target)) {
        const Grid::CellData& cd = _gridData->PeekCell(target);
        if (cd.HasBlueprint && cd.BlueprintType == Jobs::TaskType::Deconstruct && cd.Object != Grid::ObjectType::None)
            return WorkCellsAround(ObjectAt(target).cells);
    }
    return WorkCellsBeside(target);
}

// The eight cells around, then the cells beyond an airlock door beside it, that a crew member
// can stand on; every cell of `cells` is left out.
std::vector<CellCoord> BuildController::WorkCellsAround(const std::vector<CellCoord>& cells) const {
    if (cells.size() == 1) return WorkCellsBeside(cells.front());
    std::vector<CellCoord> around;
    for (CellCoord cell : cells)
        for (CellCoord c : WorkCellsBeside(cell))
            if (std::find(cells.begin(), cells.end(), c) == cells.end() &&
                std::find(around.begin(), around.end(), c) == around.end())
                around.push_back(c);
    return around;
}

std::vector<CellCoord> BuildController::WorkCellsBeside(CellCoord target) const {
    std::vector<CellCoord> cells;
    cells.reserve(Grid::kEightNeighbours.size());  // one allocation instead of one per growth
    for (CellCoord offset : Grid::kEightNeighbours) {
        const CellCoord c = target + offset;
        if (IsStandableWorkCell(c)) cells.push_back(c);
    }
    AddWorkCellsThroughAirlocks(target, cells);
    return cells;
}

// Work just outside an airlock door is done from the cell on the door's other side: the crew
// reach through the air-tight door, which stays shut and keeps the room's air, the way the
// first floor of an extension is laid. These cells come after the eight around the target.
void BuildController::AddWorkCellsThroughAirlocks(CellCoord target, std::vector<CellCoord>& cells) const {
    for (CellCoord offset : Grid::kOrthogonalNeighbours) {
        const CellCoord door = target + offset;
        if (!IsInsideGrid(door)) continue;
        const Grid::CellData& cd = _gridData->PeekCell(door);
        if (cd.Object != Grid::ObjectType::Door || !cd.DoorAirTight) continue;
        const CellCoord beyond = door + offset;
        if (IsStandableWorkCell(beyond) && std::find(cells.begin(), cells.end(), beyond) == cells.end())
            cells.push_back(beyond);
    }
}

std::vector<CellCoord> BuildController::GetPotentialWorkCells(CellCoord target) const {
    return GetAdjacentWorkCells(target);
}

bool BuildController::IsOnBlockingFootprint(CellCoord blueprintCell, CellCoord cell) const {
    if (!IsInsideGrid(blueprintCell)) return false;
    const Grid::CellData& cd = _gridData->PeekCell(blueprintCell);
    if (!IsRealBlueprint(cd)) return false;
    const BuildItemSO* item = FindBuildItemById(cd.BlueprintItemId);
    if (!item || item->isUtility || !PlacesObject(*item) || !item->blocksWalkability) return false;
    const std::vector<CellCoord> footprint = GetFootprintCells(blueprintCell, *item, Rot4FromDegrees(cd.BlueprintRot));
    return std::find(footprint.begin(), footprint.end(), cell) != footprint.end();
}

std::vector<CellCoord> BuildController::GetNeighbourCellsInBounds(CellCoord target) const {
    std::vector<CellCoord> cells;
    for (CellCoord offset : Grid::kEightNeighbours) {
        const CellCoord c = target + offset;
        if (IsInsideGrid(c)) cells.push_back(c);
    }
    return cells;
}

}  // namespace Tolvaran::Construction
