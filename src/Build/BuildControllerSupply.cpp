// Keeping blueprints supplied and staffed: the announcement of grid changes with the
// revalidation that follows each one (once per stroke), the crew reachability test, and the
// supply records.
#include <algorithm>
#include <array>
#include <memory>

#include "Build/BuildController.h"
#include "Build/CellText.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Build {

namespace {

using Core::ResourceType;
using Engine::CellCoord;
using Jobs::TaskType;

constexpr std::array<ResourceType, 4> kMaterials{ResourceType::Alloys, ResourceType::Electronics,
                                                 ResourceType::Substrate, ResourceType::Fuel};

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
    if (--_ledger.strokeDepth > 0 || _pointer.strokeOpen) return;
    if (_ledger.validationPending) ValidateBlueprintJobs();
}

// A drag may span many frames: its placements keep their revalidation until the button or
// finger is lifted. Changes from elsewhere in the meantime revalidate at once, covering the
// drag's cells so far.
void BuildController::EndPointerStroke() {
    if (!_pointer.strokeOpen) return;
    _pointer.strokeOpen = false;
    if (_ledger.strokeDepth == 0 && _ledger.validationPending) ValidateBlueprintJobs();
}

void BuildController::ValidateBlueprintJobs() {
    _ledger.validationPending = false;
    if (!_gridData) return;
    DropStaleSupplyRecords();
    RebuildCrewReach();
    // Before the blueprints: a haul cancelled here is posted again below from a reachable stack.
    if (_ledger.crewReachActive) CancelUnreachableHauls(_ledger.crewReach);
    if (jobManager) {
        _ledger.passTasks.Rebuild(jobManager->Tasks());
        _ledger.passTasksActive = true;
    }
    // Row order, as the cells are listed; the trait bytes pick out the blueprint cells without
    // reading every record.
    const int cellCount = _gridData->Size().x * _gridData->Size().y;
    for (int index = 0; index < cellCount; ++index) {
        if (!(_gridData->TraitsAt(index) & Grid::CellTraits::kBlueprint)) continue;
        const CellCoord cell = _gridData->CellAtIndex(index);
        const Grid::CellData& peeked = _gridData->PeekCell(cell);
        if (!IsRealBlueprint(peeked)) continue;
        ValidateBlueprint(cell, peeked);
    }
    _ledger.crewReachActive = false;
    _ledger.passTasksActive = false;
    _ledger.passTasks.Clear();
}

// The grid stands still during a validation pass, so one flood fill from the crew's cells
// answers every blueprint's reachability the way a path search per crew member would.
void BuildController::RebuildCrewReach() {
    _ledger.crewReachActive = false;
    if (!crewManager) return;
    std::vector<CellCoord> starts;
    for (const BuildCrewPosition& crew : crewManager->ActiveCrewPositions()) starts.push_back(crew.cell);
    _ledger.crewReach.Rebuild(*_gridData, starts);
    _ledger.crewAboardAtLastCheck = static_cast<int>(starts.size());
    _ledger.crewReachActive = true;
}

void BuildController::DropStaleSupplyRecords() {
    std::erase_if(_ledger.supply, [this](const auto& entry) {
        return !IsInsideGrid(entry.first) || !IsRealBlueprint(_gridData->PeekCell(entry.first));
    });
}

void BuildController::ValidateBlueprint(CellCoord cell, const Grid::CellData& cd) {
    const TaskType type = cd.BlueprintType;
    const int priority = cd.BlueprintPriority;
    if (!IsBlueprintReachableForHauling(cell)) {
        // Without a single work cell the blueprint is unreachable too; its build task is
        // cancelled rather than left pointing at cells nobody can stand on.
        if (jobManager && GetAdjacentWorkCells(cell).empty()) CancelBuildTask(cell, type);
        return;
    }

    auto supplyIt = _ledger.supply.find(cell);
    if (supplyIt != _ledger.supply.end()) {
        const BlueprintSupply supply = supplyIt->second;
        for (ResourceType material : kMaterials) {
            const int missing = supply.Need(material) - supply.Got(material);
            if (missing > 0 && !HasHaulTask(cell, material)) CreateHaulTask(cell, material, missing, priority + 1);
        }
        if (supply.NeedTotal() > 0 && !supply.IsComplete()) return;  // built once everything is in
    }
    if (!jobManager) return;

    Jobs::JobTaskPtr task = FindTaskAt(*jobManager, _ledger, cell, type);
    const std::vector<CellCoord> workCells = GetPotentialWorkCells(cell);
    if (workCells.empty()) {
        CancelBuildTask(cell, type);
        return;
    }
    if (task) {
        task->WorkCells = std::make_shared<Jobs::WorkCellList>(workCells);
        if (std::find(workCells.begin(), workCells.end(), task->AssignedWorkCell) == workCells.end())
            task->AssignedWorkCell = workCells.front();
        return;
    }
    PostBuildTask(cell, type, workCells, priority);
    GetHost().log.Info(Engine::Format("Revalidated blueprint at {0}", {CellText(cell)}));
}

void BuildController::CancelBuildTask(CellCoord cell, TaskType type) {
    if (Jobs::JobTaskPtr task = FindTaskAt(*jobManager, _ledger, cell, type)) {
        task->Cancelled = true;
        jobManager->RemoveTask(task);
    }
}

bool BuildController::IsBlueprintReachableForHauling(CellCoord blueprintCell) const {
    const std::vector<CellCoord> workCells = GetAdjacentWorkCells(blueprintCell);
    if (workCells.empty()) return false;
    if (!crewManager) return true;
    if (_ledger.crewReachActive) {
        for (CellCoord workCell : workCells)
            if (_ledger.crewReach.CanReach(workCell)) return true;
        return false;
    }
    for (const BuildCrewPosition& crew : crewManager->ActiveCrewPositions()) {
        for (CellCoord workCell : workCells)
            if (CanPawnReachCell(crew.cell, workCell)) return true;
    }
    return false;
}

bool BuildController::CanPawnReachCell(CellCoord pawnCell, CellCoord goal) const {
    if (!_gridData) return false;
    CrewReachability reach;
    reach.Rebuild(*_gridData, {pawnCell});
    return reach.CanReach(goal);
}

const BlueprintSupply* BuildController::FindSupply(CellCoord cell) const {
    auto it = _ledger.supply.find(cell);
    return it == _ledger.supply.end() ? nullptr : &it->second;
}

void BuildController::RecreateSupplyForLoadedBlueprint(CellCoord cell, const Grid::CellData& cd) {
    _ledger.supply[cell] = BlueprintSupply::ForItem(FindBlueprintItem(cd, cd.BlueprintType));
}

}  // namespace Tolvaran::Build
