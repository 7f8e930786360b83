#include <algorithm>

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerSkills.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

// Running the held task: hauls go to their own steps; every other kind is walked to and worked down.

namespace Tolvaran::Agents {

using Jobs::TaskType;

namespace {

constexpr float kRepathIntervalSeconds = 0.75f;
constexpr float kReassignRepathDelaySeconds = 0.2f;
constexpr float kUnreachableSeconds = 5.0f;
constexpr float kFailedCompletionCooldownSeconds = 1.0f;
constexpr float kWorkLeftAfterFailure = 2.0f;
constexpr float kWorkLeftAfterStepOff = 0.5f;  // the last touches, from outside the footprint

}  // namespace

void PawnWorker::ExecuteTask(float now) {
    const Jobs::JobTaskPtr held = _task;  // the task outlives this frame's steps even when dropped
    Jobs::JobTask& t = *held;
    if (t.Cancelled) {
        DebugState("Task Cancelled");
        if (IsHaul(t)) UnreserveStackAt(t.PickupCell, t.HaulRemaining);
        _jobs->Release(_task, _pawnId);
        FinishTask();
        return;
    }
    if (t.Type == TaskType::HaulResource) {
        if (TickHaul(t)) FinishTask();
        return;
    }
    if (t.Type == TaskType::HaulToCargoZone) {
        if (TickCargoHaul(t)) {
            UnreserveStackAt(t.PickupCell, t.HaulRemaining);
            FinishTask();
        }
        return;
    }
    ExecuteWorkTask(now);
}

void PawnWorker::ExecuteWorkTask(float now) {
    if (_pawn->Cell() != _task->AssignedWorkCell) {
        WalkToWorkCell(now);
        return;
    }
    WorkOnCell();
}

// Walks towards the work cell. A fresh claim waits out the commit window before it plans; while
// walking the path is planned again at most every 0.75 s, whenever the pawn stands between steps.
void PawnWorker::WalkToWorkCell(float now) {
    bool needsPath = !_pawn->IsMoving() && (!_pawn->HasPath() || now >= _walk.nextRepathTime);
    if (needsPath) {
        if (now < _taskCommitUntil) return;
        bool found = _pawn->SetPathTo(_task->AssignedWorkCell);
        _walk.nextRepathTime = now + kRepathIntervalSeconds;
        if (!found) {
            DebugState("Failed to move");
            ++_walk.failedAttempts;
            if (TryReassignWorkCell()) return;
            if (_task->Type == TaskType::Eat) {
                // Walled off from this food (a wall went up beside it): the next needs check
                // looks for food the crew member can reach instead of trying this meal for ever.
                AbandonMeal();
                _walk.failedAttempts = 0;
                return;
            }
            _jobs->MarkUnreachable(_task, kUnreachableSeconds);
            DropTask();
            _walk.failedAttempts = 0;
            _pawn->AllowWander = true;
            return;
        }
        _walk.failedAttempts = 0;
    }
    if (!_pawn->IsMoving()) _pawn->StepAlongPath();
}

void PawnWorker::WorkOnCell() {
    Jobs::JobTask& t = *_task;
    float skillFactor = SkillMath::GetWorkSpeedMultiplier(_crew, t.Type);
    float injuryFactor = _crew ? std::clamp(_crew->WorkSpeedMultiplier, 0.1f, 1.0f) : 1.0f;
    t.WorkLeft -= injuryFactor * (skillFactor * (GetHost().time.deltaTime * workSpeed));
    if (t.IsComplete) {
        DropTask();
        _pawn->AllowWander = true;
        return;
    }
    if (t.WorkLeft > 0.0f) return;
    if (!CompleteTask(_task)) {
        if (StepOffBlockingFootprint(t)) return;
        DebugState("Task Failed");
        if (t.Type == TaskType::Eat && !StackAt(t.Cell)) {
            // The food was eaten up by someone else: the meal is dropped so the next needs
            // check looks for the food that is left instead of waiting here for ever.
            AbandonMeal();
            return;
        }
        t.IsComplete = false;
        t.WorkLeft = kWorkLeftAfterFailure;
        _jobs->Release(_task, _pawnId);
        _jobs->MarkUnreachable(_task, kFailedCompletionCooldownSeconds);
        DropTask();
        _pawn->AllowWander = true;
        return;
    }
    DebugState("Task Complete");
    FinishTask();
}

void PawnWorker::AbandonMeal() {
    _task->Cancelled = true;
    _jobs->RemoveTask(_task);
    DropTask();
    _pawn->AllowWander = true;
}

// A blocking object waits while anyone stands on its footprint, its builder included: a builder
// that worked from a cell inside the footprint moves to a work cell outside it and finishes
// the job from there, instead of failing it over and over from the same cell.
bool PawnWorker::StepOffBlockingFootprint(Jobs::JobTask& t) {
    if (!_build || !_pawn || !t.HasWorkCells() || !_build->IsOnBlockingFootprint(t.Cell, _pawn->Cell())) return false;
    for (Engine::CellCoord cell : *t.WorkCells) {
        if (_build->IsOnBlockingFootprint(t.Cell, cell) || !_pawn->SetPathTo(cell)) continue;
        t.AssignedWorkCell = cell;
        t.IsComplete = false;
        t.WorkLeft = kWorkLeftAfterStepOff;
        _walk.failedAttempts = 0;
        _walk.nextRepathTime = Now() + kReassignRepathDelaySeconds;
        return true;
    }
    return false;
}

bool PawnWorker::TryReassignWorkCell() {
    if (!_task || !_task->HasWorkCells() || !_pawn) return false;
    for (Engine::CellCoord cell : *_task->WorkCells) {
        if (cell == _task->AssignedWorkCell) continue;
        if (!_pawn->SetPathTo(cell)) continue;
        _task->AssignedWorkCell = cell;
        _walk.failedAttempts = 0;
        _walk.nextRepathTime = Now() + kReassignRepathDelaySeconds;
        return true;
    }
    return false;
}

}  // namespace Tolvaran::Agents
