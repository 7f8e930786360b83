#pragma once
#include <cstdint>
#include <vector>

#include "Agents/Pathing/Pathfinder.h"
#include "Agents/Pathing/WalkableArea.h"

namespace Tolvaran::Agents::Pathing {

// The A* search itself, over a walkable area's padded cell array, with per-cell state kept
// between searches: a stamp per cell tells which states belong to the current search, so
// nothing is cleared per search.
//
// With unit steps and the Manhattan heuristic, F of a neighbour is the F of the node it is
// reached from (a step towards the goal) or that F + 2 (a step away). So the open list is two
// first-in-first-out queues, for the F being taken and for F + 2, which gives exactly the
// order of a front-to-back scan for the smallest F with the earliest entry winning ties.
//
// A cell whose G improves is queued again and its older entry stays; the newer entry has the
// smaller F and is taken first, which closes the cell, so the older one is skipped when it
// comes up (expanding it could not improve any neighbour either).
class PathSearch {
public:
    // The caller has checked that `goal` is an open cell of `area` other than `start`.
    // `filter` may be null; when set, each cell is shown to it at most once per search.
    bool Run(const WalkableArea& area, CellCoord start, CellCoord goal, const CellFilter* filter,
             std::vector<CellCoord>& path);

private:
    // Per-cell state of the current search, stored as _base + state.
    enum State : std::uint32_t { kRefused = 0, kOpen = 2, kClosed = 3 };
    // Where a cell was reached from, so the path can be walked back.
    enum From : std::uint8_t { kFromStart, kFromWest, kFromEast, kFromSouth, kFromNorth };

    struct Entry {
        int cell;  // padded index
        int column;
        int row;
    };

    // Stamp and G side by side: a visit reads both.
    struct CellState {
        std::uint32_t mark = 0;  // _base + State, or older: not met yet in this search
        int g = 0;
    };

    // What one search reads and writes at every step, copied out of the members into one
    // local: stores into the cell states could otherwise alias the members, and the compiler
    // would read them again after every store.
    struct Query {
        const std::uint8_t* open;
        const CellFilter* filter;
        CellState* cells;
        From* from;
        std::uint32_t base;
        CellCoord origin;
        int paddedWidth;
        int goal;  // padded index
        int goalColumn;
        int goalRow;
    };

    void Begin(const WalkableArea& area);
    template <bool Filtered>
    bool Search(Query q, CellCoord start, const GridIndexer& shape);
    template <bool Filtered>
    bool SeedFromStart(const Query& q, CellCoord start, const GridIndexer& shape);
    // Discovers or improves the node of `cell`, reached in `g` steps. `closer`: the step went
    // towards the goal, so the node has the F being taken now. True when that reached the goal:
    // a goal queued at the F being taken keeps its parent and is the next goal entry taken.
    // Four visits per node taken make the search's inner loop; each is inlined in place.
    template <bool Filtered>
    [[gnu::always_inline]] inline bool Visit(const Query& q, int cell, int column, int row, From from, int g,
                                             bool closer);
    void Reconstruct(const Query& q, CellCoord start, std::vector<CellCoord>& path) const;

    std::vector<CellState> _cells;
    std::vector<From> _from;
    std::uint32_t _base = 0;
    std::vector<Entry> _now;   // entries with F == _fNow, taken from _head on
    std::vector<Entry> _next;  // entries with F == _fNow + 2
    std::size_t _head = 0;
};

}  // namespace Tolvaran::Agents::Pathing
