// Keeping supply and refuel hauls takeable: a haul is posted only from a stack and to a drop
// cell that some crew member can walk to, and a haul that nobody can reach any more (a door
// closed, a wall built, the only crew member on that side gone) leaves the board with its
// units given back, so that it is posted again from a stack that can be reached instead of
// cooling down on the board for the rest of the run.
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/CellText.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;

// A haul whose worker already holds it or carries its units is that worker's to finish or drop.
bool IsWaitingSupplyHaul(const Jobs::JobTask& task) {
    return task.Type == Jobs::TaskType::HaulResource && !task.Cancelled && !task.IsComplete &&
           task.ReservedByPawnId == 0 && task.HaulCarrying <= 0;
}

}  // namespace

const CrewReachability* BuildController::CurrentCrewReach(CrewReachability& scratch) const {
    if (_ledger.crewReachActive) return _ledger.crewReach.HasStarts() ? &_ledger.crewReach : nullptr;
    if (!crewManager || !_gridData) return nullptr;
    std::vector<CellCoord> starts;
    for (const BuildCrewPosition& crew : crewManager->ActiveCrewPositions()) starts.push_back(crew.cell);
    if (starts.empty()) return nullptr;
    scratch.Rebuild(*_gridData, starts);
    return &scratch;
}

bool BuildController::CanFetchFrom(CellCoord stackCell, const CrewReachability* reach) const {
    if (!_gridData || !IsInsideGrid(stackCell) || !_gridData->PeekCell(stackCell).IsWalkable()) return false;
    return !reach || reach->CanReach(stackCell);
}

CellCoord BuildController::FirstReachableDropCell(CellCoord target, const CrewReachability* reach) const {
    for (CellCoord cell : GetAdjacentWorkCells(target))
        if (!reach || reach->CanReach(cell)) return cell;
    return CellCoord::None();
}

bool BuildController::IsHaulUnreachable(const Jobs::JobTask& task, const CrewReachability& reach) const {
    if (!IsWaitingSupplyHaul(task)) return false;
    return !CanFetchFrom(task.PickupCell, &reach) || FirstReachableDropCell(task.Cell, &reach).IsNone();
}

bool BuildController::HasWaitingHauls() const {
    if (!jobManager) return false;
    for (const Jobs::JobTaskPtr& task : jobManager->Tasks())
        if (task && IsWaitingSupplyHaul(*task)) return true;
    return false;
}

std::vector<Jobs::JobTaskPtr> BuildController::FindUnreachableHauls(const CrewReachability& reach) const {
    std::vector<Jobs::JobTaskPtr> found;
    if (!jobManager || !reach.HasStarts()) return found;
    for (const Jobs::JobTaskPtr& task : jobManager->Tasks())
        if (task && IsHaulUnreachable(*task, reach)) found.push_back(task);
    return found;
}

int BuildController::CancelUnreachableHauls(const CrewReachability& reach) {
    const std::vector<Jobs::JobTaskPtr> unreachable = FindUnreachableHauls(reach);
    for (const Jobs::JobTaskPtr& task : unreachable) {
        Core::Resources::ResourceStack* stack = nullptr;
        if (resourceWorld && resourceWorld->TryGetStack(task->PickupCell, stack) && stack && !stack->IsDestroyed())
            stack->Unreserve(task->HaulRemaining);
        task->Cancelled = true;
        jobManager->RemoveTask(task);
        GetHost().log.Info(Engine::Format("Haul of {0} {1} to {2} cancelled: no crew member can reach it.",
                                          {task->HaulRemaining, Core::ResourceTypeName(task->HaulType),
                                           Engine::CellTextWithPlane(task->Cell)}));
    }
    return static_cast<int>(unreachable.size());
}

bool BuildController::IsHaulRecheckPending() const {
    return jobManager && jobManager->ReleaseCount() != _ledger.boardReleasesAtLastCheck;
}

std::vector<CellCoord> BuildController::FindUnreachableBlueprints() const {
    std::vector<CellCoord> found;
    if (!crewManager || !_gridData) return found;
    std::vector<CellCoord> starts;
    for (const BuildCrewPosition& crew : crewManager->ActiveCrewPositions()) starts.push_back(crew.cell);
    CrewReachability reach;
    reach.Rebuild(*_gridData, starts);
    const int cellCount = _gridData->Size().x * _gridData->Size().y;
    for (int index = 0; index < cellCount; ++index) {
        if (!(_gridData->TraitsAt(index) & Grid::CellTraits::kBlueprint)) continue;
        const CellCoord cell = _gridData->CellAtIndex(index);
        if (!IsRealBlueprint(_gridData->PeekCell(cell))) continue;
        if (FirstReachableDropCell(cell, &reach).IsNone()) found.push_back(cell);
    }
    return found;
}

// Who is aboard changes without the grid changing (a mission leaves or comes back, someone
// dies): what the crew can reach changes with it. And a haul that was held while the grid
// changed (a worker on the way to its stack as the stack was walled in) was not checked then:
// when its worker gives it up, it comes back to the board and is checked now.
void BuildController::RecheckHaulsWhenCrewChanges() {
    if (!crewManager || !jobManager) return;
    const int aboard = static_cast<int>(crewManager->ActiveCrewPositions().size());
    const std::uint64_t releases = jobManager->ReleaseCount();
    if (aboard == _ledger.crewAboardAtLastCheck && releases == _ledger.boardReleasesAtLastCheck) return;
    _ledger.crewAboardAtLastCheck = aboard;
    _ledger.boardReleasesAtLastCheck = releases;
    if (!HasWaitingHauls()) return;
    CrewReachability reach;
    const CrewReachability* current = CurrentCrewReach(reach);
    if (current && !FindUnreachableHauls(*current).empty()) ValidateBlueprintJobs();
}

}  // namespace Tolvaran::Construction
