#include "Grid/ShipEnclosureChecker.h"

#include <vector>

#include "Grid/CellTraits.h"

namespace Tolvaran::Grid {

// A fill from the rim through every cell that does not stop air, on the grid's trait bytes:
// the order cells are met in does not matter, only whether a floor is among them.
bool ShipEnclosureChecker::IsFullyEnclosed(const GridData& grid) {
    const int width = grid.Size().x;
    const int height = grid.Size().y;
    if (width <= 0 || height <= 0) return true;
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(width) * height, 0);
    std::vector<int> queue;
    auto enter = [&](int index) {
        if (reached[index] || (grid.TraitsAt(index) & CellTraits::kSealing)) return;
        reached[index] = 1;
        queue.push_back(index);
    };
    for (int column = 0; column < width; ++column) {
        enter(column);
        enter((height - 1) * width + column);
    }
    for (int row = 0; row < height; ++row) {
        enter(row * width);
        enter(row * width + width - 1);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int index = queue[head];
        if (grid.TraitsAt(index) & CellTraits::kFloor) return false;
        const int column = index % width;
        if (column + 1 < width) enter(index + 1);
        if (column > 0) enter(index - 1);
        if (index + width < width * height) enter(index + width);
        if (index >= width) enter(index - width);
    }
    return true;
}

}  // namespace Tolvaran::Grid
