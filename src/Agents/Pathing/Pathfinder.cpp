#include "Agents/Pathing/Pathfinder.h"

#include <algorithm>

#include "Agents/Pathing/PathSearch.h"
#include "Agents/Pathing/WalkableRegions.h"

namespace Tolvaran::Agents::Pathing {

namespace {

// Shared between searches so no search allocates once the buffers have grown to the grid.
PathSearch& SharedSearch() {
    static PathSearch search;
    return search;
}

WalkableRegions& SharedRegions() {
    static WalkableRegions regions;
    return regions;
}

}  // namespace

bool Pathfinder::TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal,
                             const CellFilter& extraWalkable, std::vector<CellCoord>& path) {
    path.clear();
    if (start == goal) {
        path.push_back(start);
        return true;
    }
    if (!grid.IsInsideBounds(goal)) return false;
    // A goal that cannot be entered, or that lies in another region than every first step,
    // would only be found missing after the search had flooded all it can reach.
    if (!IsWalkable(grid, goal) || (extraWalkable && !extraWalkable(goal))) return false;
    if (SharedRegions().ProvesUnreachable(grid, start, goal)) return false;
    PathSearch& search = SharedSearch();
    if (search.Run(grid, start, goal, extraWalkable, path)) return true;
    // The regions promised a way that the search did not find. Unless the filter closed it,
    // cells have turned unwalkable since the labels were made: relabel at the next query.
    if (!search.FilterRefusedCells()) SharedRegions().Invalidate();
    return false;
}

std::vector<CellCoord> Pathfinder::Reconstruct(const Node& goalNode) {
    std::vector<CellCoord> cells;
    for (const Node* node = &goalNode; node; node = node->Parent) cells.push_back(node->Cell);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace Tolvaran::Agents::Pathing
