#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Construction {
class BuildController;
}

namespace Tolvaran::Sim::LifeSupport {

// Cycles a pair of doors, inner and outer, through a sealed interval: both doors close, and
// after `cycleSeconds` of game time the door on the target side opens. The player starts a
// cycle; a request while one runs is dropped.
class AirlockController : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Engine::CellCoord innerDoorCell;
    Engine::CellCoord outerDoorCell;
    float cycleSeconds = 2.0f;

    void CycleToEVA() { StartCycle(true); }
    void CycleToInside() { StartCycle(false); }

    bool IsCycling() const { return _cycling; }
    // The side the cycle in progress (or the last one) opens: true for the outer door.
    bool TowardsEVA() const { return _toEVA; }
    float SecondsLeft() const { return _cycling ? _timer : 0.0f; }

    void Update() override;

    // Restores a cycle in progress (the run-state restore).
    void RestoreCycle(bool cycling, bool toEVA, float secondsLeft);

private:
    void StartCycle(bool toEVA);
    void Complete();
    // Toggles the door only when it is a door and not already in the wanted state; a powered
    // door that cannot draw its power stays sealed, and the airlock does not retry.
    void SetDoorSealed(Engine::CellCoord cell, bool sealed);

    float _timer = 0.0f;
    bool _cycling = false;
    bool _toEVA = false;
};

}  // namespace Tolvaran::Sim::LifeSupport
