#pragma once
#include <cstdint>

#include "Engine/CellCoord.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents::Pathing {

// Dense indices for the cells of a grid's z = 0 plane, in the grid's row order
// (index = row * width + column). Coordinates are checked in 64 bits, so cells far outside the
// grid (CellCoord::None() and its neighbours) never overflow.
class GridIndexer {
public:
    GridIndexer() = default;
    explicit GridIndexer(const Grid::GridData& grid)
        : _width(grid.Size().x), _height(grid.Size().y), _originX(grid.OriginCell().x), _originY(grid.OriginCell().y) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    int CellCount() const { return _width * _height; }
    bool SameShape(const GridIndexer& o) const {
        return _width == o._width && _height == o._height && _originX == o._originX && _originY == o._originY;
    }

    // False outside the grid or off the z = 0 plane.
    bool TryIndex(std::int64_t x, std::int64_t y, int z, int& index) const {
        const std::int64_t column = x - _originX;
        const std::int64_t row = y - _originY;
        if (z != 0 || column < 0 || column >= _width || row < 0 || row >= _height) return false;
        index = static_cast<int>(row * _width + column);
        return true;
    }
    bool TryIndex(Engine::CellCoord cell, int& index) const { return TryIndex(cell.x, cell.y, cell.z, index); }
    // The neighbour of `cell` at `offset`, if it is on the grid.
    bool TryNeighbourIndex(Engine::CellCoord cell, Engine::CellCoord offset, int& index) const {
        return TryIndex(static_cast<std::int64_t>(cell.x) + offset.x, static_cast<std::int64_t>(cell.y) + offset.y,
                        cell.z + offset.z, index);
    }

    Engine::CellCoord CellAt(int index) const { return CellAt(index % _width, index / _width); }
    Engine::CellCoord CellAt(int column, int row) const { return {_originX + column, _originY + row, 0}; }

private:
    int _width = 0;
    int _height = 0;
    int _originX = 0;
    int _originY = 0;
};

}  // namespace Tolvaran::Agents::Pathing
