#pragma once
#include <cstddef>

#include "Grid/CellCoord.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Grid {

// Size, origin and dense cell indices of a grid's z = 0 plane (index = row * width + column).
// The ship grid and the utility layer share it, so both agree on bounds and order.
class DenseGridShape {
public:
    DenseGridShape(GridSize size, CellCoord origin)
        : _size{size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0}, _origin{origin.x, origin.y, 0} {}

    GridSize Size() const { return _size; }
    CellCoord Origin() const { return _origin; }
    std::size_t CellCount() const { return static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y); }

    // z is not tested. 64-bit differences so far-away cells (CellCoord::None()) cannot overflow.
    bool IsInsideBounds(CellCoord cell) const {
        const long long dx = static_cast<long long>(cell.x) - _origin.x;
        const long long dy = static_cast<long long>(cell.y) - _origin.y;
        return dx >= 0 && dx < _size.x && dy >= 0 && dy < _size.y;
    }
    // False outside the grid or off the z = 0 plane.
    bool TryIndex(CellCoord cell, int& index) const {
        if (cell.z != 0 || !IsInsideBounds(cell)) return false;
        index = (cell.y - _origin.y) * _size.x + (cell.x - _origin.x);
        return true;
    }
    CellCoord CellAt(std::size_t index) const {
        const int i = static_cast<int>(index);
        return {_origin.x + i % _size.x, _origin.y + i / _size.x, 0};
    }

private:
    GridSize _size;
    CellCoord _origin;
};

}  // namespace Tolvaran::Grid
