// The worker's state in flight, for a save: held task, walk, haul, dump and needs timers,
// what the pawn carries and how it moves.
#include <algorithm>

#include "Agents/PawnAgent.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Agents {

// Copies the worker's state into a plain record that ApplyFlight can put back. The held task is
// shared by pointer, not duplicated. Timers are stored as absolute readings of Now(), so a
// deadline of 105 captured at 100 still has 5 s left only if the clock resumes at 100.
WorkerFlightState PawnWorker::CaptureFlight() const {
    WorkerFlightState s;
    s.pawnId = _pawnId;
    s.task = _task;
    s.walkNextRepathTime = _walk.nextRepathTime;
    s.walkFailedAttempts = _walk.failedAttempts;
    s.haulPathFails = _haul.pathFails;
    s.haulNextRepathTime = _haul.nextRepathTime;
    s.dumpTarget = _dump.target;
    s.dumpTargetType = _dump.targetType;
    s.dumpRetryAt = _dump.retryAt;
    s.dumpBannedUntil.assign(_dump.bannedUntil.begin(), _dump.bannedUntil.end());
    // Orders the bans by x, then y, then z, so that equal bans give an equal list whatever order
    // the container yields: (1,3,0) comes before (1,5,0), and both before (2,0,0).
    std::sort(s.dumpBannedUntil.begin(), s.dumpBannedUntil.end(), [](const auto& a, const auto& b) {
        return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y != b.first.y ? a.first.y < b.first.y
                                                                                        : a.first.z < b.first.z;
    });
    s.dumpNextAttemptAt = _dump.nextAttemptAt;
    s.needsNextCheck = _needs.nextCheck;
    s.needsNextStarvingLabelAt = _needs.nextStarvingLabelAt;
    s.needsSuppressXpLabelUntil = _needs.suppressXpLabelUntil;
    s.taskCommitUntil = _taskCommitUntil;
    s.wasOnBreak = _wasOnBreak;
    s.airReturning = _air.returning;
    s.airCutOff = _air.cutOff;
    s.airNextPlanAt = _air.nextPlanAt;
    if (_inv) s.carried = _inv->Carried();
    if (_pawn) s.motion = _pawn->Motion();
    return s;
}

// Moves the board registration to the new id only if the old one is active there; otherwise just
// the id changes. The old id must be unregistered before _pawnId is overwritten.
void PawnWorker::TakePawnId(int pawnId) {
    if (_jobs && _pawnId != pawnId && _jobs->IsPawnActive(_pawnId)) {
        _jobs->UnregisterPawn(_pawnId);
        _jobs->RegisterPawn(pawnId);
    }
    _pawnId = pawnId;
}

void PawnWorker::ApplyFlight(const WorkerFlightState& s) {
    // The board knows workers by pawn id: the saved tasks name the saved one.
    TakePawnId(s.pawnId);
    _task = s.task;
    // Filled by position, here and for _haul, _needs and _air: the values must follow the order of
    // the struct's fields.
    _walk = {s.walkNextRepathTime, s.walkFailedAttempts};
    _haul = {s.haulPathFails, s.haulNextRepathTime};
    _dump.target = s.dumpTarget;
    _dump.targetType = s.dumpTargetType;
    _dump.retryAt = s.dumpRetryAt;
    // Bans made before the restore must not survive among the saved ones.
    _dump.bannedUntil.clear();
    for (const auto& [cell, until] : s.dumpBannedUntil) _dump.bannedUntil[cell] = until;
    _dump.nextAttemptAt = s.dumpNextAttemptAt;
    _needs = {s.needsNextCheck, s.needsNextStarvingLabelAt, s.needsSuppressXpLabelUntil};
    _taskCommitUntil = s.taskCommitUntil;
    _wasOnBreak = s.wasOnBreak;
    _air = {s.airReturning, s.airCutOff, s.airNextPlanAt};
    if (_inv) _inv->SetCarried(s.carried);
    if (_pawn) _pawn->SetMotion(s.motion);
}

}  // namespace Tolvaran::Agents
