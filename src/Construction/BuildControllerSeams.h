#pragma once
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {

// What construction asks of the collaborators that arrive later in the game scene. Each one is
// optional: an absent collaborator's part of an operation is skipped.

// Where a crew member on the ship stands and where it is walking to.
struct BuildCrewPosition {
    Engine::CellCoord cell;
    Engine::CellCoord targetCell;
};

// The crew roster: construction asks where the crew stands, to know which blueprints the crew
// can reach and never to close a wall over a crew member.
class IBuildCrew {
public:
    virtual ~IBuildCrew() = default;
    // The living crew members whose pawns are on the ship and active, in roster order.
    virtual std::vector<BuildCrewPosition> ActiveCrewPositions() const = 0;
};

// The power networks: powered doors draw from them and fuel hauls end in their generators.
class IBuildPowerSystem {
public:
    virtual ~IBuildPowerSystem() = default;
    // Draws `amount` from the network within `radius` cells of `cell`.
    virtual bool TryConsumePowerNear(Engine::CellCoord cell, float amount, int radius) = 0;
    // Whether that draw would succeed, without drawing.
    virtual bool CanConsumePowerNear(Engine::CellCoord cell, float amount, int radius) = 0;
    // Offers fuel to the device at `cell`; `accepted` is how many units it took.
    virtual bool TryDeliverFuelToDevice(Engine::CellCoord cell, int amount, int& accepted) = 0;
};

}  // namespace Tolvaran::Construction
