#include "Agents/Pathing/PathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace Tolvaran::Agents::Pathing {

namespace {

// Both cells are on the grid here, so the difference cannot overflow.
int Heuristic(CellCoord a, CellCoord b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

void PathSearch::Begin(const GridIndexer& indexer) {
    const auto count = static_cast<std::size_t>(indexer.CellCount());
    if (_seen.size() < count) {
        _seen.resize(count, 0);
        _closed.resize(count, 0);
        _g.resize(count, 0);
        _parent.resize(count, kStartParent);
    }
    if (++_generation == 0) {  // wrapped: old stamps could look current again
        std::fill(_seen.begin(), _seen.end(), 0);
        std::fill(_closed.begin(), _closed.end(), 0);
        _generation = 1;
    }
    // G never exceeds the cell count and H stays below width + height.
    _open.Reset(indexer.CellCount() + indexer.Width() + indexer.Height() + 2);
}

bool PathSearch::Run(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CellFilter& extraWalkable,
                     std::vector<CellCoord>& path) {
    const GridIndexer indexer(grid);
    int goalIndex = 0;
    if (!indexer.TryIndex(goal, goalIndex)) return false;
    Begin(indexer);

    // The start node is always the first one taken off the open list: expand it directly, so
    // a start far outside the grid never needs a slot of its own.
    int startIndex = 0;
    if (indexer.TryIndex(start, startIndex)) _closed[startIndex] = _generation;
    Expand(grid, indexer, start, kStartParent, 0, goal, extraWalkable);

    int current = 0;
    while (_open.Pop(current)) {
        if (_closed[current] == _generation) continue;  // an older entry of an improved cell
        if (current == goalIndex) {
            Reconstruct(indexer, start, goalIndex, path);
            return true;
        }
        _closed[current] = _generation;
        Expand(grid, indexer, indexer.CellAt(current), current, _g[current], goal, extraWalkable);
    }
    return false;
}

void PathSearch::Expand(const Grid::GridData& grid, const GridIndexer& indexer, CellCoord cell, int parent, int g,
                        CellCoord goal, const CellFilter& extraWalkable) {
    const int nextG = g + 1;
    for (CellCoord offset : Pathfinder::Neighbours) {
        int n = 0;
        if (!indexer.TryNeighbourIndex(cell, offset, n) || _closed[n] == _generation) continue;
        const CellCoord neighbour = indexer.CellAt(n);
        if (!grid.PeekCell(neighbour).IsWalkable()) continue;
        if (extraWalkable && !extraWalkable(neighbour)) continue;
        if (_seen[n] == _generation && nextG >= _g[n]) continue;
        _seen[n] = _generation;
        _g[n] = nextG;
        _parent[n] = parent;
        _open.Push(nextG + Heuristic(neighbour, goal), n);
    }
}

void PathSearch::Reconstruct(const GridIndexer& indexer, CellCoord start, int goalIndex,
                             std::vector<CellCoord>& path) const {
    path.clear();
    for (int at = goalIndex; at != kStartParent; at = _parent[at]) path.push_back(indexer.CellAt(at));
    path.push_back(start);
    std::reverse(path.begin(), path.end());
}

}  // namespace Tolvaran::Agents::Pathing
