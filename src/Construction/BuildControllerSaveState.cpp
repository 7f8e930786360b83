// Construction's part of a save: the grid's cells and the utility layer, and drawing them
// back with their supply records when a save is loaded.
#include "Construction/BuildController.h"

#include <algorithm>

#include "Construction/BuildFootprint.h"
#include "Construction/BuildRotation.h"
#include "Construction/TileDrawing.h"
#include "Construction/TileSetSO.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::ObjectType;

// A cell with nothing on it that a load would need: no structure, object, door state,
// blueprint, bed or item names. Its room id alone does not make it worth saving.
bool IsWhollyEmpty(const CellData& d) {
    return d.Type == CellType::Void && d.Object == ObjectType::None && !d.ObjectBlocksWalk && !d.DoorSealed &&
           !d.DoorAirTight && !d.HasBlueprint && !d.IsBed && d.ObjectItemId.empty() && d.BlueprintItemId.empty() &&
           d.HydroCropId.empty();
}

}  // namespace

void BuildController::CaptureSaveState(std::vector<SavedCell>& cells, std::vector<SavedUtilityCell>& utilityCells) const {
    cells.clear();
    utilityCells.clear();
    if (_gridData) {
        const auto inBounds = _gridData->AllCellsInBounds();
        cells.reserve(static_cast<std::size_t>(inBounds.Count()));  // a big ship's cells are nearly all built on
        for (CellCoord c : inBounds) {
            const CellData& d = _gridData->PeekCell(c);
            if (!IsWhollyEmpty(d)) cells.push_back({c, d});
        }
    }
    if (_utilityGridData)
        for (const auto& [c, uc] : _utilityGridData->AllOccupiedCells()) utilityCells.push_back({c, uc});
}

void BuildController::ApplySaveState(const std::vector<SavedCell>& cells, const std::vector<SavedUtilityCell>& utilityCells) {
    if (!_gridData || !_utilityGridData) return;
    _gridData->ClearAll();
    _utilityGridData->ClearAll();
    _ledger.supply.clear();
    _ledger.fullPassNeeded = true;
    for (Engine::TileLayer* layer : {_tiles.scaffoldLayer, _tiles.floorLayer, _tiles.wallLayer, _tiles.objectLayer,
                                     _tiles.blueprintLayer, _tiles.waterPipeLayer, _tiles.wastePipeLayer,
                                     _tiles.powerWireLayer})
        if (layer) layer->ClearAllTiles();

    for (const SavedCell& saved : cells) {
        if (!IsInsideGrid(saved.cell)) continue;
        CellData d = saved.data;
        d.RoomId = -1;  // room detection fills it again
        _gridData->OverwriteCellData(saved.cell, d);
        switch (d.Type) {
            case CellType::Floor: DrawTile(_tiles.floorLayer, saved.cell, tileSet ? tileSet->FloorTile : std::string()); break;
            case CellType::Wall: DrawTile(_tiles.wallLayer, saved.cell, tileSet ? tileSet->WallTile : std::string()); break;
            case CellType::Scaffold:
                DrawTile(_tiles.scaffoldLayer, saved.cell, tileSet ? tileSet->ScaffoldTile : std::string());
                break;
            default: break;
        }
        if (d.HasBlueprint && d.BlueprintPriority >= 0) {
            _tiles.DrawLoadedBlueprintGhost(saved.cell, d);
            RecreateSupplyForLoadedBlueprint(saved.cell, d);
        }
    }
    DrawLoadedObjects(cells);
    // An order to take a big object down is drawn over the object, which is found by its picture.
    for (const SavedCell& saved : cells)
        if (IsInsideGrid(saved.cell) && saved.data.HasBlueprint && saved.data.BlueprintType == Jobs::TaskType::Deconstruct &&
            saved.data.Object != ObjectType::None)
            DrawDeconstructMark(saved.cell);

    // Walls and doors take their look from their neighbours, so they are drawn once all are in.
    for (const SavedCell& saved : cells) {
        if (!IsInsideGrid(saved.cell)) continue;
        if (saved.data.Type == CellType::Wall) {
            const std::string& id = saved.data.ObjectItemId.empty() ? saved.data.BlueprintItemId : saved.data.ObjectItemId;
            const BuildItemSO* item = FindBuildItemById(id);
            _tiles.RefreshWallAndNeighbours(saved.cell, item ? item->wallVisuals.get() : nullptr);
        }
        if (saved.data.Object == ObjectType::Door) _tiles.RefreshDoorAndNeighbours(saved.cell);
    }

    for (const SavedUtilityCell& saved : utilityCells)
        if (IsInsideGrid(saved.cell)) _utilityGridData->SetCell(saved.cell, saved.data);
    for (const SavedUtilityCell& saved : utilityCells)
        if (IsInsideGrid(saved.cell)) _tiles.RefreshUtilityAndNeighbours(saved.cell);
}

// An object's picture is drawn once, on its anchor, over its footprint (as completion draws it).
// A bed knows its root. Other cells are visited row by row from the lowest, so the first cell
// met of an object not drawn yet is its footprint's lowest corner; the footprint that fits
// there (turned as the cell records, else unturned, as objects were built before footprints
// turned) is claimed whole.
void BuildController::DrawLoadedObjects(const std::vector<SavedCell>& cells) {
    if (!_tiles.objectLayer) return;
    std::vector<const SavedCell*> order;
    for (const SavedCell& saved : cells)
        if (saved.data.Object != ObjectType::None && IsInsideGrid(saved.cell)) order.push_back(&saved);
    std::stable_sort(order.begin(), order.end(), [](const SavedCell* a, const SavedCell* b) {
        return a->cell.y != b->cell.y ? a->cell.y < b->cell.y : a->cell.x < b->cell.x;
    });
    CellSet claimed;
    for (const SavedCell* saved : order) {
        const CellData& d = saved->data;
        const CellCoord c = saved->cell;
        if (claimed.count(c)) continue;
        const BuildItemSO* item = FindBuildItemById(d.ObjectItemId);
        if (!item) {
            if (d.Object == ObjectType::Door && tileSet) DrawTile(_tiles.objectLayer, c, tileSet->DoorTile);
            continue;
        }
        const Rot4 turned = Rot4FromDegrees(d.BlueprintRot);
        if (d.IsBed) {
            if (d.BedRootX != c.x || d.BedRootY != c.y) continue;
            const bool fits = FitsLoadedObject(c, *item, turned, claimed);
            DrawLoadedObject(c, *item, fits ? turned : Rot4::R0, turned, claimed);
            continue;
        }
        CellCoord anchor = AnchorFromLowest(c, *item, turned);
        Rot4 rot = turned;
        if (!FitsLoadedObject(anchor, *item, rot, claimed)) {
            anchor = AnchorFromLowest(c, *item, Rot4::R0);
            rot = Rot4::R0;
        }
        if (!FitsLoadedObject(anchor, *item, rot, claimed)) {
            DrawTile(_tiles.objectLayer, c, item->objectTile, Engine::Color::White(), RotationStepFromDegrees(d.BlueprintRot));
            claimed.insert(c);
            continue;
        }
        DrawLoadedObject(anchor, *item, rot, turned, claimed);
    }
}

// The anchor of an item turned by `rot` whose footprint has its lowest corner on `lowest`.
CellCoord BuildController::AnchorFromLowest(CellCoord lowest, const BuildItemSO& item, Rot4 rot) {
    const FootprintRect atOrigin = FootprintBounds({0, 0, lowest.z}, item, rot);
    return {lowest.x - atOrigin.lowest.x, lowest.y - atOrigin.lowest.y, lowest.z};
}

// Every cell of the footprint holds the item and belongs to no object drawn yet.
bool BuildController::FitsLoadedObject(CellCoord anchor, const BuildItemSO& item, Rot4 rot, const CellSet& claimed) const {
    for (CellCoord f : GetFootprintCells(anchor, item, rot)) {
        if (!IsInsideGrid(f) || claimed.count(f)) return false;
        const CellData& cd = _gridData->PeekCell(f);
        if (cd.Object == ObjectType::None || cd.ObjectItemId != item.id) return false;
    }
    return true;
}

// The picture is turned as the object was placed; its footprint is `rot`, which differs only
// for objects built before footprints turned.
void BuildController::DrawLoadedObject(CellCoord anchor, const BuildItemSO& item, Rot4 rot, Rot4 pictureRot,
                                       CellSet& claimed) {
    for (CellCoord f : GetFootprintCells(anchor, item, rot)) claimed.insert(f);
    DrawItemTile(_tiles.objectLayer, anchor, item, item.objectTile, Engine::Color::White(), static_cast<int>(rot));
    if (pictureRot != rot) _tiles.objectLayer->SetTileRotation(anchor, DegreesFromRot4(pictureRot));
}

ConstructionFlightState BuildController::CaptureFlight() const {
    ConstructionFlightState s;
    s.supply.assign(_ledger.supply.begin(), _ledger.supply.end());
    std::sort(s.supply.begin(), s.supply.end(), [](const auto& a, const auto& b) {
        return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
    });
    s.validationPending = _ledger.validationPending;
    s.crewAboardAtLastCheck = _ledger.crewAboardAtLastCheck;
    s.doorPowerCheckTimer = _doorPower.checkTimer;
    return s;
}

void BuildController::ApplyFlight(const ConstructionFlightState& s) {
    for (const auto& [cell, supply] : s.supply)
        if (IsInsideGrid(cell) && IsRealBlueprint(_gridData->PeekCell(cell))) _ledger.supply[cell] = supply;
    _ledger.fullPassNeeded = true;
    _ledger.validationPending = s.validationPending;
    _ledger.crewAboardAtLastCheck = s.crewAboardAtLastCheck;
    // The board's hold count starts afresh: the first frame checks the hauls once, as the run
    // that never stopped would after the holds given up since its last check.
    _ledger.boardReleasesAtLastCheck = ~std::uint64_t{0};
    _doorPower.checkTimer = s.doorPowerCheckTimer;
}

}  // namespace Tolvaran::Construction
