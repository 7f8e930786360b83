#pragma once
#include <cstdint>
#include <vector>

#include "Agents/Pathing/GridIndexer.h"
#include "Agents/Pathing/OpenBuckets.h"
#include "Agents/Pathing/Pathfinder.h"

namespace Tolvaran::Agents::Pathing {

// The A* search itself, on dense per-cell arrays that are kept between searches. A generation
// stamp marks what belongs to the current search, so nothing is cleared per search.
//
// A cell whose G improves is pushed again and its older entry stays in the open list; the newer
// entry has the smaller F and is popped first, which closes the cell, so the older one is
// skipped when it comes up (expanding it could not improve any neighbour either).
class PathSearch {
public:
    // The caller has handled start == goal and a goal outside the grid.
    bool Run(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CellFilter& extraWalkable,
             std::vector<CellCoord>& path);

private:
    static constexpr int kStartParent = -1;

    void Begin(const GridIndexer& indexer);
    void Expand(const Grid::GridData& grid, const GridIndexer& indexer, CellCoord cell, int parent, int g,
                CellCoord goal, const CellFilter& extraWalkable);
    void Reconstruct(const GridIndexer& indexer, CellCoord start, int goalIndex, std::vector<CellCoord>& path) const;

    std::vector<std::uint32_t> _seen;    // == _generation: the cell has a node this search
    std::vector<std::uint32_t> _closed;  // == _generation: the cell has been expanded
    std::vector<int> _g;
    std::vector<int> _parent;  // index of the cell it was reached from, kStartParent for the start
    std::uint32_t _generation = 0;
    OpenBuckets _open;
};

}  // namespace Tolvaran::Agents::Pathing
