#pragma once

namespace Tolvaran::Grid {

// Sides of a cell as bits: N is the neighbour at y + 1, E at x + 1, S at y - 1, W at x - 1.
// A port mask turns N -> E -> S -> W per quarter turn. Masks are plain ints so they combine.
struct DirMask4 {
    static constexpr int None = 0;
    static constexpr int N = 1;
    static constexpr int E = 2;
    static constexpr int S = 4;
    static constexpr int W = 8;
    static constexpr int All = 15;
};

}  // namespace Tolvaran::Grid
