#include "Construction/BuildFootprint.h"

namespace Tolvaran::Construction {

namespace {

// A cell of a w x h rectangle after the rectangle turns counter-clockwise by `steps` quarter
// turns inside its own bounds (which then are h x w for odd steps).
Vector2Int TurnInside(Vector2Int cell, int w, int h, int steps) {
    switch (steps) {
        case 1: return {h - 1 - cell.y, cell.x};
        case 2: return {w - 1 - cell.x, h - 1 - cell.y};
        case 3: return {cell.y, w - 1 - cell.x};
        default: return cell;
    }
}

int Steps(Rot4 rot) {
    const int step = static_cast<int>(rot);
    return step >= 0 && step <= 3 ? step : 0;
}

}  // namespace

FootprintRect FootprintBounds(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot) {
    const int w = item.size.x, h = item.size.y;
    if (w <= 0 || h <= 0) return {anchor, 0, 0};
    const int steps = Steps(rot);
    const Vector2Int pivot = TurnInside(item.pivot, w, h, steps);
    const bool swapped = steps % 2 == 1;
    return {{anchor.x - pivot.x, anchor.y - pivot.y, anchor.z}, swapped ? h : w, swapped ? w : h};
}

std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot) {
    const FootprintRect rect = FootprintBounds(anchor, item, rot);
    std::vector<Engine::CellCoord> cells;
    cells.reserve(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
    for (int dy = 0; dy < rect.height; ++dy)
        for (int dx = 0; dx < rect.width; ++dx) cells.push_back({rect.lowest.x + dx, rect.lowest.y + dy, anchor.z});
    return cells;
}

std::vector<Engine::CellCoord> FootprintCells(Engine::CellCoord anchor, const BuildItemSO& item) {
    return FootprintCells(anchor, item, Rot4::R0);
}

}  // namespace Tolvaran::Construction
