#pragma once
#include <cstddef>
#include <iterator>

#include "Grid/CellCoord.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Grid {

// Every cell of a width x height block at an origin: rows from the lowest y upward, x ascending
// within a row, z 0. A lightweight value: iterating allocates nothing.
class RowOrderCells {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CellCoord;
        using difference_type = std::ptrdiff_t;
        using pointer = const CellCoord*;
        using reference = CellCoord;

        Iterator() = default;
        Iterator(CellCoord at, int minX, int maxX) : _at(at), _minX(minX), _maxX(maxX) {}

        CellCoord operator*() const { return _at; }
        Iterator& operator++() {
            if (_at.x == _maxX) {
                _at.x = _minX;
                ++_at.y;
            } else {
                ++_at.x;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& o) const { return _at == o._at; }

    private:
        CellCoord _at;
        int _minX = 0;
        int _maxX = 0;
    };

    RowOrderCells(CellCoord origin, GridSize size) : _origin(origin), _size(size) {}

    Iterator begin() const {
        return Count() == 0 ? end() : Iterator({_origin.x, _origin.y, 0}, _origin.x, MaxX());
    }
    // One row past the top, at the row's first x.
    Iterator end() const {
        const int rows = Count() == 0 ? 0 : _size.y;
        return Iterator({_origin.x, _origin.y + rows, 0}, _origin.x, MaxX());
    }
    long long Count() const {
        return (_size.x > 0 && _size.y > 0) ? static_cast<long long>(_size.x) * _size.y : 0;
    }

private:
    int MaxX() const { return _origin.x + (_size.x > 0 ? _size.x : 1) - 1; }

    CellCoord _origin;
    GridSize _size;
};

// The rim of a grid: for x from minX to maxX, (x, minY) then (x, maxY); then for y from
// minY + 1 to maxY - 1, (minX, y) then (maxX, y). A grid one row high yields each cell twice,
// and one column wide likewise for its side cells. Iterating allocates nothing.
class BoundaryCellRange {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CellCoord;
        using difference_type = std::ptrdiff_t;
        using pointer = const CellCoord*;
        using reference = CellCoord;

        Iterator() = default;
        Iterator(CellCoord origin, GridSize size, long long index)
            : _origin(origin), _size(size), _index(index) {}

        CellCoord operator*() const {
            const int minX = _origin.x;
            const int minY = _origin.y;
            const int maxX = _origin.x + _size.x - 1;
            const int maxY = _origin.y + _size.y - 1;
            const long long rowPart = 2LL * _size.x;
            if (_index < rowPart) {
                const int x = minX + static_cast<int>(_index / 2);
                return {x, (_index % 2 == 0) ? minY : maxY, 0};
            }
            const long long side = _index - rowPart;
            const int y = minY + 1 + static_cast<int>(side / 2);
            return {(side % 2 == 0) ? minX : maxX, y, 0};
        }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& o) const { return _index == o._index; }

    private:
        CellCoord _origin;
        GridSize _size;
        long long _index = 0;
    };

    BoundaryCellRange(CellCoord origin, GridSize size) : _origin(origin), _size(size) {}

    Iterator begin() const { return {_origin, _size, 0}; }
    Iterator end() const { return {_origin, _size, Count()}; }
    // A grid without cells has no rim.
    long long Count() const {
        if (_size.x <= 0 || _size.y <= 0) return 0;
        const long long sides = _size.y > 2 ? 2LL * (_size.y - 2) : 0;
        return 2LL * _size.x + sides;
    }

private:
    CellCoord _origin;
    GridSize _size;
};

}  // namespace Tolvaran::Grid
