#pragma once
#include <cstdint>
#include <vector>

#include "Agents/Pathing/GridIndexer.h"
#include "Agents/Pathing/OpenBuckets.h"
#include "Agents/Pathing/Pathfinder.h"

namespace Tolvaran::Agents::Pathing {

// The A* search itself, on a dense per-cell array that is kept between searches. A generation
// stamp marks which cell states belong to the current search, so nothing is cleared per search.
//
// A cell whose G improves is pushed again and its older entry stays in the open list; the newer
// entry has the smaller F and is popped first, which closes the cell, so the older one is
// skipped when it comes up (expanding it could not improve any neighbour either).
class PathSearch {
public:
    // The caller has handled start == goal and a goal outside the grid.
    bool Run(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CellFilter& extraWalkable,
             std::vector<CellCoord>& path);
    // Whether the last search met a walkable cell that the filter refused.
    bool FilterRefusedCells() const { return _filterRefused; }

private:
    static constexpr int kStartParent = -1;
    enum Flags : std::uint8_t { kKnown = 1, kEnterable = 2, kSeen = 4, kClosed = 8 };

    struct CellState {
        std::uint32_t stamp = 0;  // == _generation: the rest belongs to this search
        std::uint8_t flags = 0;
        int g = 0;
        int parent = kStartParent;  // index of the cell it was reached from
    };

    // What one search needs at hand.
    struct Query {
        const Grid::GridData& grid;
        const CellFilter& extraWalkable;
        GridIndexer indexer;
        int goalColumn;
        int goalRow;
    };

    void Begin(const GridIndexer& indexer);
    CellState& State(int index);
    void ExpandStart(const Query& q, CellCoord start);
    void Expand(const Query& q, int index);
    // Discovers or improves the node of cell (column, row) reached from `parent` in `g` steps.
    void Visit(const Query& q, int index, int column, int row, int parent, int g);
    void Reconstruct(const GridIndexer& indexer, CellCoord start, int goalIndex, std::vector<CellCoord>& path) const;

    std::vector<CellState> _cells;
    std::uint32_t _generation = 0;
    bool _filterRefused = false;
    OpenBuckets _open;
};

}  // namespace Tolvaran::Agents::Pathing
