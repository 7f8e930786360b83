// Turning a finished blueprint into structure, an object or a utility.
#include "Construction/BuildController.h"

#include <algorithm>

#include "Construction/BuildRotation.h"
#include "Engine/CellText.h"
#include "Construction/TileDrawing.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Grid/GridNeighbours.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::ObjectType;
using Jobs::TaskType;

// How far a stack is carried off a cell that a new wall or object covers.
constexpr int kBuriedStackMoveRadius = 8;

// The cells a finished item covers: a wall's cell, or an object's footprint (a bed, a tray, a
// door or a device as much as a blocking machine).
std::vector<CellCoord> CellsItCovers(CellCoord anchor, const BuildItemSO& item, Rot4 rot) {
    if (item.placementKind == BuildPlacementKind::Tile)
        return item.placeCellType == CellType::Wall ? std::vector<CellCoord>{anchor} : std::vector<CellCoord>{};
    if (item.placementKind != BuildPlacementKind::Object && !item.isDevice) return {};
    return BuildController::GetFootprintCells(anchor, item, rot);
}

// Hauls that would start at a cell nobody can reach any more; one already carrying goes on.
void CancelHaulsFrom(Jobs::JobManager& jobs, CellCoord pickup) {
    std::vector<Jobs::JobTaskPtr> stale;
    for (const Jobs::JobTaskPtr& task : jobs.Tasks())
        if (task && task->Type == TaskType::HaulResource && task->PickupCell == pickup && task->HaulCarrying <= 0)
            stale.push_back(task);
    for (const Jobs::JobTaskPtr& task : stale) {
        task->Cancelled = true;
        jobs.RemoveTask(task);
    }
}

// A stack under a new wall or blocking object could never be picked up again, and one on a new
// bed, tray or door lies in its way: its units move to the nearest cells they can be put down
// on, off other objects and in the room beside it where there is room (what finds no such
// cell stays). Hauls that counted on it find it gone and are posted again from the stacks
// that are left.
void MoveStackOffCoveredCell(Core::Resources::ResourceWorld& world, Jobs::JobManager* jobs, CellCoord cell) {
    Core::Resources::ResourceStack* stack = nullptr;
    if (!world.TryGetStack(cell, stack) || !stack || stack->IsDestroyed() || !stack->Def()) return;
    if (jobs) CancelHaulsFrom(*jobs, cell);
    const auto def = stack->Def();
    while (stack->Amount() > 0) {
        const CellCoord to = world.ChooseDropCell(def, cell, kBuriedStackMoveRadius, cell);
        int accepted = 0;
        if (to.IsNone() || to == cell || !world.TrySpawn(def, stack->Amount(), to, accepted) || accepted <= 0) return;
        stack->Take(accepted);
    }
}

void MoveStacksOffCoveredCells(Core::Resources::ResourceWorld* world, Jobs::JobManager* jobs, CellCoord anchor,
                               const BuildItemSO& item, Rot4 rot) {
    if (!world) return;
    for (CellCoord c : CellsItCovers(anchor, item, rot)) MoveStackOffCoveredCell(*world, jobs, c);
}

}  // namespace

bool BuildController::TryBuildNowFromBlueprint(CellCoord cell) {
    if (!_gridData) return false;
    CellData cd = _gridData->GetCell(cell);
    const BuildItemSO* item = FindBuildItemById(cd.BlueprintItemId);
    if (!item) {
        item = FindBuildItemFallback(cd.BlueprintType);
        if (item) {
            cd.BlueprintItemId = item->id;
            _gridData->OverwriteCellData(cell, cd);
        }
    }
    if (!item) {
        GetHost().log.Error(Engine::Format("No build item for {0}. Id='{1}' Type={2}",
                                           {Engine::CellTextWithPlane(cell), cd.BlueprintItemId, Jobs::TaskTypeName(cd.BlueprintType)}));
        return false;
    }
    const int rotStep = RotationStepFromDegrees(cd.BlueprintRot);
    const Rot4 rot = Rot4FromDegrees(cd.BlueprintRot);
    // A wall or a blocking object never closes over a crew member: the build waits until the
    // cell is free, as a trapped pawn could reach nothing and would cool down every task it tried.
    if (WouldBlockAPawn(cell, *item, rot)) return false;

    if (item->isUtility) {
        PlaceUtilityNow(cell, *item);
        if (PlacesObject(*item)) {
            ClearReservedFootprint(cell, *item, rot);
            _ledger.supply.erase(cell);
        }
        ClearBlueprintAt(cell);
        MoveStacksOffCoveredCells(resourceWorld, jobManager, cell, *item, rot);
        NotifyGridChanged(cell);
        return true;
    }

    if (item->placementKind == BuildPlacementKind::Tile) PlaceTileFromBlueprint(cell, *item);
    else PlaceObjectFromBlueprint(cell, *item, rotStep);

    if (PlacesObject(*item)) {
        ClearReservedFootprint(cell, *item, rot);
        _ledger.supply.erase(cell);
    }
    ClearBlueprintAt(cell);
    MoveStacksOffCoveredCells(resourceWorld, jobManager, cell, *item, rot);
    AnnounceGridChange();
    return true;
}

void BuildController::PlaceObjectFromBlueprint(CellCoord cell, const BuildItemSO& item, int rotStep) {
    switch (item.placeObjectType) {
        case ObjectType::Bed: PlaceBed(cell, item, rotStep); break;
        case ObjectType::Door: PlaceDoor(cell, item); break;
        default: PlaceObjectOverFootprint(cell, item, rotStep); break;
    }
}

bool BuildController::WriteObject(CellCoord cell, const BuildItemSO& item, ObjectType type) {
    if (!IsInsideGrid(cell)) return false;
    CellData cd = _gridData->GetCell(cell);
    if (cd.Type == CellType::Void) return false;  // objects stand only on structure
    cd.Object = type;
    cd.ObjectItemId = item.id;
    cd.ObjectBlocksWalk = item.blocksWalkability;
    cd.DoorAirTight = item.airTightDoor;
    _gridData->OverwriteCellData(cell, cd);
    return true;
}

void BuildController::PlaceBed(CellCoord anchor, const BuildItemSO& item, int rotStep) {
    GetHost().log.Info(Engine::Format("THIS IS A BED! cell: {0}", {Engine::CellTextWithPlane(anchor)}));
    for (CellCoord c : GetFootprintCells(anchor, item, static_cast<Rot4>(rotStep))) {
        if (!WriteObject(c, item, ObjectType::Bed)) continue;
        CellData cd = _gridData->GetCell(c);
        cd.IsBed = true;
        cd.BedRootX = anchor.x;
        cd.BedRootY = anchor.y;
        if (c == anchor) cd.BedAssignedCrewId = -1;
        _gridData->OverwriteCellData(c, cd);
    }
    DrawItemTile(_tiles.objectLayer, anchor, item, item.objectTile, Engine::Color::White(), rotStep);
}

void BuildController::PlaceDoor(CellCoord anchor, const BuildItemSO& item) {
    if (WriteObject(anchor, item, ObjectType::Door)) {
        CellData cd = _gridData->GetCell(anchor);
        cd.DoorSealed = false;  // doors are built open
        _gridData->OverwriteCellData(anchor, cd);
    }
    DrawTile(_tiles.objectLayer, anchor, item.objectTile);
    _tiles.RefreshDoorAndNeighbours(anchor);
}

void BuildController::PlaceObjectOverFootprint(CellCoord anchor, const BuildItemSO& item, int rotStep) {
    for (CellCoord c : GetFootprintCells(anchor, item, static_cast<Rot4>(rotStep))) WriteObject(c, item, item.placeObjectType);
    DrawItemTile(_tiles.objectLayer, anchor, item, item.objectTile, Engine::Color::White(), rotStep);
}

void BuildController::PlaceTileFromBlueprint(CellCoord cell, const BuildItemSO& item) {
    _gridData->SetCell(cell, item.placeCellType);
    RecordStructureItem(cell, item);
    switch (item.placeCellType) {
        case CellType::Scaffold: DrawTile(_tiles.scaffoldLayer, cell, item.tile); break;
        case CellType::Wall:
            DrawTile(_tiles.wallLayer, cell, item.tile);
            ClearTile(_tiles.floorLayer, cell);
            _tiles.RefreshWallAndNeighbours(cell, item.wallVisuals.get());
            break;
        case CellType::Floor: DrawTile(_tiles.floorLayer, cell, item.tile); break;
        default: break;
    }
}

// A wall keeps the id of the item that built it (a reinforced wall scores and refunds as one,
// and a breach rebuilds the same wall). Any other structure on a cell without an object drops
// a wall's id that the cell may still carry.
void BuildController::RecordStructureItem(CellCoord cell, const BuildItemSO& item) {
    CellData cd = _gridData->GetCell(cell);
    if (cd.Object != ObjectType::None) return;  // the id belongs to the object standing there
    const std::string id = item.placeCellType == CellType::Wall ? item.id : std::string();
    if (cd.ObjectItemId == id) return;
    cd.ObjectItemId = id;
    _gridData->OverwriteCellData(cell, cd);
}

void BuildController::PlaceUtilityNow(CellCoord cell, const BuildItemSO& item) {
    if (!_gridData || !_utilityGridData) return;
    const CellData cd = _gridData->GetCell(cell);
    const int rotStep = RotationStepFromDegrees(cd.BlueprintRot);
    Grid::UtilityCell uc = _utilityGridData->GetCell(cell);
    if (item.isConduit) {
        switch (item.utilityType) {
            case Grid::UtilityType::Power: uc.SetWire(item.id); break;
            case Grid::UtilityType::WaterWaste: uc.SetWastePipe(item.id); break;
            case Grid::UtilityType::WaterSupply: uc.SetSupplyPipe(item.id); break;
            default: break;
        }
    }
    if (item.isDevice) {
        uc.SetDevice(item.id, rotStep * 90);
        WriteObject(cell, item, item.placeObjectType);
        DrawItemTile(_tiles.objectLayer, cell, item, item.objectTile, Engine::Color::White(), rotStep);
    }
    _utilityGridData->SetCell(cell, uc);
    _tiles.RefreshUtilityAndNeighbours(cell);
}

bool BuildController::WouldBlockAPawn(CellCoord anchor, const BuildItemSO& item, Rot4 rot) const {
    if (!crewManager || !_gridData) return false;
    bool blocks = item.placementKind == BuildPlacementKind::Tile ? item.placeCellType == Grid::CellType::Wall
                                                                 : item.blocksWalkability;
    if (!blocks) return false;
    std::vector<CellCoord> cells{anchor};
    if (item.placementKind != BuildPlacementKind::Tile) cells = GetFootprintCells(anchor, item, rot);
    auto isNew = [&](CellCoord c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); };
    for (const BuildCrewPosition& crew : crewManager->ActiveCrewPositions()) {
        CellCoord at = crew.cell;
        if (isNew(at) || isNew(crew.targetCell)) return true;
        // A pawn beside the new block must keep a way out.
        bool beside = false, wayOut = false;
        for (CellCoord d : Grid::kOrthogonalNeighbours) {
            CellCoord n = at + d;
            if (isNew(n)) beside = true;
            else if (_gridData->IsInsideBounds(n) && _gridData->PeekCell(n).IsWalkable()) wayOut = true;
        }
        if (beside && !wayOut) return true;
    }
    return false;
}

}  // namespace Tolvaran::Construction
