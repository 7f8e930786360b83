#include <algorithm>
#include <limits>

#include "Agents/BreathableAirMap.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerText.h"
#include "Jobs/JobManager.h"

// Back to air: a crew member outside breathable air whose suit would not last the walk back
// (with room to spare) drops what it is doing and walks to the nearest breathable cell, and
// goes out again only with a full suit. Tasks outside air are taken only when the
// suit covers the way there and back and a few seconds of work (long work takes several trips).

namespace Tolvaran::Agents {

namespace {

// The walk back is counted half again (a detour, a door in the way) and a few seconds more
// are kept in hand, about a twentieth of a full suit at the standard drain.
constexpr float kWayBackSafety = 1.5f;
constexpr float kSuitMarginSeconds = 4.0f;
// How often a crew member without a way back looks for one again.
constexpr float kReplanSeconds = 1.0f;
// A task outside is worth the walk when the suit leaves this much work time out there; longer
// work is done over several trips (the work done stays done).
constexpr float kWorthwhileWorkSeconds = 5.0f;

}  // namespace

// Without an oxygen model every cell is breathable and suits never matter; on a ship without
// breathable air anywhere (a new ship, one vented whole) there is no going back, so the crew
// work on as their suits allow.
bool PawnWorker::TracksAir() {
    return _airMap && _oxygenSim && _suitDrainPerSecond > 0.0f && _airMap->HasAnyAir();
}

float PawnWorker::SuitSecondsLeft() const {
    if (_suitDrainPerSecond <= 0.0f) return std::numeric_limits<float>::infinity();
    return std::max(_crew->SuitOxygen, 0.0f) / _suitDrainPerSecond;
}

float PawnWorker::SecondsToWalk(int steps) const {
    return static_cast<float>(steps) / std::max(_pawn->moveSpeed, 0.01f);
}

bool PawnWorker::MustHeadBackToAir() {
    const int steps = _airMap->StepsToAir(_pawn->Cell());
    // Without a way back the suit still decides when to stop working and wait nearest to air.
    const float wayBack = steps == BreathableAirMap::kNoAir ? 0.0f : SecondsToWalk(steps);
    return SuitSecondsLeft() < wayBack * kWayBackSafety + kSuitMarginSeconds;
}

bool PawnWorker::KeepBreathing(float now) {
    if (!TracksAir()) return false;
    if (IsBreathableCell(_pawn->Cell())) {
        if (_air.returning) _pawn->ClearPath();
        _air.returning = false;
        _air.cutOff = false;
        return false;
    }
    if (!_air.returning) {
        if (!MustHeadBackToAir()) return false;
        StartBackToAir();
    }
    WalkBackToAir(now);
    return true;
}

void PawnWorker::StartBackToAir() {
    if (_task) ReleaseAndDropHeld();
    _pawn->ClearPath();
    _pawn->AllowWander = false;
    _air.returning = true;
    _air.nextPlanAt = 0.0f;
    Say("Back to air", WorkerText::BreakColor);
}

// Walks the way back; a crew member whose way is shut (a closed door, a wall finished behind
// it) waits at the cell of its own area nearest to air and looks again every second.
void PawnWorker::WalkBackToAir(float now) {
    _pawn->AllowWander = false;
    if (_pawn->IsMoving()) return;
    if (!_pawn->HasPath() && now >= _air.nextPlanAt) {
        _air.nextPlanAt = now + kReplanSeconds;
        const Engine::CellCoord from = _pawn->Cell();
        Engine::CellCoord target;
        bool found = _airMap->NearestAirCell(from, target) && _pawn->SetPathTo(target);
        // Zones may bar the nearest way; any breathable cell the crew member may walk to will do.
        if (!found && _airMap->StepsToAir(from) != BreathableAirMap::kNoAir)
            found = TryFindNearestReachableBreathableTile(from, 30, target) && _pawn->SetPathTo(target);
        _air.cutOff = !found;
        if (!found) {
            Engine::CellCoord wait;
            if (_airMap->WaitingCellNearestAir(from, wait) && wait != from) _pawn->SetPathTo(wait);
        }
    }
    if (_pawn->HasPath() && !_pawn->IsMoving()) _pawn->StepAlongPath();
}

// How far out a task takes the worker: a haul goes to its stack and to its drop cell; other
// work is done from the nearest of its work cells.
int PawnWorker::StepsToAirFromTask(const Jobs::JobTask& t) {
    if (t.Type == Jobs::TaskType::HaulResource || t.Type == Jobs::TaskType::HaulToCargoZone) {
        const Engine::CellCoord drop = t.DropCell.IsNone() ? t.Cell : t.DropCell;
        return std::max(_airMap->StepsToAir(t.PickupCell), _airMap->StepsToAir(drop));
    }
    if (!t.HasWorkCells()) return _airMap->StepsToAir(t.Cell);
    int nearest = BreathableAirMap::kNoAir;
    for (Engine::CellCoord cell : *t.WorkCells) nearest = std::min(nearest, _airMap->StepsToAir(cell));
    return nearest;
}

bool PawnWorker::SuitCovers(const Jobs::JobTask& t) {
    if (!TracksAir() || !_pawn || !_crew) return true;
    const int outThere = StepsToAirFromTask(t);
    if (outThere == 0) return true;
    if (outThere == BreathableAirMap::kNoAir) return false;
    // From air, crew go out only with a full suit (it fills in a few seconds).
    const bool inAir = IsBreathableCell(_pawn->Cell());
    if (inAir && _crew->SuitOxygen < 1.0f) return false;
    const int fromHere = inAir ? 0 : _airMap->StepsToAir(_pawn->Cell());
    if (fromHere == BreathableAirMap::kNoAir) return false;
    const float work = std::min(std::max(t.WorkLeft, 0.0f) / std::max(workSpeed, 0.1f), kWorthwhileWorkSeconds);
    const float outside = SecondsToWalk(fromHere + 2 * outThere) * kWayBackSafety + work;
    return SuitSecondsLeft() >= outside + 2.0f * kSuitMarginSeconds;
}

}  // namespace Tolvaran::Agents
