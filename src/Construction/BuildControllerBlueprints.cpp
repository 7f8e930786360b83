// Blueprint marks in the grid: placing them with their ghost, footprint reservation and supply
// record; orders from the simulation; cancelling and clearing them.
#include <algorithm>
#include <memory>

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Construction/TileDrawing.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellData;
using Jobs::TaskType;

// GhostTileFor returns a reference, so its "no tile" answer needs a string that outlives the call.
const std::string kNoTile;

}  // namespace

// Marking, cancelling and finishing a blueprint share this test, so a footprint is reserved and
// released for the same items. A device counts even when its placementKind is not Object.
bool BuildController::PlacesObject(const BuildItemSO& item) {
    return item.placementKind == BuildPlacementKind::Object || item.isDevice;
}

const std::string& BuildController::GhostTileFor(const BuildItemSO* item, TaskType type) const {
    if (item) {
        // This test is narrower than PlacesObject: a device with another placementKind shows its
        // tile, not its objectTile.
        const std::string& own = item->placementKind == BuildPlacementKind::Object ? item->objectTile : item->tile;
        // An item without a picture of its own falls through to the tile set's picture for the
        // task.
        if (!own.empty()) return own;
    }
    return tileSet ? tileSet->TileForTask(type) : kNoTile;
}

void BuildController::PostBuildTask(CellCoord cell, TaskType type, const std::vector<CellCoord>& workCells,
                                    int priority) {
    // Without a job manager the mark stays in the grid with no task behind it.
    if (!jobManager) return;
    const bool deconstruct = type == TaskType::Deconstruct;
    jobManager->AddTask(std::make_shared<Jobs::JobTask>(type, cell, std::make_shared<Jobs::WorkCellList>(workCells),
                                                        priority, GetWorkLeftForBlueprint(cell, type, deconstruct)));
}

void BuildController::MarkBlueprint(CellCoord cell, TaskType type, int priority, const BuildItemSO* itemOrNull, Rot4 rot) {
    if (!IsInsideGrid(cell)) return;
    CellData cd = _gridData->GetCell(cell);
    // A reserved footprint cell has this flag too, so it refuses a second blueprint just as an
    // anchor does.
    if (cd.HasBlueprint) return;
    cd.HasBlueprint = true;
    cd.BlueprintType = type;
    cd.BlueprintPriority = priority;
    cd.BlueprintRot = DegreesFromRot4(rot);
    // With no item the stored id is left as it was. If that id finds no item,
    // TryBuildNowFromBlueprint picks one by task type.
    if (itemOrNull) cd.BlueprintItemId = itemOrNull->id;
    // cd is a copy, so the cell is marked only by this write.
    _gridData->OverwriteCellData(cell, cd);

    if (_tiles.blueprintLayer) {
        const std::string& ghost = GhostTileFor(itemOrNull, type);
        if (itemOrNull && PlacesObject(*itemOrNull)) MarkReservedFootprint(cell, *itemOrNull, rot);
        _tiles.DrawBlueprintGhost(cell, itemOrNull, GhostOf(ghost), RotationStepFromDegrees(cd.BlueprintRot));
        _tiles.RefreshConduitGhostsAround(cell);
    }

    const BlueprintSupply supply = BlueprintSupply::ForItem(itemOrNull);
    _ledger.supply[cell] = supply;
    // An item that needs nothing gets its build task at once. If the total is 5, say, only the
    // supply record is left here and no build task is posted.
    if (supply.NeedTotal() == 0) {
        const std::vector<CellCoord> workCells = GetPotentialWorkCells(cell);
        // With no cell to work from, the blueprint remains but no task is posted here.
        if (!workCells.empty()) PostBuildTask(cell, type, workCells, priority);
    }
    AnnounceGridChange();
}

// Reserved cells get the item's id and turn but no task or supply record of their own.
// FindFootprintAnchor uses the id to get from such a cell back to its anchor.
void BuildController::MarkReservedFootprint(CellCoord root, const BuildItemSO& item, Rot4 rot) {
    if (!_gridData) return;
    const int step = static_cast<int>(rot);
    // Steps 1, 2 and 3 become 90, 180 and 270 degrees; any other value is stored as 0.
    const int degrees = step >= 1 && step <= 3 ? step * 90 : 0;
    for (CellCoord c : GetFootprintCells(root, item, rot)) {
        // The root already holds the real blueprint. Without this skip its own mark would end the
        // walk, and the write below would turn it into a reservation.
        if (c == root) continue;
        CellData cd = _gridData->GetCell(c);
        if (cd.HasBlueprint) return;  // a mark in the way ends the whole walk
        cd.HasBlueprint = true;
        cd.BlueprintPriority = -1;
        cd.BlueprintType = TaskType::BuildScaffold;
        cd.BlueprintItemId = item.id;
        cd.BlueprintRot = degrees;
        _gridData->OverwriteCellData(c, cd);
    }
}

// The turn must be the one used for marking, or the walk covers different cells. It runs on
// cancelling and also after a finished object has been written, which is why the cell's Object
// matters below.
void BuildController::ClearReservedFootprint(CellCoord root, const BuildItemSO& item, Rot4 rot) {
    if (!_gridData) return;
    for (CellCoord c : GetFootprintCells(root, item, rot)) {
        if (c == root) continue;
        ClearTile(_tiles.blueprintLayer, c);
        CellData cd = _gridData->GetCell(c);
        if (!IsReservedFootprint(cd)) continue;  // a real blueprint on the cell stays
        cd.HasBlueprint = false;
        cd.BlueprintPriority = 0;
        cd.BlueprintType = TaskType::BuildScaffold;
        cd.BlueprintItemId.clear();
        // A finished object's cells keep its turn: the object is drawn from it after a load.
        if (cd.Object == Grid::ObjectType::None) cd.BlueprintRot = 0;
        _gridData->OverwriteCellData(c, cd);
    }
}

// Unlike MarkBlueprint, this posts the task without waiting for supplies. It takes no rotation, so
// the ghost is drawn with the turn the cell already stores.
void BuildController::CreateBlueprintForTask(CellCoord cell, TaskType taskType, int priority,
                                             const std::string& buildItemId) {
    if (!IsInsideGrid(cell)) return;
    CellData cd = _gridData->GetCell(cell);
    if (cd.HasBlueprint) return;
    cd.HasBlueprint = true;
    cd.BlueprintType = taskType;
    cd.BlueprintPriority = priority;
    cd.BlueprintItemId = buildItemId;
    _gridData->OverwriteCellData(cell, cd);

    // Simulation orders need no materials: no supply record, no footprint.
    const BuildItemSO* item = FindBuildItemById(buildItemId);
    _tiles.DrawBlueprintGhost(cell, item, GhostOf(GhostTileFor(item, taskType)), RotationStepFromDegrees(cd.BlueprintRot));
    _tiles.RefreshConduitGhostsAround(cell);

    const std::vector<CellCoord> workCells = GetPotentialWorkCells(cell);
    if (!workCells.empty()) PostBuildTask(cell, taskType, workCells, priority);
    AnnounceGridChange();
}

// Must run before the cell's tasks are removed, because the hauls are found through the job
// manager's list.
void BuildController::GiveBackHaulReservations(CellCoord cell) {
    if (!resourceWorld || !jobManager) return;
    for (const Jobs::JobTaskPtr& task : jobManager->Tasks()) {
        // Cell is where the haul delivers and PickupCell is where its stack lies, so the match is
        // on the blueprint being supplied.
        if (!task || task->Type != TaskType::HaulResource || task->Cell != cell) continue;
        Core::Resources::ResourceStack* stack = nullptr;
        if (resourceWorld->TryGetStack(task->PickupCell, stack) && stack && !stack->IsDestroyed())
            stack->Unreserve(task->HaulRemaining);
    }
}

// The anchor of the blueprint whose footprint reserves `cell`, or the no-cell value.
CellCoord BuildController::FindFootprintAnchor(CellCoord cell, const CellData& reserved) const {
    const BuildItemSO* item = FindBuildItemById(reserved.BlueprintItemId);
    if (!item) return CellCoord::None();
    // The anchor lies within the item's longer side of the cell, whichever way it was turned.
    const int reach = std::max(item->size.x, item->size.y);
    // A 1x3 item gives a reach of 3, so a 7 by 7 square on the same z is searched.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const CellCoord anchor{cell.x + dx, cell.y + dy, cell.z};
            if (anchor == cell || !IsInsideGrid(anchor)) continue;
            const CellData& candidate = _gridData->PeekCell(anchor);
            // Other reserved cells carry the same item id, so the id alone does not prove an
            // anchor.
            if (!IsRealBlueprint(candidate) || candidate.BlueprintItemId != item->id) continue;
            const std::vector<CellCoord> footprint = GetFootprintCells(anchor, *item, Rot4FromDegrees(candidate.BlueprintRot));
            // Two blueprints of the same item can stand side by side. Only the footprint, turned
            // as that candidate is, tells which one covers the cell.
            if (std::find(footprint.begin(), footprint.end(), cell) != footprint.end()) return anchor;
        }
    return CellCoord::None();
}

void BuildController::CancelBlueprintAt(CellCoord cell) {
    if (!_gridData) return;
    // This copy keeps the item id and turn for the steps below, whatever is cleared in the grid
    // meanwhile.
    const CellData cd = _gridData->GetCell(cell);
    if (!cd.HasBlueprint) return;
    if (IsReservedFootprint(cd)) {
        // A reserved cell belongs to its anchor's blueprint: cancelling it cancels that one, so
        // that no footprint is cleared around a cell that is not an anchor.
        const CellCoord anchor = FindFootprintAnchor(cell, cd);
        if (!anchor.IsNone()) {
            CancelBlueprintAt(anchor);
            return;
        }
    }

    GiveBackHaulReservations(cell);
    if (jobManager) jobManager->RemoveTasksAtCell(cell);
    _ledger.supply.erase(cell);  // materials already delivered are lost with the record
    const BuildItemSO* item = FindBuildItemById(cd.BlueprintItemId);
    // A reserved cell gets this far only when no anchor was found. It is then cleared alone, since
    // a footprint laid out from it would cover the wrong cells.
    if (item && PlacesObject(*item) && !IsReservedFootprint(cd))
        ClearReservedFootprint(cell, *item, Rot4FromDegrees(cd.BlueprintRot));
    ClearBlueprintAt(cell);
    NotifyGridChanged(cell);
}

// Finishing and deconstructing end here as well as cancelling. BlueprintRot is deliberately left
// alone, as a finished object is drawn from it after a load.
void BuildController::ClearBlueprintAt(CellCoord cell) {
    ClearTile(_tiles.blueprintLayer, cell);
    if (!_gridData || !_gridData->HasEntry(cell)) return;  // nothing stored, nothing to clear
    CellData cd = _gridData->GetCell(cell);
    cd.HasBlueprint = false;
    cd.BlueprintItemId.clear();
    cd.BlueprintPriority = 0;
    cd.BlueprintType = TaskType::BuildScaffold;
    _gridData->OverwriteCellData(cell, cd);
    _tiles.RefreshConduitGhostsAround(cell);  // planned neighbours no longer join this cell
}

void BuildController::RemoveWallAt(CellCoord cell) {
    if (!_gridData) return;
    // Must come before SetCell: ForgetWallItem acts only while the cell's type is still Wall.
    ForgetWallItem(cell);
    _gridData->SetCell(cell, Grid::CellType::Void);
    ClearTile(_tiles.wallLayer, cell);
    AnnounceGridChange();
}

const BuildItemSO* BuildController::WallItemAt(CellCoord cell) const {
    if (_gridData && _gridData->IsInsideBounds(cell)) {
        const CellData& cd = _gridData->PeekCell(cell);
        // ObjectItemId names the wall's item only when no object stands on the cell; otherwise it
        // belongs to the object.
        if (cd.Type == Grid::CellType::Wall && cd.Object == Grid::ObjectType::None)
            if (const BuildItemSO* item = FindBuildItemById(cd.ObjectItemId)) return item;
    }
    // Also reached for cells that hold no wall, so a non-null result does not mean a wall is
    // there.
    return FindBuildItemFallback(TaskType::BuildWall);
}

// A wall's cell carries its item id with no object; once the wall is gone the id must go too.
void BuildController::ForgetWallItem(CellCoord cell) {
    // _gridData is not checked here; RemoveWallAt and DeconstructNow both do so before calling.
    if (!_gridData->HasEntry(cell)) return;
    CellData cd = _gridData->GetCell(cell);
    if (cd.Type != Grid::CellType::Wall || cd.Object != Grid::ObjectType::None || cd.ObjectItemId.empty()) return;
    cd.ObjectItemId.clear();
    _gridData->OverwriteCellData(cell, cd);
}

}  // namespace Tolvaran::Construction
