#pragma once
#include <cstdint>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Zones {

// One zoned cell as the save file keeps it: bit n of the mask is zone type n.
struct SavedZoneCell {
    Engine::CellCoord cell;
    std::int32_t mask = 0;
    std::vector<std::int32_t> restrictedAllowedCrewIds;  // empty when nobody is allowed
};

// The zones' part of the save file.
struct SavedZones {
    std::vector<SavedZoneCell> cells;
};

}  // namespace Tolvaran::Zones
