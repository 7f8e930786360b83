#pragma once
#include <array>

#include "Grid/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/GridData.h"

namespace Tolvaran::Grid {

// Answers whether the hull is sealed: no floor cell can be reached from the grid's rim
// without passing a wall, an air-tight door or a closed door.
class ShipEnclosureChecker {
public:
    // True when no floor is open to the rim; a ship without floor counts as sealed.
    static bool IsFullyEnclosed(const GridData& grid);

private:
    static constexpr std::array<CellCoord, 4> Neighbours{
        CellCoord{1, 0, 0}, CellCoord{-1, 0, 0}, CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};

    static bool IsTraversalBlocked(const CellData& cd) {
        return cd.Type == CellType::Wall || cd.DoorAirTight ||
               (cd.Object == ObjectType::Door && cd.DoorSealed);
    }
};

}  // namespace Tolvaran::Grid
