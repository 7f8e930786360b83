#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Engine/ChangeList.h"
#include "Engine/Component.h"
#include "Jobs/JobTask.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Jobs {

// The ship's one shared list of work. Posters add tasks and remove them when the reason goes
// away; workers claim, reserve, release and finish them. The board never moves anyone and
// never completes a task: it stores, scores, reserves and cleans up.
class JobManager : public Engine::Component, public Run::IRunStateParticipant {
public:
    using TaskList = std::vector<JobTaskPtr>;

    // Every task in order of posting; the order breaks exact score ties.
    const TaskList& Tasks() const { return _tasks; }
    // Counts every hold given up (released, expired, marked unreachable, its worker gone): a
    // task that comes back to the board may be one nobody can reach any more.
    std::uint64_t ReleaseCount() const { return _releases; }

    void RegisterPawn(int pawnId);
    void UnregisterPawn(int pawnId);
    bool IsPawnActive(int pawnId) const;

    // Appends the task unless an equal one is already posted (dropped silently then).
    void AddTask(JobTaskPtr task);
    void RemoveTask(const JobTaskPtr& task);

    // A worker's own test of a task it would be handed (its suit, say); empty takes any.
    using TaskFilter = std::function<bool(const JobTask&)>;

    // Reserves and hands out the best task for a worker standing on `pawnCell`, among those
    // `accept` takes (asked only of tasks that would beat the best so far).
    bool TryClaimBestTask(CellCoord pawnCell, int pawnId, JobTaskPtr& claimed, const TaskFilter& accept = {});
    // Reserves the worker's own first task of a kind.
    bool TryClaimPersonalTask(int pawnId, TaskType type, JobTaskPtr& claimed);

    void MarkUnreachable(const JobTaskPtr& task, float seconds);
    void Release(const JobTaskPtr& task, int pawnId);
    void ReleaseAllByPawnId(int pawnId);

    void RemoveTasksAtCell(CellCoord cell);
    void SetPriorityAtCell(CellCoord cell, int priority);
    // Ends the cool-down of every task within `radius` cells (Manhattan) of `cell`.
    void WakeTasksNear(CellCoord cell, int radius);

    bool HasPersonalTaskFor(int ownerPawnId, TaskType type) const;
    void RemovePersonalTasksForPawn(int pawnId);
    // Drops personal tasks whose owner is no longer a registered worker.
    void CleanupStalePersonalTasks();
    // Frees a reservation held by a worker that is no longer registered.
    void ClearStaleReservation(const JobTaskPtr& task);
    int CountClaimableTasks(int pawnId);
    void ClearAllTasks();

    // The cell of every task taken off the board, in order; a restart when the board is
    // cleared or replaced (see Engine::ChangeList).
    const Engine::ChangeList<CellCoord>& Removals() const { return _removals; }

    // |dx| + |dy|, z ignored; saturates instead of wrapping for coordinates far apart.
    static int Manhattan(CellCoord a, CellCoord b);

    // Claims last this long unless the holder renews them.
    static constexpr float kReservationSeconds = 10.0f;

    // A task's place on the board (-1 when it is not on it): saved references to tasks (a
    // worker's held task) are places on the saved board.
    int IndexOf(const JobTask* task) const;

    // Run state: the posted tasks in board order, every field. The invariants: no cancelled
    // task stays on the board, and a task reserved by a worker that left the board is freed
    // within one frame.
    // The tasks of a captured board, every record checked; what RestoreState puts on the board.
    static bool ReadTasks(const Engine::Json& state, TaskList& out, std::string& reason);

    std::string RunStateName() const override { return "jobBoard"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's own records hold no tasks: a load starts from an empty board, which the state
    // entry fills before the crew's work that names its tasks.
    void RestoreFileRecords(const Run::SaveFileRecords&) override { ClearAllTasks(); }
    Run::RestorePhase StatePhase() const override { return Run::RestorePhase::Tasks; }
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    float Now() const;
    bool IsDuplicateOf(const JobTask& candidate, const JobTask& posted) const;
    void ClearStaleReservation(JobTask& task) const;
    void DropHold(JobTask& task) const;
    // The claim score; draws one random value, so callers must call it exactly once per candidate.
    float Score(const JobTask& task, CellCoord pawnCell, int pawnId);
    static CellCoord NearestWorkCell(const JobTask& task, CellCoord pawnCell);
    void CancelAndRemoveAt(std::size_t index);

    TaskList _tasks;
    Engine::ChangeList<CellCoord> _removals;
    std::vector<int> _activePawnIds;  // sorted: lookups on the claim path allocate nothing
    std::vector<const JobTask*> _orphanedAtLastCheck;  // reserved by a worker gone at the last check
    mutable std::uint64_t _releases = 0;
};

}  // namespace Tolvaran::Jobs
