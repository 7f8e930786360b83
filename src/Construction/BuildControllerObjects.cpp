// Which built object a cell belongs to: an object over several cells is one thing to the
// player (one picture, one order to take it down, one refund), but the grid keeps it as a copy
// of the object on every footprint cell, without saying which cell anchors it.
#include <algorithm>

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellData;
using Grid::ObjectType;

bool Covers(const std::vector<CellCoord>& footprint, CellCoord cell) {
    return std::find(footprint.begin(), footprint.end(), cell) != footprint.end();
}

}  // namespace

// Every footprint cell holds the item's object.
bool BuildController::HoldsWholeObject(CellCoord anchor, const BuildItemSO& item, Rot4 rot) const {
    for (CellCoord f : GetFootprintCells(anchor, item, rot)) {
        if (!IsInsideGrid(f)) return false;
        const CellData& cd = _gridData->PeekCell(f);
        if (cd.Object == ObjectType::None || cd.ObjectItemId != item.id) return false;
    }
    return true;
}

// A bed names its root. Otherwise the anchor is a cell near `cell` holding the same item whose
// footprint, turned as that cell records (or unturned, as objects were built before footprints
// turned), covers `cell` and holds the item throughout. Two objects of one item side by side
// can both fit that test around a cell between them; the one whose picture stands on its
// anchor is the object the player sees, so it wins.
BuiltObject BuildController::ObjectAt(CellCoord cell) const {
    if (!_gridData || !IsInsideGrid(cell)) return {};
    const CellData& cd = _gridData->PeekCell(cell);
    if (cd.Object == ObjectType::None) return {};
    const BuildItemSO* item = FindBuildItemById(cd.ObjectItemId);
    const BuiltObject single{cell, item, Rot4FromDegrees(cd.BlueprintRot), {cell}};
    if (!item || item->size.x * item->size.y <= 1) return single;
    if (cd.IsBed) {
        const CellCoord root{cd.BedRootX, cd.BedRootY, cell.z};
        const CellData& rootCell = IsInsideGrid(root) ? _gridData->PeekCell(root) : cd;
        for (Rot4 rot : {Rot4FromDegrees(rootCell.BlueprintRot), Rot4::R0}) {
            std::vector<CellCoord> footprint = GetFootprintCells(root, *item, rot);
            if (Covers(footprint, cell) && HoldsWholeObject(root, *item, rot)) return {root, item, rot, std::move(footprint)};
        }
        return single;
    }
    BuiltObject firstFit;
    const int reach = std::max(item->size.x, item->size.y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const CellCoord anchor{cell.x + dx, cell.y + dy, cell.z};
            if (!IsInsideGrid(anchor)) continue;
            const CellData& candidate = _gridData->PeekCell(anchor);
            if (candidate.Object == ObjectType::None || candidate.ObjectItemId != item->id) continue;
            for (Rot4 rot : {Rot4FromDegrees(candidate.BlueprintRot), Rot4::R0}) {
                std::vector<CellCoord> footprint = GetFootprintCells(anchor, *item, rot);
                if (!Covers(footprint, cell) || !HoldsWholeObject(anchor, *item, rot)) continue;
                if (_tiles.objectLayer && _tiles.objectLayer->HasTile(anchor)) return {anchor, item, rot, std::move(footprint)};
                if (!firstFit.item) firstFit = {anchor, item, rot, std::move(footprint)};
            }
        }
    return firstFit.item ? firstFit : single;
}

}  // namespace Tolvaran::Construction
