#pragma once
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Engine {

// What a drag over the map covers: the cells the pointer crossed in order (a line), the whole
// rectangle between the press and the pointer, or only that rectangle's border.
enum class DragShape { Line, Rectangle, Outline };

// A drag from press to release: the cells it covers so far, without repeats. A line keeps
// the order the pointer crossed them in; a rectangle and its outline are listed row by row
// from the lowest y, x ascending.
class CellDrag {
public:
    void Begin(CellCoord cell, DragShape shape);
    // The pointer is over `cell` now: a line adds every cell crossed since the last one.
    void MoveTo(CellCoord cell);
    void SetShape(DragShape shape) { _shape = shape; }
    void End() { _open = false; }

    bool IsOpen() const { return _open; }
    DragShape Shape() const { return _shape; }
    CellCoord Start() const { return _start; }
    CellCoord Current() const { return _current; }
    std::vector<CellCoord> Cells() const;

private:
    bool _open = false;
    DragShape _shape = DragShape::Line;
    CellCoord _start = CellCoord::None();
    CellCoord _current = CellCoord::None();
    std::vector<CellCoord> _path;  // the line's cells in the order they were crossed
};

// Every cell of the rectangle with corners `a` and `b`, row by row from the lowest y.
std::vector<CellCoord> CellsInRect(CellCoord a, CellCoord b);
// The border cells of that rectangle, in the same order.
std::vector<CellCoord> CellsOnRectOutline(CellCoord a, CellCoord b);

}  // namespace Tolvaran::Engine
