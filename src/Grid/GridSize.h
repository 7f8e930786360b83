#pragma once

namespace Tolvaran::Grid {

// Width (x) and height (y) of a grid in cells.
struct GridSize {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridSize&) const = default;
};

// The side of the largest map the new-game setup offers (120 x 120); nothing placed on a ship
// grid can be larger than that.
inline constexpr int kLargestGridSide = 120;

}  // namespace Tolvaran::Grid
