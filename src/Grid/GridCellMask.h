#pragma once
#include <cstdint>
#include <vector>

#include "Grid/CellCoord.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Grid {

// A dense yes/no flag per cell of a grid's z = 0 plane: a visited set or membership set for
// flood fills, read and written by a bounds check and an index. Cells outside read as false
// and are never set.
class GridCellMask {
public:
    GridCellMask() = default;
    GridCellMask(GridSize size, CellCoord origin) { Reset(size, origin); }

    // Empties the mask and fits it to a grid, keeping its storage when the size is unchanged.
    void Reset(GridSize size, CellCoord origin) {
        _size = {size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0};
        _origin = origin;
        _bits.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y), 0);
        _count = 0;
    }

    bool Contains(CellCoord c) const {
        int index = 0;
        return TryIndex(c, index) && _bits[index];
    }
    // Sets the flag; false when the cell is outside or was already set.
    bool Insert(CellCoord c) {
        int index = 0;
        if (!TryIndex(c, index) || _bits[index]) return false;
        _bits[index] = 1;
        ++_count;
        return true;
    }
    void Clear() {
        _bits.assign(_bits.size(), 0);
        _count = 0;
    }
    int Count() const { return _count; }

private:
    bool TryIndex(CellCoord c, int& index) const {
        if (c.z != 0) return false;
        const long long dx = static_cast<long long>(c.x) - _origin.x;
        const long long dy = static_cast<long long>(c.y) - _origin.y;
        if (dx < 0 || dx >= _size.x || dy < 0 || dy >= _size.y) return false;
        index = static_cast<int>(dy * _size.x + dx);
        return true;
    }

    GridSize _size{};
    CellCoord _origin{};
    std::vector<std::uint8_t> _bits;
    int _count = 0;
};

}  // namespace Tolvaran::Grid
