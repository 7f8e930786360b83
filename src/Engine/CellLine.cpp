#include "Engine/CellLine.h"

#include <cstdlib>

namespace Tolvaran::Engine {

std::vector<CellCoord> CellsOnLine(CellCoord from, CellCoord to) {
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
    std::vector<CellCoord> cells;
    cells.reserve(static_cast<std::size_t>(dx + dy + 1));
    CellCoord c = from;
    cells.push_back(c);
    // Walk one side step at a time, taking the step whose axis lags behind the line more
    // (compared in whole numbers: (ix + 0.5) / dx against (iy + 0.5) / dy).
    for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
        if ((1 + 2 * ix) * dy < (1 + 2 * iy) * dx) {
            c.x += sx;
            ++ix;
        } else {
            c.y += sy;
            ++iy;
        }
        cells.push_back(c);
    }
    return cells;
}

}  // namespace Tolvaran::Engine
