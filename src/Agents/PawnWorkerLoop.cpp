/*
 * Runs one worker's frame as a chain of steps in order of urgency, where an earlier step can end
 * the frame or take the held task away from later ones. Breathing comes first, then breaks, then
 * hunger; what is left of the frame goes to the held task or, with empty hands, to finding one.
 * The steps share _task, which is set by the claiming methods and cleared through DropTask, and
 * the board has to be told about a task before that pointer is cleared.
 */
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerText.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

// The worker's frame: breaks, hunger, then the held task or the idle steps.

namespace Tolvaran::Agents {

using Jobs::JobTaskPtr;
using Jobs::TaskType;

namespace {

constexpr float kBreakEndMoraleBoost = 0.25f;
constexpr float kCooldownAfterBreakSeconds = 30.0f;
constexpr float kStarvingLabelIntervalSeconds = 8.0f;
constexpr int kClaimAttempts = 6;
constexpr float kUnreachableSeconds = 5.0f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

bool PawnWorker::IsHaul(const Jobs::JobTask& t) {
    return t.Type == TaskType::HaulResource || t.Type == TaskType::HaulToCargoZone;
}

// The owner id matters as well as the kind: a meal or sleep task that belongs to another pawn does
// not count.
bool PawnWorker::IsOwnNeedsTask(const Jobs::JobTask& t) const {
    return (t.Type == TaskType::Eat || t.Type == TaskType::Sleep) && t.OwnerPawnId == _pawnId;
}

// The break state is updated before KeepBreathing can end the frame, so the start or end of a
// break is noticed even while the pawn heads back to air. The wiring check has to come first
// because later steps use _jobs and _pawn without testing them.
void PawnWorker::Update() {
    if (!CheckWiring()) return;
    if (!_crew || !_crew->IsAlive) return;
    float now = Now();
    RefreshSuitVisual();
    UpdateBreakState(now);
    if (KeepBreathing(now)) return;
    if (now < _crew->BreakUntil && HandleBreak(now)) return;
    HandleHunger(now);
    if (_task) ExecuteTask(now);
    else RunIdle(now);
}

// Without a board, construction or pawn the worker cannot do anything: it says so once and stops.
bool PawnWorker::CheckWiring() {
    const char* missing = nullptr;
    if (!_jobs) missing = "PawnWorker: JobManager not assigned";
    else if (!_build) missing = "PawnWorker: BuildController not assigned";
    else if (!_pawn) missing = "PawnWorker: PawnAgent not assigned";
    if (!missing) return true;
    GetHost().log.Error(missing);
    SetEnabled(false);
    return false;
}

void PawnWorker::UpdateBreakState(float now) {
    bool onBreak = now < _crew->BreakUntil;
    // Comparing with the last frame's flag makes the boost and the cooldown happen once per break.
    // Morale is capped, so 0.9 + 0.25 ends at 1.0.
    if (_wasOnBreak && !onBreak) {
        _crew->Morale = Clamp01(_crew->Morale + kBreakEndMoraleBoost);
        _crew->BreakCooldownUntil = now + kCooldownAfterBreakSeconds;
    }
    if (!_wasOnBreak && onBreak) Say("Having a moment", WorkerText::BreakColor);
    _wasOnBreak = onBreak;
}

// On a break the crew member only looks after itself. True when the frame ends here.
bool PawnWorker::HandleBreak(float now) {
    if (_task && !IsOwnNeedsTask(*_task)) ReleaseAndDropHeld();
    if (_crew->Hunger < eatNormalThreshold) EnsurePersonalEatTask();
    // False with a task in hand lets Update carry on to ExecuteTask, so the meal or sleep is
    // worked on during the break.
    if (_task) return false;
    // Sleep is tried only when no meal could be claimed and the crew member is tired enough.
    if (!ClaimPersonal(TaskType::Eat, now) && _crew->Sleep < kSleepThreshold) {
        TryEnqueuePersonalNeedsTask();
        ClaimPersonal(TaskType::Sleep, now);
    }
    if (_task) return false;
    _pawn->AllowWander = true;
    return true;
}

// Hunger comes before any other work, on or off a break.
void PawnWorker::HandleHunger(float now) {
    if (_crew->Hunger >= eatNormalThreshold) return;
    if (_crew->Hunger < eatUrgentThreshold && now >= _needs.nextStarvingLabelAt) {
        Say("Starving", WorkerText::StarvingColor);
        _needs.nextStarvingLabelAt = now + kStarvingLabelIntervalSeconds;
    }
    // A meal already under way is kept; any other task, sleep included, is released to make room
    // for one.
    if (_task && _task->Type == TaskType::Eat) return;
    if (_task) ReleaseAndDropHeld();
    EnsurePersonalEatTask();
    ClaimPersonal(TaskType::Eat, now);
}

void PawnWorker::RunIdle(float now) {
    _pawn->AllowWander = true;
    if (_inv && !_inv->IsEmpty() && now >= _dump.retryAt) {
        DebugState("Dumping Inventory");
        // False means a full pass still left something in the hands, and the frame ends. A pass
        // that is throttled or finds no room returns true, so the worker can look for work while
        // still carrying.
        if (!TryDumpInventory()) return;
    }
    if (TryEnqueuePersonalNeedsTask()) return;
    if (ClaimPersonal(TaskType::Eat, now) || ClaimPersonal(TaskType::Sleep, now)) return;
    // A break can still be on here: HandleHunger may have released a sleep task without finding a
    // meal to claim.
    bool onBreak = now < _crew->BreakUntil;
    if (!onBreak && TryClaimPublicTask(now) && _task) return;
    // Nothing to do out there: nobody idles away a suit outside breathable air.
    if (TracksAir() && !IsBreathableCell(_pawn->Cell())) {
        StartBackToAir();
        return;
    }
    _pawn->AllowWander = true;
}

// Claims the best public task the pawn can walk to; tasks it cannot reach cool down.
bool PawnWorker::TryClaimPublicTask(float now) {
    // Bounds the path searches in one frame: after six unreachable tasks the worker gives up until
    // a later frame.
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        JobTaskPtr claimed;
        auto suitCovers = [this](const Jobs::JobTask& t) { return SuitCovers(t); };
        if (!_jobs->TryClaimBestTask(_pawn->Cell(), _pawnId, claimed, suitCovers)) {
            _pawn->AllowWander = true;
            // True with no task held means the board had nothing to offer, which is why RunIdle
            // also tests _task.
            return true;
        }
        _pawn->ClearPath();
        if (_pawn->SetPathTo(claimed->AssignedWorkCell)) {
            _task = claimed;
            _pawn->AllowWander = false;
            // Zero drops any repath delay left from an earlier task, so the walk plans afresh as
            // soon as the commit window ends.
            _walk.nextRepathTime = 0.0f;
            _walk.failedAttempts = 0;
            _taskCommitUntil = now + minCommitSeconds;
            return true;
        }
        if (claimed->Type == TaskType::Eat)
            GetHost().log.Warning(Engine::Format("EAT PATH FAIL pawn:{0} stand:{1} tgt:{2}",
                                                 {_crew->Name, WorkerText::Cell(claimed->AssignedWorkCell),
                                                  WorkerText::Cell(claimed->Cell)}));
        _jobs->Release(claimed, _pawnId);
        // Without the cooldown the next attempt could claim the same unreachable task again.
        _jobs->MarkUnreachable(claimed, kUnreachableSeconds);
    }
    return false;
}

// Overwrites _task without releasing it, so callers must hold none. No path is planned here;
// WalkToWorkCell does that after the commit window.
bool PawnWorker::ClaimPersonal(TaskType type, float now) {
    JobTaskPtr claimed;
    if (!_jobs->TryClaimPersonalTask(_pawnId, type, claimed)) return false;
    _task = claimed;
    _pawn->AllowWander = false;
    _taskCommitUntil = now + minCommitSeconds;
    return true;
}

// Unlike FinishTask, this leaves the task on the board, and with no cooldown.
void PawnWorker::ReleaseAndDropHeld() {
    _jobs->Release(_task, _pawnId);
    DropTask();
    _pawn->ClearPath();
}

// Clears only the pointer; the board and the path are left to the caller.
void PawnWorker::DropTask() { _task.reset(); }

void PawnWorker::FinishTask() {
    _jobs->RemoveTask(_task);
    DropTask();
    _pawn->ClearPath();
    _pawn->AllowWander = true;
}

}  // namespace Tolvaran::Agents
