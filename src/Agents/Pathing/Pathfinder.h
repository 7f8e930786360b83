#pragma once
#include <array>
#include <functional>
#include <vector>

#include "Agents/Pathing/CrewZoneAccess.h"
#include "Engine/CellCoord.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents::Pathing {

using Engine::CellCoord;

// An extra condition a cell must meet to be entered (zone permissions); empty means none.
using CellFilter = std::function<bool(CellCoord)>;

// A* over the ship grid: 4-connected, unit steps, Manhattan heuristic. Among equal F the node
// that was discovered first is expanded first, so every tie resolves the same way.
// A goal in another connected region than the start is refused without a search.
// Searches reuse shared buffers and region labels and must run on the main thread only.
class Pathfinder {
public:
    // East, west, north, south: the order neighbours are discovered in, which decides ties.
    static constexpr std::array<CellCoord, 4> Neighbours{CellCoord{1, 0, 0}, CellCoord{-1, 0, 0},
                                                         CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};

    // A search node: its cell, steps from the start, steps plus heuristic, and where it came from.
    struct Node {
        CellCoord Cell;
        int G = 0;
        int F = 0;
        const Node* Parent = nullptr;
    };

    // On success `path` runs from start to goal, both included; on failure it is empty.
    // start == goal always succeeds with [start]. Otherwise every cell after the start must be
    // inside the grid, walkable and accepted by `extraWalkable`; the start itself need not be.
    static bool TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal,
                            const CellFilter& extraWalkable, std::vector<CellCoord>& path);
    static bool TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal, std::vector<CellCoord>& path) {
        return TryFindPath(grid, start, goal, CellFilter{}, path);
    }
    // A crew member's path: the same as filtering with zones->IsCellAllowedForCrew(cell, crewId),
    // and no filter without zones or with crewId -1. Crew with the same barred cells share
    // region labels, so a goal their restrictions cut off is refused without a search too.
    static bool TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CrewZoneAccess* zones,
                            int crewId, std::vector<CellCoord>& path);

    // Floor or scaffold, nothing blocking, and not a closed door.
    static bool IsWalkable(const Grid::GridData& grid, CellCoord cell) { return grid.PeekCell(cell).IsWalkable(); }

    // The cells from the first node of the Parent chain to `goalNode`.
    static std::vector<CellCoord> Reconstruct(const Node& goalNode);
};

}  // namespace Tolvaran::Agents::Pathing
