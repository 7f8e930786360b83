/*
 * Finds a shortest four-way path over walkable cells with unit step cost, returned from start to
 * goal with both ends included. TryFindPath drives the search: it steps with Offset, filters cells
 * through the bounds, IsWalkable and the caller's predicate, orders them by G plus Heuristic, and
 * hands the goal node to Reconstruct. No state outlives a call.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/CellCoord.h"
#include "Grid/GridData.h"

// The reference path search, kept as plain as possible: a front-to-back scan of an ordered open
// list for the smallest F (earliest entry on ties), an open map, a closed set and fresh nodes
// per search. Slow on purpose; the fast Pathfinder must match it result for result.
namespace Tolvaran::Agents::Pathing::Literal {

using Engine::CellCoord;

// F is G plus the estimated distance left. Parent is null for the start and otherwise points at a
// node owned by the running search, so it is valid only until that search returns.
struct Node {
    CellCoord Cell;
    int G = 0;
    int F = 0;
    const Node* Parent = nullptr;
};

// The order is part of the result: among equal F the earlier discovery is expanded first, so east
// beats west, then y + 1, then y - 1.
inline const CellCoord kNeighbours[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

inline bool IsWalkable(const Grid::GridData& grid, CellCoord cell) {
    Grid::CellData c = grid.GetCell(cell);
    bool structure = c.Type == Grid::CellType::Floor || c.Type == Grid::CellType::Scaffold;
    bool closedDoor = c.Object == Grid::ObjectType::Door && c.DoorSealed;
    return structure && !c.ObjectBlocksWalk && !closedDoor;
}

// Coordinates wrap like the game's 32-bit integers instead of overflowing.
inline CellCoord Offset(CellCoord c, CellCoord d) {
    // Signed overflow is undefined in C++, so the sum is taken unsigned: the largest int plus 1
    // becomes the smallest int.
    auto add = [](int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); };
    return {add(c.x, d.x), add(c.y, d.y), add(c.z, d.z)};
}

inline int Heuristic(CellCoord a, CellCoord b) {
    std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    std::int64_t h = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    // Differences are taken in 64 bits and capped: x values of -2000000000 and 2000000000 are
    // 4000000000 apart, more than an int holds. z is left out because no step changes it.
    return h > INT32_MAX ? INT32_MAX : static_cast<int>(h);
}

inline std::vector<CellCoord> Reconstruct(const Node* goalNode) {
    std::vector<CellCoord> cells;
    for (const Node* n = goalNode; n; n = n->Parent) cells.push_back(n->Cell);
    return {cells.rbegin(), cells.rend()};
}

// An empty extraWalkable forbids nothing. The start is never tested for bounds, walkability or the
// predicate, and path is left empty on failure.
inline bool TryFindPath(const Grid::GridData& grid, CellCoord start, CellCoord goal,
                        const std::function<bool(CellCoord)>& extraWalkable, std::vector<CellCoord>& path) {
    path.clear();
    if (start == goal) {
        path.push_back(start);
        return true;
    }
    if (!grid.IsInsideBounds(goal)) return false;

    // Nodes are allocated one by one so that their addresses hold while this vector grows; open,
    // openMap and Parent all keep raw pointers to them.
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> open;
    open.reserve(128);
    std::unordered_map<CellCoord, Node*> openMap;
    std::unordered_set<CellCoord> closed;

    nodes.push_back(std::make_unique<Node>(Node{start, 0, Heuristic(start, goal), nullptr}));
    open.push_back(nodes.back().get());
    openMap[start] = nodes.back().get();

    while (!open.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i)
            if (open[i]->F < open[best]->F) best = i;
        Node* current = open[best];
        // Erasing in place keeps the others in discovery order. Moving the last entry into the gap
        // would be quicker but would change which tie wins.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        openMap.erase(current->Cell);

        if (current->Cell == goal) {
            path = Reconstruct(current);
            return true;
        }
        closed.insert(current->Cell);

        for (CellCoord offset : kNeighbours) {
            CellCoord n = Offset(current->Cell, offset);
            if (!grid.IsInsideBounds(n) || closed.count(n) || !IsWalkable(grid, n)) continue;
            if (extraWalkable && !extraWalkable(n)) continue;
            int g = current->G + 1;
            auto known = openMap.find(n);
            // An equally long route doesn't replace the known one, so a cell keeps the parent that
            // reached it first.
            if (known == openMap.end() || g < known->second->G) {
                nodes.push_back(std::make_unique<Node>(Node{n, g, g + Heuristic(n, goal), current}));
                open.push_back(nodes.back().get());
                openMap[n] = nodes.back().get();
            }
        }
    }
    return false;
}

}  // namespace Tolvaran::Agents::Pathing::Literal
