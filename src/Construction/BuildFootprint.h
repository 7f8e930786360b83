#pragma once
#include <vector>

#include "Construction/BuildEnums.h"
#include "Construction/BuildItemSO.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {

// The rectangle an item covers: its lowest corner and its size in cells, at the anchor's z.
struct FootprintRect {
    Engine::CellCoord lowest;
    int width = 0;
    int height = 0;
};

// The item's rectangle anchored at a cell and turned as placed. Unturned, the lowest corner is
// anchor - pivot and the rectangle is size.x by size.y. Each quarter turn turns the item
// counter-clockwise, as its picture is turned, about the anchor: the rectangle's width and
// height swap, and the anchor stays on the same cell of the item.
FootprintRect FootprintBounds(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot);

// The cells of that rectangle row by row from the lowest y, x ascending.
std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot);
// Unturned.
std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item);

}  // namespace Tolvaran::Construction
