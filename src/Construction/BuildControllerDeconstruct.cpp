// Taking things down: deconstruct orders, the work itself and the refund to the bank.
#include <cmath>
#include <memory>

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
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

void BuildController::RequestDeconstruct(CellCoord cell, int priority) {
    if (!IsInsideGrid(cell)) return;
    CellData cd = _gridData->GetCell(cell);
    if (cd.Type == CellType::Void && cd.Object == ObjectType::None) return;
    if (cd.HasBlueprint) return;

    const std::vector<CellCoord> workCells = GetAdjacentWorkCells(cell);
    if (workCells.empty()) {
        GetHost().log.Info("No adjacent work cell to deconstruct from (yet).");
        return;
    }

    cd.HasBlueprint = true;
    cd.BlueprintType = TaskType::Deconstruct;
    cd.BlueprintPriority = priority;
    cd.BlueprintItemId.clear();
    _gridData->OverwriteCellData(cell, cd);

    if (blueprintLayer) {
        blueprintLayer->SetTileColor(cell, kDeconstructTint);
        blueprintLayer->SetTileRotation(cell, RotationStepFromDegrees(cd.BlueprintRot) * 90);
    }
    PostBuildTask(cell, TaskType::Deconstruct, workCells, priority);
    AnnounceGridChange();
}

void BuildController::DeconstructNow(CellCoord cell) {
    if (!_gridData) return;
    if (_utilityGridData) {
        Grid::UtilityCell uc = _utilityGridData->GetCell(cell);
        if (uc.AnyUtility()) {
            uc.ClearAll();
            _utilityGridData->SetCell(cell, uc);
            RefreshUtilityAndNeighbours(cell);
        }
    }

    CellData cd = _gridData->GetCell(cell);
    if (const BuildItemSO* refundItem = FindRefundItem(cd)) RefundCosts(*refundItem);

    if (cd.Object != ObjectType::None) {
        cd.Object = ObjectType::None;
        cd.ObjectItemId.clear();
        cd.ObjectBlocksWalk = false;
        cd.DoorSealed = false;
        cd.DoorAirTight = false;
        _gridData->OverwriteCellData(cell, cd);
        if (objectLayer) objectLayer->ClearTile(cell);
    } else {
        Engine::TileLayer* layer = nullptr;
        switch (cd.Type) {
            case CellType::Floor: layer = floorLayer; break;
            case CellType::Wall: layer = wallLayer; break;
            case CellType::Scaffold: layer = scaffoldLayer; break;
            default: break;
        }
        ForgetWallItem(cell);
        if (cd.Type != CellType::Void) _gridData->SetCell(cell, CellType::Void);
        if (layer) layer->ClearTile(cell);
    }
    ClearBlueprintAt(cell);
    AnnounceGridChange();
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
