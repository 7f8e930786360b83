/*
 * Expands an item's size and pivot into grid cells around an anchor.
 */
#include "Build/BuildFootprint.h"

namespace Tolvaran::Build {

std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item) {
    std::vector<Engine::CellCoord> cells;
    // Stops a negative side from becoming a huge size_t in the reserve below.
    if (item.size.x <= 0 || item.size.y <= 0) return cells;
    cells.reserve(static_cast<size_t>(item.size.x) * static_cast<size_t>(item.size.y));
    // Anchor x 5 with pivot 1 starts at 4.
    int x0 = anchor.x - item.pivot.x;
    int y0 = anchor.y - item.pivot.y;
    for (int dy = 0; dy < item.size.y; ++dy)
        for (int dx = 0; dx < item.size.x; ++dx) cells.push_back({x0 + dx, y0 + dy, anchor.z});
    return cells;
}

}  // namespace Tolvaran::Build
