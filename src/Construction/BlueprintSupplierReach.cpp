// Keeping supply and refuel hauls takeable: a haul is posted only from a stack and to a drop
// cell that some crew member can walk to, and a haul that nobody can reach any more (a door
// closed, a wall built, the only crew member on that side gone) leaves the board with its
// units given back, so that it is posted again from a stack that can be reached instead of
// cooling down on the board for the rest of the run.
#include <vector>

#include "Construction/BlueprintSupplier.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/CellText.h"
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

std::vector<CellCoord> BlueprintSupplier::CrewCells() const {
    std::vector<CellCoord> starts;
    for (const BuildCrewPosition& crew : CrewIfAny()->ActiveCrewPositions()) starts.push_back(crew.cell);
    return starts;
}

// The grid stands still during a validation pass, so one flood fill from the crew's cells
// answers every blueprint's reachability the way a path search per crew member would.
void BlueprintSupplier::RebuildCrewReach() {
    _ledger.crewReachActive = false;
    if (!CrewIfAny()) return;
    const std::vector<CellCoord> starts = CrewCells();
    _ledger.crewReach.Rebuild(*_rules.Grid(), starts);
    _ledger.crewAboardAtLastCheck = static_cast<int>(starts.size());
    _ledger.crewReachActive = true;
}

bool BlueprintSupplier::IsBlueprintReachableForHauling(CellCoord blueprintCell) const {
    const std::vector<CellCoord> workCells = _rules.GetAdjacentWorkCells(blueprintCell);
    if (workCells.empty()) return false;
    const IBuildCrew* crew = CrewIfAny();
    if (!crew) return true;
    if (_ledger.crewReachActive) {
        for (CellCoord workCell : workCells)
            if (_ledger.crewReach.CanReach(workCell)) return true;
        return false;
    }
    for (const BuildCrewPosition& member : crew->ActiveCrewPositions()) {
        for (CellCoord workCell : workCells)
            if (CanPawnReachCell(member.cell, workCell)) return true;
    }
    return false;
}

bool BlueprintSupplier::CanPawnReachCell(CellCoord pawnCell, CellCoord goal) const {
    if (!_rules.Grid()) return false;
    CrewReachability reach;
    reach.Rebuild(*_rules.Grid(), {pawnCell});
    return reach.CanReach(goal);
}

const CrewReachability* BlueprintSupplier::CurrentCrewReach(CrewReachability& scratch) const {
    if (_ledger.crewReachActive) return _ledger.crewReach.HasStarts() ? &_ledger.crewReach : nullptr;
    if (!CrewIfAny() || !_rules.Grid()) return nullptr;
    const std::vector<CellCoord> starts = CrewCells();
    if (starts.empty()) return nullptr;
    scratch.Rebuild(*_rules.Grid(), starts);
    return &scratch;
}

bool BlueprintSupplier::CanFetchFrom(CellCoord stackCell, const CrewReachability* reach) const {
    const Grid::GridData* grid = _rules.Grid();
    if (!grid || !_rules.IsInsideGrid(stackCell) || !grid->PeekCell(stackCell).IsWalkable()) return false;
    return !reach || reach->CanReach(stackCell);
}

CellCoord BlueprintSupplier::FirstReachableDropCell(CellCoord target, const CrewReachability* reach) const {
    for (CellCoord cell : _rules.GetAdjacentWorkCells(target))
        if (!reach || reach->CanReach(cell)) return cell;
    return CellCoord::None();
}

bool BlueprintSupplier::IsHaulUnreachable(const Jobs::JobTask& task, const CrewReachability& reach) const {
    if (!IsWaitingSupplyHaul(task)) return false;
    return !CanFetchFrom(task.PickupCell, &reach) || FirstReachableDropCell(task.Cell, &reach).IsNone();
}

bool BlueprintSupplier::HasWaitingHauls() const {
    const Jobs::JobManager* jobs = JobBoardIfAny();
    if (!jobs) return false;
    for (const Jobs::JobTaskPtr& task : jobs->Tasks())
        if (task && IsWaitingSupplyHaul(*task)) return true;
    return false;
}

std::vector<Jobs::JobTaskPtr> BlueprintSupplier::FindUnreachableHauls(const CrewReachability& reach) const {
    std::vector<Jobs::JobTaskPtr> found;
    const Jobs::JobManager* jobs = JobBoardIfAny();
    if (!jobs || !reach.HasStarts()) return found;
    for (const Jobs::JobTaskPtr& task : jobs->Tasks())
        if (task && IsHaulUnreachable(*task, reach)) found.push_back(task);
    return found;
}

int BlueprintSupplier::CancelUnreachableHauls(const CrewReachability& reach) {
    const std::vector<Jobs::JobTaskPtr> unreachable = FindUnreachableHauls(reach);
    Core::Resources::ResourceWorld* resources = ResourceWorldIfAny();
    for (const Jobs::JobTaskPtr& task : unreachable) {
        Core::Resources::ResourceStack* stack = nullptr;
        if (resources && resources->TryGetStack(task->PickupCell, stack) && stack && !stack->IsDestroyed())
            stack->Unreserve(task->HaulRemaining);
        task->Cancelled = true;
        JobBoardIfAny()->RemoveTask(task);
        _rules.GetHost().log.Info(Engine::Format("Haul of {0} {1} to {2} cancelled: no crew member can reach it.",
                                          {task->HaulRemaining, Core::ResourceTypeName(task->HaulType),
                                           Engine::CellTextWithPlane(task->Cell)}));
    }
    return static_cast<int>(unreachable.size());
}

bool BlueprintSupplier::IsHaulRecheckPending() const {
    const Jobs::JobManager* jobs = JobBoardIfAny();
    return jobs && jobs->ReleaseCount() != _ledger.boardReleasesAtLastCheck;
}

std::vector<CellCoord> BlueprintSupplier::FindUnreachableBlueprints() const {
    std::vector<CellCoord> found;
    const Grid::GridData* grid = _rules.Grid();
    if (!CrewIfAny() || !grid) return found;
    CrewReachability reach;
    reach.Rebuild(*grid, CrewCells());
    const int cellCount = grid->Size().x * grid->Size().y;
    for (int index = 0; index < cellCount; ++index) {
        if (!(grid->TraitsAt(index) & Grid::CellTraits::kBlueprint)) continue;
        const CellCoord cell = grid->CellAtIndex(index);
        if (!BuildController::IsRealBlueprint(grid->PeekCell(cell))) continue;
        if (FirstReachableDropCell(cell, &reach).IsNone()) found.push_back(cell);
    }
    return found;
}

// Who is aboard changes without the grid changing (a mission leaves or comes back, someone
// dies): what the crew can reach changes with it. And a haul that was held while the grid
// changed (a worker on the way to its stack as the stack was walled in) was not checked then:
// when its worker gives it up, it comes back to the board and is checked now.
bool BlueprintSupplier::HaulsNeedRecheck() {
    const IBuildCrew* crew = CrewIfAny();
    const Jobs::JobManager* jobs = JobBoardIfAny();
    if (!crew || !jobs) return false;
    const int aboard = static_cast<int>(crew->ActiveCrewPositions().size());
    const std::uint64_t releases = jobs->ReleaseCount();
    if (aboard == _ledger.crewAboardAtLastCheck && releases == _ledger.boardReleasesAtLastCheck) return false;
    _ledger.crewAboardAtLastCheck = aboard;
    _ledger.boardReleasesAtLastCheck = releases;
    if (!HasWaitingHauls()) return false;
    CrewReachability reach;
    const CrewReachability* current = CurrentCrewReach(reach);
    return current && !FindUnreachableHauls(*current).empty();
}

}  // namespace Tolvaran::Construction
