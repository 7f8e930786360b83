#pragma once

namespace Tolvaran::Grid {

// Sides of a cell as bits: N is the neighbour at y + 1, E at x + 1, S at y - 1, W at x - 1.
// A port mask turns N -> E -> S -> W per quarter turn.
enum DirMask4 : int { None = 0, N = 1, E = 2, S = 4, W = 8, All = 15 };

}  // namespace Tolvaran::Grid
