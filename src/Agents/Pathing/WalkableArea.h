#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Agents/Pathing/GridIndexer.h"
#include "Agents/Pathing/RegionLabels.h"
#include "Engine/CellCoord.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents::Pathing {

using Engine::CellCoord;

// The cells one kind of walker can enter, with their connected regions: walkable cells of the
// ship grid minus a fixed list of barred cells (the restricted cells a crew member may not
// enter; none for unrestricted walkers).
//
// Cells are held in a padded array, the grid with a border of closed cells around it, so a
// search needs no bounds tests: cell (column, row) is at (row + 1) * PaddedWidth() + column + 1.
// Sync follows the grid's record of walkability changes, so after a wall is built or a door
// closed only that cell and the regions it touches are updated.
class WalkableArea {
public:
    // `barred` is sorted in row order without repeats; cells outside the grid are ignored.
    explicit WalkableArea(std::vector<CellCoord> barred = {}) : _barred(std::move(barred)) {}

    const std::vector<CellCoord>& Barred() const { return _barred; }

    // Brings the area in step with `grid`: nothing to do when the grid has not changed, the
    // changed cells when it has, everything for another grid.
    void Sync(const Grid::GridData& grid);

    const GridIndexer& Shape() const { return _shape; }
    int PaddedWidth() const { return _shape.Width() + 2; }
    int PaddedIndex(int column, int row) const { return (row + 1) * PaddedWidth() + column + 1; }
    const std::uint8_t* Open() const { return _open.data(); }
    bool IsOpen(int paddedIndex) const { return _open[paddedIndex] != 0; }
    int RegionOf(int paddedIndex) { return _regions.RegionOf(paddedIndex); }

private:
    void Rebuild(const Grid::GridData& grid);
    // The cell at grid index `index` may have changed its walkability.
    void Update(const Grid::GridData& grid, int index);
    int PaddedFromGridIndex(int index) const {
        return PaddedIndex(index % _shape.Width(), index / _shape.Width());
    }

    std::vector<CellCoord> _barred;
    std::vector<std::uint8_t> _barredMask;  // padded
    std::vector<std::uint8_t> _open;        // padded: walkable and not barred
    RegionLabels _regions;
    GridIndexer _shape;
    bool _built = false;
    std::uint64_t _gridInstance = 0;
    std::uint64_t _changesSeen = 0;
};

}  // namespace Tolvaran::Agents::Pathing
