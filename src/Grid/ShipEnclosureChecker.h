#pragma once
#include "Grid/CellCoord.h"
#include "Grid/GridData.h"

namespace Tolvaran::Grid {

// Answers whether the hull is sealed: no floor cell can be reached from the grid's rim
// without passing a wall, an air-tight door or a closed door.
class ShipEnclosureChecker {
public:
    // True when no floor is open to the rim; a ship without floor counts as sealed. Reads only
    // the grid's trait bytes.
    static bool IsFullyEnclosed(const GridData& grid);
};

}  // namespace Tolvaran::Grid
