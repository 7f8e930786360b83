#pragma once
#include <array>

#include "Grid/CellCoord.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Grid {

// Finds the rooms of the ship grid by flood fill, rewrites every cell's room id, carries the
// previous layout's oxygen over cell by cell and counts each room's leak edges.
//
// The fills run on the grid's per-cell trait bytes and dense per-cell arrays, not on the cell
// records, and only room ids that change are written back, so a rebuild of an unchanged ship
// touches no record at all.
class RoomDetector {
public:
    // The order every fill visits neighbours in, which decides room ids and oxygen sums.
    static constexpr std::array<CellCoord, 4> Neighbours{
        CellCoord{1, 0, 0}, CellCoord{-1, 0, 0}, CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};

    // Rebuilds every room. `oldRooms` may be null (first build). Every cell's RoomId becomes -1
    // or the id of its new room; ids are 0, 1, 2, ... in row-order seed order. Walls, air-tight
    // doors and closed doors stop air and the fills (CellTraits::kSealing).
    static RoomMap RebuildRooms(GridData& grid, const RoomMap* oldRooms);
};

}  // namespace Tolvaran::Grid
