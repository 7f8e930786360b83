/*
 * Tracks a drag by its start cell, its current cell and the list of cells crossed. The crossed
 * cells are recorded for every shape, so the shape can change mid-drag, and rectangles are worked
 * out from the two corners when Cells is asked. Begin must come first, as MoveTo ignores a closed
 * drag; after End, Cells still gives the last result.
 */
#include "Engine/CellDrag.h"

#include <algorithm>

#include "Engine/CellLine.h"

namespace Tolvaran::Engine {

void CellDrag::Begin(CellCoord cell, DragShape shape) {
    _open = true;
    _shape = shape;
    _start = _current = cell;
    _path = {cell};
}

void CellDrag::MoveTo(CellCoord cell) {
    if (!_open || cell.IsNone() || cell == _current) return;
    // Every cell crossed since the last frame joins the line, so a quick drag leaves no gaps;
    // a cell crossed twice is kept where it was first crossed.
    for (CellCoord c : CellsOnLine(_current, cell))
        if (std::find(_path.begin(), _path.end(), c) == _path.end()) _path.push_back(c);
    _current = cell;
}

std::vector<CellCoord> CellDrag::Cells() const {
    // No drag has begun yet, so there are no corners to span.
    if (_start.IsNone()) return {};
    switch (_shape) {
        case DragShape::Rectangle: return CellsInRect(_start, _current);
        case DragShape::Outline: return CellsOnRectOutline(_start, _current);
        case DragShape::Line: break;
    }
    return _path;
}

std::vector<CellCoord> CellsInRect(CellCoord a, CellCoord b) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    std::vector<CellCoord> cells;
    cells.reserve(static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cells.push_back({x, y, a.z});
    return cells;
}

std::vector<CellCoord> CellsOnRectOutline(CellCoord a, CellCoord b) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    std::vector<CellCoord> cells = CellsInRect(a, b);
    // Drops the inner cells from the full rectangle, which keeps its row order. Corners (0, 0) and
    // (2, 2) lose only (1, 1); a rectangle one or two cells wide loses nothing.
    std::erase_if(cells, [&](CellCoord c) { return c.x != x0 && c.x != x1 && c.y != y0 && c.y != y1; });
    return cells;
}

}  // namespace Tolvaran::Engine
