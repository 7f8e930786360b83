/*
 * Keeps the list of posted jobs and hands them out to registered pawns. A task enters through
 * AddTask, is held through TryClaimBestTask or TryClaimPersonalTask, and either leaves through a
 * removal method or becomes free again through Release or MarkUnreachable. A ReservedByPawnId of 0
 * means that nobody holds the task, and an OwnerPawnId of -1 that it has no owner.
 * TryClaimBestTask also sweeps up what unregistered pawns left behind, so a pawn must be
 * registered before it claims.
 */
#include "Jobs/JobManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

#include "Engine/Host.h"

namespace Tolvaran::Jobs {

namespace {

std::int64_t Abs64(std::int64_t v) { return v < 0 ? -v : v; }

// Widened before subtracting, so cells at opposite ends of the int range do not overflow. Only x
// and y count.
std::int64_t Manhattan64(CellCoord a, CellCoord b) {
    return Abs64(static_cast<std::int64_t>(a.x) - b.x) + Abs64(static_cast<std::int64_t>(a.y) - b.y);
}

}  // namespace

// Expiries and cool-downs are both set from this value and compared with it, so they share one
// clock and one precision.
float JobManager::Now() const { return static_cast<float>(GetHost().time.time); }

int JobManager::Manhattan(CellCoord a, CellCoord b) {
    // Capped at INT_MAX, as a plain cast could turn a huge distance negative and make it look the
    // nearest.
    return static_cast<int>(std::min<std::int64_t>(Manhattan64(a, b), INT_MAX));
}

// --- workers -------------------------------------------------------------------------------

void JobManager::RegisterPawn(int pawnId) {
    // The ids stay sorted and free of repeats, which the binary search in IsPawnActive relies on.
    // Registering twice changes nothing.
    auto it = std::lower_bound(_activePawnIds.begin(), _activePawnIds.end(), pawnId);
    if (it == _activePawnIds.end() || *it != pawnId) _activePawnIds.insert(it, pawnId);
}

void JobManager::UnregisterPawn(int pawnId) {
    // Tasks are left alone here: what the pawn held or owned is cleared by the next
    // TryClaimBestTask.
    auto it = std::lower_bound(_activePawnIds.begin(), _activePawnIds.end(), pawnId);
    if (it != _activePawnIds.end() && *it == pawnId) _activePawnIds.erase(it);
}

bool JobManager::IsPawnActive(int pawnId) const {
    return std::binary_search(_activePawnIds.begin(), _activePawnIds.end(), pawnId);
}

// --- posting and removal -------------------------------------------------------------------

bool JobManager::IsDuplicateOf(const JobTask& candidate, const JobTask& posted) const {
    if (posted.Type != candidate.Type || posted.Cell != candidate.Cell) return false;
    if (!candidate.CountsAsPersonal() && !posted.CountsAsPersonal()) {
        // Supply hauls to one blueprint may coexist when they bring other goods or drop elsewhere.
        if (candidate.Type != TaskType::HaulResource) return true;
        return candidate.HaulType == posted.HaulType && candidate.DropCell == posted.DropCell;
    }
    // With a personal task on either side, both need the same real owner. Tasks of pawns 3 and 5
    // at one cell coexist, and so do two personal ones with owner -1.
    return candidate.OwnerPawnId == posted.OwnerPawnId && candidate.OwnerPawnId != -1;
}

void JobManager::AddTask(JobTaskPtr task) {
    if (!task) return;
    for (const auto& posted : _tasks) {
        if (!posted || posted->Cancelled) continue;
        // The newcomer is dropped without telling the caller, and the posted task keeps its hold
        // and priority. Cancelled entries are passed over above, so they do not block a new
        // posting.
        if (IsDuplicateOf(*task, *posted)) return;
    }
    _tasks.push_back(std::move(task));
}

void JobManager::RemoveTask(const JobTaskPtr& task) {
    if (!task) return;
    // The hold is cleared even when the task is no longer in the list.
    task->ReservedByPawnId = 0;
    task->ReservedUntilTime = 0;
    auto it = std::find(_tasks.begin(), _tasks.end(), task);
    if (it == _tasks.end()) return;
    // Noted before the erase, since task may refer to the very entry being erased.
    _removals.Add(task->Cell);
    _tasks.erase(it);
}

// Sets the flag because a pawn that claimed the task shares the object and can still see it after
// the list has let go. The index must be in range.
void JobManager::CancelAndRemoveAt(std::size_t index) {
    if (_tasks[index]) {
        _tasks[index]->Cancelled = true;
        _removals.Add(_tasks[index]->Cell);
    }
    _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(index));
}

void JobManager::RemoveTasksAtCell(CellCoord cell) {
    // Walks backwards, so an erase shifts only entries already visited. The sweeps below do the
    // same.
    for (std::size_t i = _tasks.size(); i-- > 0;)
        if (_tasks[i] && _tasks[i]->Cell == cell) CancelAndRemoveAt(i);
}

void JobManager::RemovePersonalTasksForPawn(int pawnId) {
    for (std::size_t i = _tasks.size(); i-- > 0;) {
        // t refers into the list and must not be used once its entry has been erased.
        const JobTaskPtr& t = _tasks[i];
        if (!t) {
            _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (t->OwnerPawnId != pawnId) continue;
        // Public tasks also carry owner -1; for -1 only the ones flagged personal go.
        if (pawnId == -1 && !t->IsPersonal) continue;
        CancelAndRemoveAt(i);
    }
}

void JobManager::CleanupStalePersonalTasks() {
    for (std::size_t i = _tasks.size(); i-- > 0;) {
        const JobTaskPtr& t = _tasks[i];
        if (!t) {
            _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (t->OwnerPawnId != -1 && !IsPawnActive(t->OwnerPawnId)) CancelAndRemoveAt(i);
    }
}

void JobManager::ClearAllTasks() {
    for (auto& t : _tasks)
        if (t) t->Cancelled = true;
    _tasks.clear();
    _removals.Restart();
}

// --- claiming ------------------------------------------------------------------------------

void JobManager::ClearStaleReservation(JobTask& task) const {
    // Claiming waits for another pawn's hold however old it is, so one left by an unregistered
    // pawn could block the task for good.
    if (task.ReservedByPawnId != 0 && !IsPawnActive(task.ReservedByPawnId)) DropHold(task);
}

void JobManager::DropHold(JobTask& task) const {
    task.ReservedByPawnId = 0;
    ++_releases;
}

void JobManager::ClearStaleReservation(const JobTaskPtr& task) {
    if (task) ClearStaleReservation(*task);
}

float JobManager::Score(const JobTask& task, CellCoord pawnCell, int pawnId) {
    // Ranking uses the first work cell; the nearest one is picked only after the task has won.
    CellCoord target = task.HasWorkCells() ? task.WorkCells->front() : task.Cell;
    std::int64_t distance = Manhattan64(target, pawnCell);
    float random = GetHost().random.Value();
    // One step of priority is worth 100 cells: priority 3 at distance 12 gives 3000 - 120 = 2880,
    // while priority 2 gives about 2000 at best. A pawn's own task gains 1000, as much as one
    // step. The small random part separates equal scores.
    float score = random * 0.01f + static_cast<float>(static_cast<std::int64_t>(task.Priority) * 1000 - distance * 10);
    if (task.OwnerPawnId == pawnId) score += 1000.0f;
    return score;
}

CellCoord JobManager::NearestWorkCell(const JobTask& task, CellCoord pawnCell) {
    if (!task.HasWorkCells()) return task.Cell;
    const WorkCellList& cells = *task.WorkCells;
    CellCoord best = cells.front();
    int bestDistance = Manhattan(pawnCell, best);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        int d = Manhattan(pawnCell, cells[i]);
        // Strictly nearer, so the first of equals wins: distances 3, 2, 2 pick the second cell.
        if (d < bestDistance) {
            bestDistance = d;
            best = cells[i];
        }
    }
    return best;
}

bool JobManager::TryClaimBestTask(CellCoord pawnCell, int pawnId, JobTaskPtr& claimed, const TaskFilter& accept) {
    claimed.reset();
    // Must run before the loop, since it erases entries and best points into the list. For the
    // same reason accept must not post or remove tasks.
    CleanupStalePersonalTasks();
    const float now = Now();
    float bestScore = -std::numeric_limits<float>::infinity();
    const JobTaskPtr* best = nullptr;
    for (const JobTaskPtr& entry : _tasks) {
        if (!entry || entry->Cancelled) continue;
        JobTask& t = *entry;
        ClearStaleReservation(t);
        if (t.IsComplete) continue;
        if (t.OwnerPawnId != -1 && t.OwnerPawnId != pawnId) continue;
        if (t.ReservedByPawnId != 0) {
            // Another worker's hold lasts as long as that worker keeps it, expired or not.
            if (t.ReservedByPawnId != pawnId) continue;
            if (now > t.ReservedUntilTime) DropHold(t);
        }
        if (now < t.UnreachableUntilTime) continue;
        float score = Score(t, pawnCell, pawnId);
        // accept is asked last and only about a task that beats the best so far; a refused one
        // leaves the bar where it was.
        if (score > bestScore && (!accept || accept(t))) {
            bestScore = score;
            best = &entry;
        }
    }
    if (!best) return false;

    JobTask& task = **best;
    task.ReservedByPawnId = pawnId;
    task.ReservedUntilTime = now + kReservationSeconds;
    task.AssignedWorkCell = NearestWorkCell(task, pawnCell);
    // A supply haul starts at the stack.
    if (task.Type == TaskType::HaulResource) task.AssignedWorkCell = task.PickupCell;
    claimed = *best;
    return true;
}

bool JobManager::TryClaimPersonalTask(int pawnId, TaskType type, JobTaskPtr& claimed) {
    claimed.reset();
    const float now = Now();
    for (const JobTaskPtr& t : _tasks) {
        // Takes the first match in list order, with no scoring.
        if (!t || t->Type != type || t->OwnerPawnId != pawnId) continue;
        if (t->Cancelled || t->IsComplete || now < t->UnreachableUntilTime) continue;
        t->ReservedByPawnId = pawnId;
        t->ReservedUntilTime = now + kReservationSeconds;
        claimed = t;
        return true;
    }
    return false;
}

// --- reservations and cool-downs -----------------------------------------------------------

void JobManager::MarkUnreachable(const JobTaskPtr& task, float seconds) {
    if (!task) return;
    DropHold(*task);
    task->ReservedUntilTime = 0;
    // With 5 seconds given at time 100, the task is passed over until 105 and can be claimed from
    // then on.
    task->UnreachableUntilTime = Now() + seconds;
}

void JobManager::Release(const JobTaskPtr& task, int pawnId) {
    // Only the holder can let go, so a late call from a pawn that lost the task does not undo
    // another's hold.
    if (!task || task->ReservedByPawnId != pawnId) return;
    DropHold(*task);
    task->ReservedUntilTime = 0;
}

void JobManager::ReleaseAllByPawnId(int pawnId) {
    for (const auto& t : _tasks)
        if (t && t->ReservedByPawnId == pawnId) Release(t, pawnId);
}

void JobManager::SetPriorityAtCell(CellCoord cell, int priority) {
    for (const auto& t : _tasks)
        if (t && t->Cell == cell) t->Priority = priority;
}

void JobManager::WakeTasksNear(CellCoord cell, int radius) {
    if (cell.x == INT_MIN || cell.y == INT_MIN) return;
    // A radius of 0 wakes just the tasks at the same x and y. Holds are not touched.
    for (const auto& t : _tasks)
        if (t && Manhattan64(t->Cell, cell) <= radius) t->UnreachableUntilTime = 0;
}

// --- queries -------------------------------------------------------------------------------

bool JobManager::HasPersonalTaskFor(int ownerPawnId, TaskType type) const {
    // Held and cooling-down tasks count too, so true does not promise that TryClaimPersonalTask
    // will succeed.
    for (const auto& t : _tasks)
        if (t && t->Type == type && t->OwnerPawnId == ownerPawnId && !t->IsComplete && !t->Cancelled) return true;
    return false;
}

int JobManager::CountClaimableTasks(int pawnId) {
    const float now = Now();
    int count = 0;
    for (const auto& t : _tasks) {
        if (!t || t->IsComplete || now < t->UnreachableUntilTime) continue;
        if (t->ReservedByPawnId == 0 || t->ReservedByPawnId == pawnId) {
            ++count;
        } else if (now > t->ReservedUntilTime) {
            DropHold(*t);
            ++count;
        }
    }
    return count;
}

}  // namespace Tolvaran::Jobs
