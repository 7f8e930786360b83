#include "Agents/Pathing/PathSearch.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Tolvaran::Agents::Pathing {

void PathSearch::Begin(const WalkableArea& area) {
    const std::size_t count = static_cast<std::size_t>(area.PaddedWidth()) * (area.Shape().Height() + 2);
    if (_cells.size() < count) {
        _cells.resize(count);
        _from.resize(count, kFromStart);
    }
    if (_base > std::numeric_limits<std::uint32_t>::max() - 8) {  // about to wrap: old marks could look current
        for (CellState& c : _cells) c.mark = 0;
        _base = 0;
    }
    _base += 4;
    _now.clear();
    _next.clear();
    _head = 0;
}

bool PathSearch::Run(const WalkableArea& area, CellCoord start, CellCoord goal, const CellFilter* filter,
                     std::vector<CellCoord>& path) {
    const GridIndexer& shape = area.Shape();
    int goalIndex = 0;
    if (!shape.TryIndex(goal, goalIndex)) return false;
    Begin(area);
    const int goalColumn = goalIndex % shape.Width();
    const int goalRow = goalIndex / shape.Width();
    const Query q{area.Open(),        filter,     _cells.data(),
                  _from.data(),       _base,      shape.CellAt(0, 0),
                  area.PaddedWidth(), area.PaddedIndex(goalColumn, goalRow),
                  goalColumn,         goalRow};
    const bool found = filter ? Search<true>(q, start, shape) : Search<false>(q, start, shape);
    if (found) Reconstruct(q, start, path);
    return found;
}

template <bool Filtered>
bool PathSearch::Search(Query q, CellCoord start, const GridIndexer& shape) {
    if (SeedFromStart<Filtered>(q, start, shape)) return true;
    const int width = q.paddedWidth;
    for (;;) {
        if (_head == _now.size()) {
            if (_next.empty()) return false;
            std::swap(_now, _next);
            _next.clear();
            _head = 0;
        }
        const Entry e = _now[_head++];
        CellState& taken = q.cells[e.cell];
        if (taken.mark == q.base + kClosed) continue;  // an older entry of an improved cell
        if (e.cell == q.goal) return true;
        taken.mark = q.base + kClosed;
        const int g = taken.g + 1;
        // Pathfinder::Neighbours order: east, west, north, south.
        if (Visit<Filtered>(q, e.cell + 1, e.column + 1, e.row, kFromWest, g, e.column < q.goalColumn) ||
            Visit<Filtered>(q, e.cell - 1, e.column - 1, e.row, kFromEast, g, e.column > q.goalColumn) ||
            Visit<Filtered>(q, e.cell + width, e.column, e.row + 1, kFromSouth, g, e.row < q.goalRow) ||
            Visit<Filtered>(q, e.cell - width, e.column, e.row - 1, kFromNorth, g, e.row > q.goalRow))
            return true;
    }
}

// The start node is the first one taken off the open list, so it is expanded directly; a start
// outside the grid (even far outside) needs no slot of its own.
template <bool Filtered>
bool PathSearch::SeedFromStart(const Query& q, CellCoord start, const GridIndexer& shape) {
    int startIndex = 0;
    if (shape.TryIndex(start, startIndex))
        q.cells[q.paddedWidth * (startIndex / shape.Width() + 1) + startIndex % shape.Width() + 1].mark = q.base + kClosed;
    const std::int64_t startColumn = static_cast<std::int64_t>(start.x) - q.origin.x;
    const std::int64_t startRow = static_cast<std::int64_t>(start.y) - q.origin.y;
    for (CellCoord offset : Pathfinder::Neighbours) {
        int n = 0;
        if (!shape.TryNeighbourIndex(start, offset, n)) continue;
        const int column = n % shape.Width();
        const int row = n / shape.Width();
        // A neighbour on the grid means the start is next to it, so these stay small.
        const bool closer = std::abs(column - q.goalColumn) + std::abs(row - q.goalRow) <
                            std::llabs(startColumn - q.goalColumn) + std::llabs(startRow - q.goalRow);
        if (Visit<Filtered>(q, q.paddedWidth * (row + 1) + column + 1, column, row, kFromStart, 1, closer)) return true;
    }
    return false;
}

template <bool Filtered>
bool PathSearch::Visit(const Query& q, int cell, int column, int row, From from, int g, bool closer) {
    CellState& state = q.cells[cell];
    const std::uint32_t seen = state.mark - q.base;  // 4 or more: not met yet in this search
    if constexpr (Filtered) {
        if (!q.open[cell] || seen == kClosed || seen == kRefused) return false;
        if (seen >= 4 && !(*q.filter)({q.origin.x + column, q.origin.y + row, 0})) {
            state.mark = q.base + kRefused;
            return false;
        }
    }
    // Both tests evaluated whole: which neighbour is new follows no pattern a branch predictor
    // could learn, so one combined branch is cheaper than several.
    const bool fresh = seen >= 4;
    const bool improves = (seen == kOpen) & (g < state.g);
    if (!(q.open[cell] & (fresh | improves))) return false;
    state.mark = q.base + kOpen;
    state.g = g;
    q.from[cell] = from;
    if (!closer) {
        _next.push_back({cell, column, row});
        return false;
    }
    if (cell == q.goal) return true;
    _now.push_back({cell, column, row});
    return false;
}

void PathSearch::Reconstruct(const Query& q, CellCoord start, std::vector<CellCoord>& path) const {
    path.clear();
    // The step back for each From, looked up rather than branched on: on a winding path the
    // direction changes too irregularly for a branch predictor.
    const int cellBack[5] = {0, -1, 1, -q.paddedWidth, q.paddedWidth};
    const int columnBack[5] = {0, -1, 1, 0, 0};
    const int rowBack[5] = {0, 0, 0, -1, 1};
    // A node's G is its parent's G + 1, set together with its way in, and a parent is closed
    // (its G final) when it hands that on; so the goal's G is the number of steps back to the
    // start, and every cell is written straight into its place.
    int cell = q.goal;
    int column = q.goalColumn;
    int row = q.goalRow;
    path.resize(static_cast<std::size_t>(q.cells[q.goal].g) + 1);
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        path[i] = {q.origin.x + column, q.origin.y + row, 0};
        const From from = _from[cell];
        cell += cellBack[from];
        column += columnBack[from];
        row += rowBack[from];
    }
    path[0] = start;
}

}  // namespace Tolvaran::Agents::Pathing
