// Keeping blueprints supplied and staffed: the announcement of grid changes with the
// revalidation that follows each one (once per stroke); the supplier posts the hauls, this
// keeps each blueprint's build task in line with the grid.
#include <algorithm>
#include <array>
#include <memory>

#include "Construction/BuildController.h"
#include "Engine/CellText.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Core::ResourceType;
using Engine::CellCoord;
using Jobs::TaskType;

// The first task on the board at `cell` of `type`; from the pass's index while a validation
// pass runs.
Jobs::JobTaskPtr FindTaskAt(const Jobs::JobManager& jobs, const BlueprintLedger& ledger, CellCoord cell, TaskType type) {
    const std::vector<Jobs::JobTaskPtr>& tasks = ledger.passTasksActive ? ledger.passTasks.At(cell) : jobs.Tasks();
    for (const Jobs::JobTaskPtr& task : tasks)
        if (task && task->Cell == cell && task->Type == type) return task;
    return nullptr;
}

}  // namespace

void BuildController::NotifyGridChanged(CellCoord changedCell) {
    if (jobManager) jobManager->WakeTasksNear(changedCell, kWakeRadius);
    AnnounceGridChange();
}

void BuildController::NotifyGridChanged() { AnnounceGridChange(); }

// The revalidation runs before the event, as the first listener of every change would.
void BuildController::AnnounceGridChange() {
    if (_ledger.strokeDepth > 0) _ledger.validationPending = true;
    else ValidateBlueprintJobs();
    OnGridChanged.Raise();
}

void BuildController::BeginStroke() { ++_ledger.strokeDepth; }

void BuildController::EndStroke() {
    if (_ledger.strokeDepth == 0) return;
    if (--_ledger.strokeDepth > 0) return;
    if (_ledger.validationPending) ValidateBlueprintJobs();
}

// A pass looks at every blueprint when nothing tells what changed since the last one (the first
// pass, a load, a change list dropped) and otherwise at those a change since can affect.
void BuildController::ValidateBlueprintJobs() {
    _ledger.validationPending = false;
    if (!_gridData) return;
    const std::uint64_t writesAtStart = _gridData->RecordWrites().Count();
    std::vector<int> written;
    bool everyBlueprint = !TryListWritesSinceLastPass(written);
    if (everyBlueprint) _supplier.DropStaleRecords();
    else _supplier.DropStaleRecordsAt(written);
    _supplier.RebuildCrewReach();
    // Before the blueprints: a haul cancelled here is posted again below from a reachable stack.
    if (_ledger.crewReachActive) _supplier.CancelUnreachableHauls(_ledger.crewReach);
    const std::uint64_t removalsBeforeLoop = jobManager ? jobManager->Removals().Count() : 0;
    std::vector<int> blueprints;  // dense indices, in row order as the cells are listed
    if (!everyBlueprint) everyBlueprint = !CollectAffectedBlueprints(written, blueprints);
    if (everyBlueprint) {
        _ledger.waitingForMaterials.clear();
        ListEveryBlueprint(blueprints);
    }
    if (jobManager) {
        IndexPassTasks(blueprints, everyBlueprint);
        _ledger.passTasksActive = true;
    }
    _ledger.blueprintsLookedAt += blueprints.size();
    for (int index : blueprints) {
        const CellCoord cell = _gridData->CellAtIndex(index);
        const Grid::CellData& peeked = _gridData->PeekCell(cell);
        const std::uint8_t waiting = IsRealBlueprint(peeked) ? ValidateBlueprint(cell, peeked) : 0;
        if (waiting) _ledger.waitingForMaterials[cell] = waiting;
        else _ledger.waitingForMaterials.erase(cell);
    }
    _ledger.passTasksActive = false;
    _ledger.passTasks.Clear();
    KeepPassState(writesAtStart, removalsBeforeLoop);
}

std::uint8_t BuildController::ValidateBlueprint(CellCoord cell, const Grid::CellData& cd) {
    const TaskType type = cd.BlueprintType;
    const int priority = cd.BlueprintPriority;
    if (!_supplier.IsBlueprintReachableForHauling(cell)) {
        // Without a single work cell the blueprint is unreachable too; its build task is
        // cancelled rather than left pointing at cells nobody can stand on.
        if (jobManager && GetAdjacentWorkCells(cell).empty()) CancelBuildTask(cell, type);
        return 0;
    }

    auto supplyIt = _ledger.supply.find(cell);
    if (supplyIt != _ledger.supply.end()) {
        const BlueprintSupply supply = supplyIt->second;
        const std::uint8_t waiting = _supplier.PostMissingHauls(cell, supply, priority + 1);
        if (supply.NeedTotal() > 0 && !supply.IsComplete()) return waiting;  // built once everything is in
    }
    if (!jobManager) return 0;

    Jobs::JobTaskPtr task = FindTaskAt(*jobManager, _ledger, cell, type);
    const std::vector<CellCoord> workCells = GetPotentialWorkCells(cell);
    if (workCells.empty()) {
        CancelBuildTask(cell, type);
        return 0;
    }
    if (task) {
        task->WorkCells = std::make_shared<Jobs::WorkCellList>(workCells);
        if (std::find(workCells.begin(), workCells.end(), task->AssignedWorkCell) == workCells.end())
            task->AssignedWorkCell = workCells.front();
        return 0;
    }
    PostBuildTask(cell, type, workCells, priority);
    GetHost().log.Info(Engine::Format("Revalidated blueprint at {0}", {Engine::CellTextWithPlane(cell)}));
    return 0;
}

void BuildController::CancelBuildTask(CellCoord cell, TaskType type) {
    if (Jobs::JobTaskPtr task = FindTaskAt(*jobManager, _ledger, cell, type)) {
        task->Cancelled = true;
        jobManager->RemoveTask(task);
    }
}

void BuildController::NotifyDelivered(CellCoord blueprintCell, ResourceType type, int amount, TaskType buildTaskType) {
    bool complete = false;
    if (_supplier.RecordDelivery(blueprintCell, type, amount, complete)) {
        if (!complete) return;
        const std::vector<CellCoord> workCells = GetPotentialWorkCells(blueprintCell);
        // The blueprint keeps the priority it was given (a raised one, a hull breach's rebuild)
        // once its materials are in.
        const Grid::CellData& cd = _gridData->PeekCell(blueprintCell);
        const int priority = IsRealBlueprint(cd) ? cd.BlueprintPriority : kPlayerPriority;
        if (!workCells.empty()) PostBuildTask(blueprintCell, buildTaskType, workCells, priority);
        return;
    }
    if (type == ResourceType::Fuel && _supplier.DeliverFuelToDevice(blueprintCell, amount)) NotifyGridChanged(blueprintCell);
}

}  // namespace Tolvaran::Construction
