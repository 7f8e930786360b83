#include <algorithm>

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerText.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"

// Supply hauls: trips from a stack to a cell next to a blueprint until its units are delivered.
// Also the path keeping and abandoning shared with cargo hauls.

namespace Tolvaran::Agents {

namespace {

constexpr float kHaulRepathIntervalSeconds = 0.5f;
constexpr int kHaulFailsBeforeGivingUp = 3;
constexpr float kUnreachableSeconds = 5.0f;
constexpr float kHandsFullCooldownSeconds = 2.0f;

}  // namespace

bool PawnWorker::TickHaul(Jobs::JobTask& t) {
    if (!_resourceWorld || !_inv || !_build) return true;
    if (t.HaulCarrying <= 0) return HaulPickupStep(t);
    return HaulDeliveryStep(t);
}

bool PawnWorker::HaulPickupStep(Jobs::JobTask& t) {
    if (_pawn->Cell() != t.PickupCell) {
        t.AssignedWorkCell = t.PickupCell;
        if (!EnsurePathTo(t.PickupCell)) {
            if (_haul.pathFails >= kHaulFailsBeforeGivingUp) AbandonWithCooldown(t, kUnreachableSeconds, false, true);
            return false;
        }
        FollowHaulPath(t);
        return false;
    }
    Core::Resources::ResourceStack* stack = StackAt(t.PickupCell);
    if (!stack) {
        AbandonAndRemove(t, false);
        return false;
    }
    if (_inv->FreeUnits() <= 0) {
        stack->Unreserve(t.HaulRemaining);
        AbandonWithCooldown(t, kHandsFullCooldownSeconds, false, false);
        return false;
    }
    if (t.HaulRemaining <= 0) return true;
    return HaulTakeAtPickup(t, *stack);
}

// On the stack: takes the units only when the drop cell (or another one beside the blueprint)
// can be reached, so nothing is carried off towards a blueprint nobody can get to. A haul given
// up here keeps its units promised while it cools down: it still counts on them when it is
// taken again, and construction cancels it (giving them back) once nobody can reach it.
bool PawnWorker::HaulTakeAtPickup(Jobs::JobTask& t, Core::Resources::ResourceStack& stack) {
    _pawn->ClearPath();
    if (!_pawn->SetPathTo(t.DropCell)) {
        if (TryReassignHaulDropCell(t)) {
            _pawn->ClearPath();
            return false;
        }
        AbandonWithCooldown(t, kUnreachableSeconds, false, false);
        return false;
    }
    _pawn->ClearPath();
    if (PickUpInto(t, stack) <= 0) return true;
    t.AssignedWorkCell = t.DropCell;
    _pawn->ClearPath();
    if (!_pawn->SetPathTo(t.DropCell)) {
        if (TryReassignHaulDropCell(t)) _pawn->ClearPath();
        else _jobs->MarkUnreachable(_task, kUnreachableSeconds);
    }
    return false;
}

bool PawnWorker::HaulDeliveryStep(Jobs::JobTask& t) {
    if (_pawn->Cell() != t.DropCell) {
        t.AssignedWorkCell = t.DropCell;
        if (!EnsurePathTo(t.DropCell)) {
            if (TryReassignHaulDropCell(t)) {
                _pawn->ClearPath();
            } else if (_haul.pathFails >= kHaulFailsBeforeGivingUp) {
                ForceDropCarriedHere(t);
                AbandonWithCooldown(t, kUnreachableSeconds, false, true);
            }
            return false;
        }
        FollowHaulPath(t);
        return false;
    }
    int carried = _inv->Get(t.HaulType);
    if (carried <= 0) {
        t.HaulCarrying = 0;
        t.AssignedWorkCell = t.PickupCell;
        _pawn->ClearPath();
        return false;
    }
    int units = _inv->Remove(t.HaulType, std::min(t.HaulCarrying, carried));
    Jobs::TaskType buildKind = ShipGrid() ? ShipGrid()->GetCell(t.Cell).BlueprintType : Jobs::TaskType::BuildScaffold;
    _build->NotifyDelivered(t.Cell, t.HaulType, units, buildKind);
    t.HaulRemaining -= units;
    t.HaulCarrying = 0;
    if (t.HaulRemaining <= 0) {
        _build->NotifyGridChanged();
        return true;
    }
    t.AssignedWorkCell = t.PickupCell;
    _pawn->ClearPath();
    return false;
}

// Takes reserved units from the stack into the pawn's hands; what does not fit goes back.
// Returns the units now carried for the task.
int PawnWorker::PickUpInto(Jobs::JobTask& t, Core::Resources::ResourceStack& stack) {
    int taken = stack.TakeReserved(std::min(t.HaulRemaining, _inv->FreeUnits()));
    if (taken <= 0) return 0;
    int added = _inv->Add(t.HaulType, taken);
    if (added < taken) stack.Add(taken - added);
    t.HaulCarrying = added;
    return added;
}

void PawnWorker::FollowHaulPath(const Jobs::JobTask& t) {
    if (!_pawn->HasPath() && !_pawn->IsMoving()) {
        bool pickup = t.HaulCarrying <= 0;
        GetHost().log.Warning(Engine::Format(
            pickup ? "HAUL STUCK 1? {0} cannot path to {1} stage={2} cell={3}"
                   : "HAUL STUCK 2? {0} cannot path to {1} stage={2} cell={3}",
            {_crew ? _crew->Name : std::string(), WorkerText::Cell(t.AssignedWorkCell), pickup ? "PICKUP" : "DROP",
             WorkerText::Cell(_pawn->Cell())}));
    }
    if (!_pawn->IsMoving()) _pawn->StepAlongPath();
}

// Keeps the path the pawn has (whatever its end) and plans a new one at most every 0.5 s.
bool PawnWorker::EnsurePathTo(Engine::CellCoord target) {
    if (_pawn->IsMoving()) return true;
    float now = Now();
    if (now < _haul.nextRepathTime) return _pawn->HasPath();
    if (_pawn->HasPath()) return true;
    bool found = _pawn->SetPathTo(target);
    _haul.nextRepathTime = now + kHaulRepathIntervalSeconds;
    if (!found) {
        ++_haul.pathFails;
        return false;
    }
    _haul.pathFails = 0;
    return true;
}

bool PawnWorker::TryReassignHaulDropCell(Jobs::JobTask& t) {
    if (!_build || !_pawn) return false;
    std::vector<Engine::CellCoord> cells = _build->GetAdjacentWorkCells(t.Cell);
    if (cells.empty()) return false;
    for (Engine::CellCoord cell : cells) {
        if (cell == t.DropCell) continue;
        _pawn->ClearPath();
        if (!_pawn->SetPathTo(cell)) continue;
        t.DropCell = cell;
        t.AssignedWorkCell = cell;
        _haul.pathFails = 0;
        return true;
    }
    _pawn->ClearPath();
    return false;
}

// Gives the task up for good: it leaves the board.
void PawnWorker::AbandonAndRemove(Jobs::JobTask& t, bool unreserve) {
    Jobs::JobTaskPtr held = _task;
    if (unreserve) UnreservePickup(&t);
    _jobs->Release(held, _pawnId);
    _jobs->RemoveTask(held);
    DropTask();
    _pawn->ClearPath();
    _pawn->AllowWander = true;
}

// Gives the task up for now: it stays on the board, cooling down for `seconds`.
void PawnWorker::AbandonWithCooldown(Jobs::JobTask& t, float seconds, bool unreserve, bool stopWalking) {
    Jobs::JobTaskPtr held = _task;
    if (unreserve) UnreservePickup(&t);
    _jobs->Release(held, _pawnId);
    _jobs->MarkUnreachable(held, seconds);
    DropTask();
    if (!stopWalking) return;
    _pawn->ClearPath();
    _pawn->AllowWander = true;
}

}  // namespace Tolvaran::Agents
