// Taking things down: deconstruct orders, the work itself and the refund to the bank.
#include <cmath>
#include <memory>

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Construction/TileDrawing.h"
#include "Core/ResourceBank.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Core::ResourceType;
using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::ObjectType;
using Jobs::TaskType;

}  // namespace

std::vector<CellCoord> BuildController::WorkCellsToTakeDown(CellCoord cell) const {
    if (!IsInsideGrid(cell)) return {};
    if (_gridData->PeekCell(cell).Object == ObjectType::None) return WorkCellsAround({cell});
    return WorkCellsAround(ObjectAt(cell).cells);
}

void BuildController::RequestDeconstruct(CellCoord cell, int priority) {
    if (!IsInsideGrid(cell)) return;
    CellData cd = _gridData->GetCell(cell);
    if (cd.Type == CellType::Void && cd.Object == ObjectType::None) return;
    std::vector<CellCoord> objectCells{cell};
    if (cd.Object != ObjectType::None) {
        // The order for an object stands on its anchor, whichever of its cells was picked, so
        // a second cell of the same object finds it there and makes no second order.
        BuiltObject object = ObjectAt(cell);
        cell = object.anchor;
        cd = _gridData->GetCell(cell);
        objectCells = std::move(object.cells);
    }
    if (cd.HasBlueprint) return;

    const std::vector<CellCoord> workCells = WorkCellsAround(objectCells);
    if (workCells.empty()) {
        GetHost().log.Info("No adjacent work cell to deconstruct from (yet).");
        return;
    }

    cd.HasBlueprint = true;
    cd.BlueprintType = TaskType::Deconstruct;
    cd.BlueprintPriority = priority;
    cd.BlueprintItemId.clear();
    _gridData->OverwriteCellData(cell, cd);

    DrawDeconstructMark(cell);
    PostBuildTask(cell, TaskType::Deconstruct, workCells, priority);
    AnnounceGridChange();
}

// An object over several cells is marked with its own picture, tinted, over its whole
// footprint; anything else keeps its cell's ghost, tinted.
void BuildController::DrawDeconstructMark(CellCoord cell) {
    if (!_tiles.blueprintLayer) return;
    const CellData& cd = _gridData->PeekCell(cell);
    const BuiltObject object = cd.Object != ObjectType::None ? ObjectAt(cell) : BuiltObject{};
    if (object.item && object.cells.size() > 1) {
        DrawItemTile(_tiles.blueprintLayer, cell, *object.item, GhostOf(object.item->objectTile), kDeconstructTint,
                     static_cast<int>(object.rot));
        return;
    }
    _tiles.blueprintLayer->SetTileColor(cell, kDeconstructTint);
    _tiles.blueprintLayer->SetTileRotation(cell, RotationStepFromDegrees(cd.BlueprintRot) * 90);
}

void BuildController::DeconstructNow(CellCoord cell) {
    if (!_gridData) return;
    if (_utilityGridData) {
        Grid::UtilityCell uc = _utilityGridData->GetCell(cell);
        if (uc.AnyUtility()) {
            uc.ClearAll();
            _utilityGridData->SetCell(cell, uc);
            _tiles.RefreshUtilityAndNeighbours(cell);
        }
    }

    CellData cd = _gridData->GetCell(cell);
    if (const BuildItemSO* refundItem = FindRefundItem(cd)) RefundCosts(*refundItem);

    if (cd.Object != ObjectType::None) {
        const BuiltObject object = ObjectAt(cell);
        DropOtherOrdersOn(object, cell);
        TakeObjectOff(object);
    } else {
        Engine::TileLayer* layer = nullptr;
        switch (cd.Type) {
            case CellType::Floor: layer = _tiles.floorLayer; break;
            case CellType::Wall: layer = _tiles.wallLayer; break;
            case CellType::Scaffold: layer = _tiles.scaffoldLayer; break;
            default: break;
        }
        ForgetWallItem(cell);
        if (cd.Type != CellType::Void) _gridData->SetCell(cell, CellType::Void);
        if (layer) layer->ClearTile(cell);
    }
    ClearBlueprintAt(cell);
    AnnounceGridChange();
}

// Every cell of the object is left with its structure and nothing on it; the picture, drawn
// on the anchor over the footprint, goes with it.
void BuildController::TakeObjectOff(const BuiltObject& object) {
    for (CellCoord c : object.cells) {
        CellData cd = _gridData->GetCell(c);
        cd.Object = ObjectType::None;
        cd.ObjectItemId.clear();
        cd.ObjectBlocksWalk = false;
        cd.DoorSealed = false;
        cd.DoorAirTight = false;
        if (object.cells.size() > 1) {
            cd.IsBed = false;
            cd.BedRootX = 0;
            cd.BedRootY = 0;
            cd.BedAssignedCrewId = 0;
        }
        _gridData->OverwriteCellData(c, cd);
        if (_tiles.objectLayer) _tiles.objectLayer->ClearTile(c);
    }
    if (object.cells.size() > 1) ClearTile(_tiles.blueprintLayer, object.anchor);
}

// Orders to take the object down that stand on its other cells (from before an object's
// order went on its anchor) go with it: left in place, they would take the floor up next.
void BuildController::DropOtherOrdersOn(const BuiltObject& object, CellCoord orderCell) {
    for (CellCoord c : object.cells) {
        if (c == orderCell) continue;
        const CellData& cd = _gridData->PeekCell(c);
        if (!cd.HasBlueprint || cd.BlueprintType != TaskType::Deconstruct) continue;
        if (jobManager) jobManager->RemoveTasksAtCell(c);
        ClearBlueprintAt(c);
    }
}

const BuildItemSO* BuildController::FindRefundItem(const CellData& cd) const {
    if (cd.Object != ObjectType::None) {
        if (const BuildItemSO* item = FindBuildItemById(cd.ObjectItemId)) return item;
        switch (cd.Object) {
            case ObjectType::Door: return FindBuildItemFallback(TaskType::BuildDoor);
            case ObjectType::Hydroponics: return FindBuildItemFallback(TaskType::BuildHydro);
            case ObjectType::Engine: return FindBuildItemFallback(TaskType::BuildEngine);
            case ObjectType::Command: return FindBuildItemFallback(TaskType::BuildCommand);
            default: return nullptr;
        }
    }
    switch (cd.Type) {
        case CellType::Floor: return FindBuildItemFallback(TaskType::BuildFloor);
        case CellType::Wall:
            // A wall refunds the item that built it; walls from before items were recorded
            // refund as the first wall item.
            if (const BuildItemSO* item = FindBuildItemById(cd.ObjectItemId)) return item;
            return FindBuildItemFallback(TaskType::BuildWall);
        case CellType::Scaffold: return FindBuildItemFallback(TaskType::BuildScaffold);
        default: return nullptr;
    }
}

void BuildController::RefundCosts(const BuildItemSO& item) {
    if (!resourceBank) return;
    const auto refund = [this](ResourceType type, int cost) {
        const int amount = static_cast<int>(std::floor(deconstructRefundRate * static_cast<float>(cost)));
        if (amount > 0) resourceBank->Add(type, amount);
    };
    refund(ResourceType::Alloys, item.costAlloys);
    refund(ResourceType::Electronics, item.costElectronics);
    refund(ResourceType::Substrate, item.costSubstrate);
    refund(ResourceType::Fuel, item.costFuel);
}

}  // namespace Tolvaran::Construction
