/*
 * Pins down the fast Pathfinder on small hand-drawn maps, comparing whole cell sequences and not
 * just lengths, so that tie-breaking is checked as well. Most tests go through FindOrEmpty, which
 * turns a failed search into an empty path, and Forbid supplies the zone filters. Several tests
 * change the same grid between searches, so an answer kept from before the change would show up as
 * a wrong path.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Agents/Pathing/LiteralPathfinder.h"
#include "Agents/Pathing/Pathfinder.h"
#include "Grid/GridFixture.h"

using namespace Tolvaran;
using Agents::Pathing::CellFilter;
using Agents::Pathing::Pathfinder;
using Engine::CellCoord;
using Grid::Testing::GridFromMap;

namespace {

using Path = std::vector<CellCoord>;

// Also checks that the returned flag agrees with the path: found means at least one cell, not
// found means the old contents were cleared.
Path FindOrEmpty(const Grid::GridData& grid, CellCoord start, CellCoord goal, const CellFilter& filter = {}) {
    Path path{{99, 99, 99}};  // must be replaced either way
    bool found = Pathfinder::TryFindPath(grid, start, goal, filter, path);
    EXPECT_EQ(found, !path.empty());
    return path;
}

// Compares x and y only, so a listed cell is forbidden on every z. The lambda owns the set and may
// outlive the argument.
CellFilter Forbid(std::set<std::pair<int, int>> cells) {
    return [cells = std::move(cells)](CellCoord c) { return cells.count({c.x, c.y}) == 0; };
}

}  // namespace

TEST(Pathfinder, EqualRoutesGoEastBeforeNorth) {
    auto grid = GridFromMap({
        "...",
        "...",
        "...",
    });
    // Both two-step routes have F = 2 throughout. (1, 0) is discovered before (0, 1) and expanded
    // first, so it becomes the parent of (1, 1), and the equal route through (0, 1) can't displace
    // it.
    EXPECT_EQ(FindOrEmpty(grid, {0, 0, 0}, {1, 1, 0}), (Path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    // Westward the west step is discovered second, still before north and south.
    EXPECT_EQ(FindOrEmpty(grid, {2, 0, 0}, {0, 2, 0}),
              (Path{{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));
}

TEST(Pathfinder, OwnCellSucceedsWithoutAnyTest) {
    auto grid = GridFromMap({"#."});
    EXPECT_EQ(FindOrEmpty(grid, {0, 0, 0}, {0, 0, 0}), (Path{{0, 0, 0}}));      // a wall
    EXPECT_EQ(FindOrEmpty(grid, {-7, 3, 0}, {-7, 3, 0}), (Path{{-7, 3, 0}}));   // outside the grid
    // Same x and y on another z is another cell.
    EXPECT_TRUE(FindOrEmpty(grid, {1, 0, 0}, {1, 0, 1}).empty());
}

TEST(Pathfinder, GoalsThatCannotBeEnteredFail) {
    // The last row of a map is y = 0, so the wall in the upper row is cell (1, 1).
    auto grid = GridFromMap({
        ".#.",
        "...",
    });
    EXPECT_TRUE(FindOrEmpty(grid, {0, 0, 0}, {3, 0, 0}).empty());   // outside the grid
    EXPECT_TRUE(FindOrEmpty(grid, {0, 0, 0}, {1, 1, 0}).empty());   // a wall
    EXPECT_TRUE(FindOrEmpty(grid, {0, 0, 0}, {2, 1, 0}, Forbid({{2, 1}})).empty());
    // The control for the line above: without the filter the same goal is reached, so it was the
    // filter that refused it.
    EXPECT_FALSE(FindOrEmpty(grid, {0, 0, 0}, {2, 1, 0}).empty());
}

TEST(Pathfinder, StartNeedNotBeWalkable) {
    auto grid = GridFromMap({
        "#..",
    });
    // The wall at x = 0 is left, never entered, so it counts as the first cell of the path.
    EXPECT_EQ(FindOrEmpty(grid, {0, 0, 0}, {2, 0, 0}), (Path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Just outside the grid, the first step may still come in.
    EXPECT_EQ(FindOrEmpty(grid, {3, 0, 0}, {1, 0, 0}), (Path{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(FindOrEmpty(grid, CellCoord::None(), {1, 0, 0}).empty());
}

TEST(Pathfinder, DoorsAndBlockingObjects) {
    auto grid = GridFromMap({
        "###",
        ".S.",
        "###",
    });
    // The door is the only gap between the two sides, so whether a path exists depends on that one
    // cell.
    const CellCoord west{0, 1, 0}, door{1, 1, 0}, east{2, 1, 0};
    EXPECT_TRUE(FindOrEmpty(grid, west, east).empty());
    grid.ToggleDoor(door);
    EXPECT_EQ(FindOrEmpty(grid, west, east), (Path{west, door, east}));

    // This is a copy; the edits reach the grid only through OverwriteCellData. The door was just
    // opened, so it is now the blocking object that closes the way.
    Grid::CellData blocked = grid.GetCell(door);
    blocked.Object = Grid::ObjectType::Bed;
    blocked.ObjectBlocksWalk = true;
    grid.OverwriteCellData(door, blocked);
    EXPECT_TRUE(FindOrEmpty(grid, west, east).empty());
}

TEST(Pathfinder, ZonePredicateRoutesAroundOrCutsOff) {
    auto grid = GridFromMap({
        "....",
        ".##.",
        "....",
    });
    const CellCoord a{0, 1, 0}, b{3, 1, 0};
    const Path north{a, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, b};
    const Path south{a, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, b};
    // Both routes are six cells; north is discovered before south, so it wins the tie.
    EXPECT_EQ(FindOrEmpty(grid, a, b), north);
    // Forbidding one cell of the northern route leaves the equally long southern one. Forbidding
    // one in each, as in the next check, leaves none.
    EXPECT_EQ(FindOrEmpty(grid, a, b, Forbid({{1, 2}})), south);
    EXPECT_TRUE(FindOrEmpty(grid, a, b, Forbid({{1, 2}, {2, 0}})).empty());
}

TEST(Pathfinder, WallsOpenedAfterAFailureAreSeen) {
    auto grid = GridFromMap({
        "..#..",
        "..#..",
    });
    const CellCoord a{0, 0, 0}, b{4, 1, 0};
    EXPECT_TRUE(FindOrEmpty(grid, a, b).empty());
    // The same two cells are asked about after each change, so a refusal remembered from the first
    // search must not outlive the new opening, nor a success outlive the wall put back.
    grid.SetCell({2, 1, 0}, Grid::CellType::Floor);
    EXPECT_EQ(FindOrEmpty(grid, a, b), (Path{a, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, b}));
    grid.SetCell({2, 1, 0}, Grid::CellType::Wall);
    EXPECT_TRUE(FindOrEmpty(grid, a, b).empty());
    // A door placed in the wall, opened later.
    Grid::CellData door = grid.GetCell({2, 0, 0});
    // All three fields matter: the floor makes the cell passable in principle, and the sealed door
    // still keeps it shut until it is toggled.
    door.Type = Grid::CellType::Floor;
    door.Object = Grid::ObjectType::Door;
    door.DoorSealed = true;
    grid.OverwriteCellData({2, 0, 0}, door);
    EXPECT_TRUE(FindOrEmpty(grid, a, b).empty());
    grid.ToggleDoor({2, 0, 0});
    // The gap is now at y = 0, so the path runs straight east and turns north only at the last
    // step; with the gap at y = 1 it had to turn before the wall.
    EXPECT_EQ(FindOrEmpty(grid, a, b), (Path{a, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, b}));
}

TEST(Pathfinder, ReconstructFollowsParentsFromTheStart) {
    // The nodes are linked by hand, without a search. F stays at 2 along the chain: 0 + 2, 1 + 1
    // and 2 + 0.
    Pathfinder::Node start{{0, 0, 0}, 0, 2, nullptr};
    Pathfinder::Node middle{{1, 0, 0}, 1, 2, &start};
    Pathfinder::Node goal{{1, 1, 0}, 2, 2, &middle};
    EXPECT_EQ(Pathfinder::Reconstruct(goal), (Path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    // A node without a parent is a whole path of one cell.
    EXPECT_EQ(Pathfinder::Reconstruct(start), (Path{{0, 0, 0}}));
}
