#pragma once
#include <vector>

#include "Build/BuildItemSO.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Build {

// The cells an item covers when anchored at a cell: the lowest corner is anchor - pivot, then
// size.x * size.y cells row by row from the lowest y, x ascending, all at the anchor's z.
// Rotation does not change the footprint.
std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item);

}  // namespace Tolvaran::Build
