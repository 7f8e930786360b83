#pragma once
#include <functional>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Sim::LifeSupport {

// The ship utilities as life support uses them, one callable per operation. An empty callable
// is an absent system: its part of an operation is skipped (power and water then count as
// supplied, as they do for a consumer that needs none).
struct LifeSupportUtilities {
    // Draws `amount` from the power network within `radius` cells of `cell`.
    std::function<bool(Engine::CellCoord cell, float amount, int radius)> tryConsumePowerNear;
    // Delivers `amount` of clean water from the network within `radius` cells.
    std::function<bool(Engine::CellCoord cell, float amount, int radius)> tryConsumeWaterNear;
    // Stores up to `amount` of waste water in the network within `radius`; returns what was stored.
    std::function<float(Engine::CellCoord cell, float amount, int radius)> addWasteNear;
};

// Who breathes the ship's air: one room id per living crew member on board (-1 for one
// standing outside every room). The crew roster answers through an adapter.
class ICrewBreathing {
public:
    virtual ~ICrewBreathing() = default;
    virtual void CollectBreathingRooms(std::vector<int>& roomIds) const = 0;
};

}  // namespace Tolvaran::Sim::LifeSupport
