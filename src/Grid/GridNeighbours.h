#pragma once
#include <array>

#include "Grid/CellCoord.h"

namespace Tolvaran::Grid {

// Orthogonal neighbours in the order path search and stand-cell search visit them.
inline constexpr std::array<CellCoord, 4> kOrthogonalNeighbours{
    CellCoord{1, 0, 0}, CellCoord{-1, 0, 0}, CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};

// The orthogonal four followed by the diagonals, as work-cell choice visits them.
inline constexpr std::array<CellCoord, 8> kEightNeighbours{
    CellCoord{1, 0, 0},  CellCoord{-1, 0, 0}, CellCoord{0, 1, 0},   CellCoord{0, -1, 0},
    CellCoord{1, 1, 0},  CellCoord{1, -1, 0}, CellCoord{-1, 1, 0},  CellCoord{-1, -1, 0}};

}  // namespace Tolvaran::Grid
