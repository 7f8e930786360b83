#pragma once
#include <vector>

#include "Grid/CellCoord.h"

namespace Tolvaran::Sim::Utilities {

// One per-cell (or per-network key) number of a utility system's saved state.
struct SavedScalarCell {
    Grid::CellCoord cell;
    float value = 0.0f;
    bool operator==(const SavedScalarCell&) const = default;
};

// One per-cell yes/no of a utility system's saved state.
struct SavedBoolCell {
    Grid::CellCoord cell;
    bool value = false;
    bool operator==(const SavedBoolCell&) const = default;
};

}  // namespace Tolvaran::Sim::Utilities
