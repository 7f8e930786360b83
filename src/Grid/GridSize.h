#pragma once

namespace Tolvaran::Grid {

// Width (x) and height (y) of a grid in cells.
struct GridSize {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridSize&) const = default;
};

}  // namespace Tolvaran::Grid
