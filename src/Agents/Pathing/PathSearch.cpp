#include "Agents/Pathing/PathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace Tolvaran::Agents::Pathing {

void PathSearch::Begin(const GridIndexer& indexer) {
    const auto count = static_cast<std::size_t>(indexer.CellCount());
    if (_cells.size() < count) _cells.resize(count);
    if (++_generation == 0) {  // wrapped: old stamps could look current again
        for (CellState& s : _cells) s.stamp = 0;
        _generation = 1;
    }
    // G never exceeds the cell count and H stays below width + height.
    _open.Reset(indexer.CellCount() + indexer.Width() + indexer.Height() + 2);
    _filterRefused = false;
}

PathSearch::CellState& PathSearch::State(int index) {
    CellState& s = _cells[index];
    if (s.stamp != _generation) {
        s.stamp = _generation;
        s.flags = 0;
    }
    return s;
}

bool PathSearch::Run(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CellFilter& extraWalkable,
                     std::vector<CellCoord>& path) {
    const GridIndexer indexer(grid);
    int goalIndex = 0;
    if (!indexer.TryIndex(goal, goalIndex)) return false;
    Begin(indexer);
    const Query q{grid, extraWalkable, indexer, goalIndex % indexer.Width(), goalIndex / indexer.Width()};

    ExpandStart(q, start);
    int current = 0;
    while (_open.Pop(current)) {
        if (_cells[current].flags & kClosed) continue;  // an older entry of an improved cell
        if (current == goalIndex) {
            Reconstruct(indexer, start, goalIndex, path);
            return true;
        }
        _cells[current].flags |= kClosed;
        Expand(q, current);
    }
    return false;
}

// The start node is always the first one taken off the open list: it is expanded directly, so
// a start far outside the grid never needs a slot of its own.
void PathSearch::ExpandStart(const Query& q, CellCoord start) {
    int startIndex = 0;
    if (q.indexer.TryIndex(start, startIndex)) State(startIndex).flags |= kClosed;
    for (CellCoord offset : Pathfinder::Neighbours) {
        int n = 0;
        if (q.indexer.TryNeighbourIndex(start, offset, n))
            Visit(q, n, n % q.indexer.Width(), n / q.indexer.Width(), kStartParent, 1);
    }
}

void PathSearch::Expand(const Query& q, int index) {
    const int width = q.indexer.Width();
    const int column = index % width;
    const int row = index / width;
    const int g = _cells[index].g + 1;
    // Pathfinder::Neighbours order: east, west, north, south.
    if (column + 1 < width) Visit(q, index + 1, column + 1, row, index, g);
    if (column > 0) Visit(q, index - 1, column - 1, row, index, g);
    if (row + 1 < q.indexer.Height()) Visit(q, index + width, column, row + 1, index, g);
    if (row > 0) Visit(q, index - width, column, row - 1, index, g);
}

void PathSearch::Visit(const Query& q, int index, int column, int row, int parent, int g) {
    CellState& state = State(index);
    if (state.flags & kClosed) return;
    if (!(state.flags & kKnown)) {
        // Each cell is read from the grid (and shown to the filter) once per search.
        const CellCoord cell = q.indexer.CellAt(column, row);
        bool enterable = q.grid.PeekCell(cell).IsWalkable();
        if (enterable && q.extraWalkable && !q.extraWalkable(cell)) {
            enterable = false;
            _filterRefused = true;
        }
        state.flags |= kKnown | (enterable ? kEnterable : 0);
    }
    if (!(state.flags & kEnterable)) return;
    if ((state.flags & kSeen) && g >= state.g) return;
    state.flags |= kSeen;
    state.g = g;
    state.parent = parent;
    _open.Push(g + std::abs(column - q.goalColumn) + std::abs(row - q.goalRow), index);
}

void PathSearch::Reconstruct(const GridIndexer& indexer, CellCoord start, int goalIndex,
                             std::vector<CellCoord>& path) const {
    path.clear();
    for (int at = goalIndex; at != kStartParent; at = _cells[at].parent) path.push_back(indexer.CellAt(at));
    path.push_back(start);
    std::reverse(path.begin(), path.end());
}

}  // namespace Tolvaran::Agents::Pathing
