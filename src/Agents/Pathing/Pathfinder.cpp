#include "Agents/Pathing/Pathfinder.h"

#include <algorithm>

#include "Agents/Pathing/CrewAreas.h"
#include "Agents/Pathing/PathSearch.h"
#include "Agents/Pathing/WalkableArea.h"

namespace Tolvaran::Agents::Pathing {

namespace {

// Shared between searches so no search allocates once the buffers have grown to the grid.
PathSearch& SharedSearch() {
    static PathSearch search;
    return search;
}

CrewAreas& SharedAreas() {
    static CrewAreas areas;
    return areas;
}

int PaddedIndexOf(const WalkableArea& area, int gridIndex) {
    const int width = area.Shape().Width();
    return area.PaddedIndex(gridIndex % width, gridIndex / width);
}

// Whether a first step from `start` lands in `region`. Every walk from the start begins with
// such a step and then stays in that step's region.
bool FirstStepReaches(WalkableArea& area, CellCoord start, int region) {
    for (CellCoord offset : Pathfinder::Neighbours) {
        int n = 0;
        if (!area.Shape().TryNeighbourIndex(start, offset, n)) continue;
        const int cell = PaddedIndexOf(area, n);
        if (area.IsOpen(cell) && area.RegionOf(cell) == region) return true;
    }
    return false;
}

// The search in `area` once start == goal and a goal off the grid have been answered. A goal
// that cannot be entered, or that lies in another region than every first step, is refused at
// once instead of after a search that floods all it can reach.
bool FindInArea(const Grid::GridData& grid, WalkableArea& area, CellCoord start, CellCoord goal,
                const CellFilter* filter, std::vector<CellCoord>& path) {
    area.Sync(grid);
    int goalIndex = 0;
    if (!area.Shape().TryIndex(goal, goalIndex)) return false;  // off the z = 0 plane: never walkable
    const int goalCell = PaddedIndexOf(area, goalIndex);
    if (!area.IsOpen(goalCell)) return false;
    if (filter && !(*filter)(goal)) return false;
    if (!FirstStepReaches(area, start, area.RegionOf(goalCell))) return false;
    return SharedSearch().Run(area, start, goal, filter, path);
}

// The answers that need no search at all; true when `found` holds the answer.
bool AnsweredWithoutSearch(const Grid::GridData& grid, CellCoord start, CellCoord goal, std::vector<CellCoord>& path,
                           bool& found) {
    path.clear();
    if (start == goal) {
        path.push_back(start);
        found = true;
        return true;
    }
    found = false;
    return !grid.IsInsideBounds(goal);
}

}  // namespace

bool Pathfinder::TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal,
                             const CellFilter& extraWalkable, std::vector<CellCoord>& path) {
    bool found = false;
    if (AnsweredWithoutSearch(grid, start, goal, path, found)) return found;
    return FindInArea(grid, SharedAreas().Unrestricted(), start, goal, extraWalkable ? &extraWalkable : nullptr, path);
}

bool Pathfinder::TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CrewZoneAccess* zones,
                             int crewId, std::vector<CellCoord>& path) {
    bool found = false;
    if (AnsweredWithoutSearch(grid, start, goal, path, found)) return found;
    CrewAreas& areas = SharedAreas();
    if (!zones || crewId == -1) return FindInArea(grid, areas.Unrestricted(), start, goal, nullptr, path);
    if (WalkableArea* area = areas.ForCrew(*zones, crewId)) return FindInArea(grid, *area, start, goal, nullptr, path);
    // Zones that cannot list the barred cells are asked cell by cell.
    const CellFilter allowed = [zones, crewId](CellCoord cell) { return zones->IsCellAllowedForCrew(cell, crewId); };
    return FindInArea(grid, areas.Unrestricted(), start, goal, &allowed, path);
}

std::vector<CellCoord> Pathfinder::Reconstruct(const Node& goalNode) {
    std::vector<CellCoord> cells;
    for (const Node* node = &goalNode; node; node = node->Parent) cells.push_back(node->Cell);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace Tolvaran::Agents::Pathing
