#pragma once
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Engine {

// The cells from `from` to `to` (both included, in that order) on the straight line between
// their centres, each one a side-neighbour of the one before: a fast drag that moved several
// cells in one frame still paints a closed wall, with no diagonal gaps air could pass.
std::vector<CellCoord> CellsOnLine(CellCoord from, CellCoord to);

}  // namespace Tolvaran::Engine
