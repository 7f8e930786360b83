#pragma once
#include <cstdint>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {

// The powered doors' checks: the door cells as of a grid version, and the time since the last check.
struct DoorPowerState {
    std::vector<Engine::CellCoord> cells;
    std::uint64_t cellsVersion = ~std::uint64_t{0};
    float checkTimer = 0.0f;
};

}  // namespace Tolvaran::Construction
