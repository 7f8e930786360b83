// Supply hauls: reserving units on the nearest stack and posting the haul, and what happens
// when a hauler drops units at a blueprint or at a fuelled device.
#include <memory>

#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Core::ResourceType;
using Engine::CellCoord;
using Jobs::TaskType;

}  // namespace

bool BuildController::CreateHaulTask(CellCoord blueprintCell, ResourceType type, int amountNeeded, int priority) {
    if (amountNeeded <= 0 || !resourceWorld || !jobManager) return false;
    // Only from a stack and to a drop cell that a crew member aboard can walk to: anything else
    // would wait on the board for ever with its units promised.
    CrewReachability scratch;
    const CrewReachability* reach = CurrentCrewReach(scratch);
    const CellCoord dropCell = FirstReachableDropCell(blueprintCell, reach);
    if (dropCell.IsNone()) return false;
    Core::Resources::ResourceStack* stack = nullptr;
    const auto fetchable = [this, reach](CellCoord cell) { return CanFetchFrom(cell, reach); };
    if (!resourceWorld->TryFindNearestStackWhere(blueprintCell, type, 1, fetchable, stack) || !stack) {
        GetHost().log.Info(Engine::Format("No {0} available to haul.", {Core::ResourceTypeName(type)}));
        return false;
    }
    const int reserved = stack->ReserveUpTo(amountNeeded);
    if (reserved <= 0) return false;

    auto task = std::make_shared<Jobs::JobTask>(TaskType::HaulResource, blueprintCell,
                                                std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{stack->Cell(), dropCell}),
                                                priority, 0.0f);
    task->HaulType = type;
    task->HaulRemaining = reserved;
    task->HaulCarrying = 0;
    task->PickupCell = stack->Cell();
    task->DropCell = dropCell;

    // The board drops an equal haul that is still posted; the units must not stay promised then.
    const std::size_t before = jobManager->Tasks().size();
    jobManager->AddTask(task);
    if (jobManager->Tasks().size() == before) {
        stack->Unreserve(reserved);
        return false;
    }
    return true;
}

bool BuildController::HasHaulTask(CellCoord blueprintCell, ResourceType type) const {
    if (!jobManager) return false;
    const std::vector<Jobs::JobTaskPtr>& tasks = _ledger.passTasksActive ? _ledger.passTasks.At(blueprintCell) : jobManager->Tasks();
    for (const Jobs::JobTaskPtr& task : tasks) {
        if (!task || task->Type != TaskType::HaulResource || task->Cell != blueprintCell) continue;
        if (task->HaulType == type && !task->Cancelled && !task->IsComplete) return true;
    }
    return false;
}

bool BuildController::EnsureHaulTaskToCell(CellCoord cell, ResourceType type, int amountNeeded, int priority) {
    if (amountNeeded <= 0 || HasHaulTask(cell, type)) return false;
    return CreateHaulTask(cell, type, amountNeeded, priority);
}

void BuildController::NotifyDelivered(CellCoord blueprintCell, ResourceType type, int amount, TaskType buildTaskType) {
    auto it = _ledger.supply.find(blueprintCell);
    if (it != _ledger.supply.end()) {
        it->second.AddReceived(type, amount);
        _ledger.deliveredTo.insert(blueprintCell);
        if (!it->second.IsComplete()) return;
        const std::vector<CellCoord> workCells = GetPotentialWorkCells(blueprintCell);
        // The blueprint keeps the priority it was given (a raised one, a hull breach's rebuild)
        // once its materials are in.
        const Grid::CellData& cd = _gridData->PeekCell(blueprintCell);
        const int priority = IsRealBlueprint(cd) ? cd.BlueprintPriority : kPlayerPriority;
        if (!workCells.empty()) PostBuildTask(blueprintCell, buildTaskType, workCells, priority);
        return;
    }
    if (type == ResourceType::Fuel) DeliverFuelToDevice(blueprintCell, amount);
}

void BuildController::DeliverFuelToDevice(CellCoord cell, int amount) {
    int accepted = 0;  // without a power system no device takes anything
    const bool delivered = powerSystem && powerSystem->TryDeliverFuelToDevice(cell, amount, accepted);
    const int leftover = amount - accepted;
    if (leftover > 0 && resourceWorld) {
        int dropped = 0;
        resourceWorld->TrySpawnNear(resourceWorld->GetDef(ResourceType::Fuel), leftover, cell, kFuelDropRadius, dropped);
    }
    if (delivered || accepted > 0) NotifyGridChanged(cell);
}

}  // namespace Tolvaran::Construction
