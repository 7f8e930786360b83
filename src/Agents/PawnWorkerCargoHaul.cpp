/*
 * Advances a cargo haul one frame at a time, with HaulCarrying choosing the leg: at 0 the pawn
 * walks to the pickup and loads, above 0 it walks to the drop cell and unloads. HaulRemaining
 * falls by what the drop cell accepts, and the trips repeat until it reaches 0. The steps return
 * true to end the haul and false otherwise, including when the task has just been given up. When a
 * drop cell fails, another cargo cell is tried before the haul is put off.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "Agents/PawnAgent.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Jobs/JobManager.h"

// Cargo hauls: trips from a loose stack onto a cell of a cargo zone. The planner posts them
// without reserving, so the worker reserves the units itself while it heads for the stack.

namespace Tolvaran::Agents {

namespace {

constexpr int kHaulFailsBeforeGivingUp = 3;
constexpr float kUnreachableSeconds = 5.0f;
constexpr float kRefusedDropCooldownSeconds = 2.0f;
constexpr float kHandsFullCooldownSeconds = 2.0f;

}  // namespace

bool PawnWorker::TickCargoHaul(Jobs::JobTask& t) {
    if (!_resourceWorld || !_inv) return true;
    // Checked every frame on both legs, because the cell can stop being cargo zone during the
    // walk. The load is put down where the pawn stands before the task goes.
    if (_zones && !_zones->IsCargoCell(t.DropCell)) {
        ForceDropCarriedHere(t);
        AbandonAndRemove(t, true);
        return false;
    }
    if (t.HaulCarrying <= 0) {
        if (!CargoPickupStillValid(t)) {
            AbandonAndRemove(t, true);
            return false;
        }
        Core::Resources::ResourceStack* stack = StackAt(t.PickupCell);
        // Only the shortfall is requested, so repeating this each frame does not pile up
        // reservations: with 30 remaining and 10 reserved on the stack, it asks for 20. A partial
        // grant is enough to go on; none at all ends the haul.
        if (t.HaulRemaining > 0 && stack && stack->ReservedUnits() < t.HaulRemaining &&
            stack->ReserveUpTo(t.HaulRemaining - stack->ReservedUnits()) <= 0) {
            AbandonAndRemove(t, true);
            return false;
        }
        return CargoPickupStep(t);
    }
    return CargoDeliveryStep(t);
}

bool PawnWorker::CargoPickupStillValid(const Jobs::JobTask& t) const {
    Core::Resources::ResourceStack* stack = StackAt(t.PickupCell);
    // The kind is compared as well, since the cell may by now hold a stack of something else.
    return stack && stack->Amount() > 0 && stack->Def() && stack->Def()->resourceType == t.HaulType;
}

bool PawnWorker::CargoDeliveryStep(Jobs::JobTask& t) {
    if (_pawn->Cell() == t.DropCell) return CargoPlaceAtDrop(t);
    t.AssignedWorkCell = t.DropCell;
    if (EnsurePathTo(t.DropCell)) {
        if (!_pawn->IsMoving()) _pawn->StepAlongPath();
    } else if (TryReassignCargoDropCell(t)) {
        _pawn->ClearPath();
    } else if (_haul.pathFails >= kHaulFailsBeforeGivingUp) {
        ForceDropCarriedHere(t);
        AbandonWithCooldown(t, kUnreachableSeconds, true, true);
    }
    return false;
}

// Puts the load down on the cargo cell; a cell that refuses it is swapped for another.
bool PawnWorker::CargoPlaceAtDrop(Jobs::JobTask& t) {
    auto def = _resourceWorld->GetDef(t.HaulType);
    if (!def) return true;
    // The task's count and the hands can differ, so the smaller one is used: 20 on the task but 15
    // held places 15.
    int amount = std::min(t.HaulCarrying, _inv->Get(t.HaulType));
    if (amount <= 0) {
        t.HaulCarrying = 0;
        return false;
    }
    // The units leave the hands before the spawn, so whatever the cell refuses has to be added
    // back below or it would be lost.
    int removed = _inv->Remove(t.HaulType, amount);
    if (removed <= 0) return false;
    int accepted = 0;
    _resourceWorld->TrySpawn(def, removed, t.DropCell, accepted);
    if (accepted > 0) {
        // With 10 removed and 6 accepted, 4 return to the hands and HaulRemaining drops by 6.
        if (removed > accepted) _inv->Add(t.HaulType, removed - accepted);
        t.HaulRemaining -= accepted;
        t.HaulCarrying = 0;
        if (t.HaulRemaining <= 0) return true;
        t.AssignedWorkCell = t.PickupCell;
        _pawn->ClearPath();
        return false;
    }
    // Nothing was accepted, so the whole load returns to the hands. HaulCarrying is left alone,
    // which keeps the next tick on the delivery leg.
    _inv->Add(t.HaulType, removed);
    if (TryReassignCargoDropCell(t)) _pawn->ClearPath();
    else _jobs->MarkUnreachable(_task, kRefusedDropCooldownSeconds);
    return false;
}

bool PawnWorker::CargoPickupStep(Jobs::JobTask& t) {
    if (_pawn->Cell() != t.PickupCell) {
        t.AssignedWorkCell = t.PickupCell;
        if (EnsurePathTo(t.PickupCell)) {
            if (!_pawn->IsMoving()) _pawn->StepAlongPath();
            return false;
        }
        // Below the limit the task is kept and the path is tried again on a later frame.
        if (_haul.pathFails >= kHaulFailsBeforeGivingUp) AbandonWithCooldown(t, kUnreachableSeconds, true, true);
        return false;
    }
    Core::Resources::ResourceStack* stack = StackAt(t.PickupCell);
    if (!stack) {
        AbandonAndRemove(t, true);
        return false;
    }
    // Capacity is shared by all kinds, so units of another kind can block the pickup. The task is
    // put off briefly instead of being removed.
    if (_inv->FreeUnits() <= 0) {
        AbandonWithCooldown(t, kHandsFullCooldownSeconds, true, false);
        return false;
    }
    if (t.HaulRemaining <= 0) return true;
    if (PickUpInto(t, *stack) <= 0) return true;
    t.AssignedWorkCell = t.DropCell;
    _pawn->ClearPath();
    // The way to the drop cell is tested while still at the pickup, so a blocked cell is swapped
    // or the load put down here rather than carried around.
    if (!_pawn->SetPathTo(t.DropCell)) {
        if (TryReassignCargoDropCell(t)) {
            _pawn->ClearPath();
        } else {
            ForceDropCarriedHere(t);
            _jobs->MarkUnreachable(_task, kUnreachableSeconds);
        }
    }
    return false;
}

// The nearest cargo cell (Manhattan from the pawn, first in zone order on ties) that takes one
// unit and can be reached. Candidates are tried nearest first, so the first reachable one wins
// and farther cells cost no path search.
bool PawnWorker::TryReassignCargoDropCell(Jobs::JobTask& t) {
    if (!_zones || !_resourceWorld || !_pawn) return false;
    auto def = _resourceWorld->GetDef(t.HaulType);
    if (!def) return false;
    struct Candidate {
        int distance;
        Engine::CellCoord cell;
    };
    std::vector<Candidate> candidates;
    Engine::CellCoord from = _pawn->Cell();
    for (Engine::CellCoord cell : _zones->CargoCells()) {
        // The current drop cell is skipped because callers come here after it has failed.
        if (cell == t.DropCell || !_resourceWorld->CanAccept(def, 1, cell)) continue;
        candidates.push_back({Engine::ManhattanDistance(cell, from), cell});
    }
    // The stable sort is what keeps zone order among cells at equal distance.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    bool found = false;
    for (const Candidate& c : candidates) {
        _pawn->ClearPath();
        if (!_pawn->SetPathTo(c.cell)) continue;
        t.DropCell = c.cell;
        t.AssignedWorkCell = c.cell;
        found = true;
        break;
    }
    // The path served only as a reachability test. The pawn is left without one whether or not a
    // cell was found, and the delivery step plans the walk anew.
    _pawn->ClearPath();
    // The new cell starts with a fresh count instead of inheriting the failures of the old one.
    if (found) _haul.pathFails = 0;
    return found;
}

}  // namespace Tolvaran::Agents
