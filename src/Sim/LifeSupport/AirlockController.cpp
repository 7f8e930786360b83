/*
 * Runs the airlock as a timed sequence: StartCycle seals both doors and sets the timer, Update
 * counts it down, and Complete opens the door on the target side. Door changes go through the
 * build controller, which is also notified once after each of the two steps.
 */
#include "Sim/LifeSupport/AirlockController.h"

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"

namespace Tolvaran::Sim::LifeSupport {

void AirlockController::StartCycle(bool toEVA) {
    if (_cycling) return;
    _toEVA = toEVA;
    SetDoorSealed(innerDoorCell, true);
    SetDoorSealed(outerDoorCell, true);
    _cycling = true;
    _timer = cycleSeconds;
    if (build) build->NotifyGridChanged();
}

void AirlockController::Update() {
    if (!_cycling) return;
    _timer -= GetHost().time.deltaTime;  // game time: a paused game holds the cycle
    if (_timer > 0.0f) return;
    _cycling = false;
    Complete();
}

void AirlockController::Complete() {
    // The opposite door is sealed again before the target opens, as it may have been toggled
    // during the cycle.
    if (_toEVA) {
        SetDoorSealed(innerDoorCell, true);
        SetDoorSealed(outerDoorCell, false);
    } else {
        SetDoorSealed(outerDoorCell, true);
        SetDoorSealed(innerDoorCell, false);
    }
    if (build) build->NotifyGridChanged();
}

// Sets the cycle's state without touching the doors.
void AirlockController::RestoreCycle(bool cycling, bool toEVA, float secondsLeft) {
    _cycling = cycling;
    _toEVA = toEVA;
    _timer = cycling ? secondsLeft : 0.0f;
}

void AirlockController::SetDoorSealed(Engine::CellCoord cell, bool sealed) {
    if (!build || !build->Grid() || !build->Grid()->IsInsideBounds(cell)) return;
    const Grid::CellData& cd = build->Grid()->PeekCell(cell);
    if (cd.Object != Grid::ObjectType::Door || cd.DoorSealed == sealed) return;
    build->ToggleDoorAt(cell);
}

}  // namespace Tolvaran::Sim::LifeSupport
