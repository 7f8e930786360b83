#include <gtest/gtest.h>

#include "Grid/EnclosureCache.h"
#include "Grid/GridData.h"

using namespace Tolvaran::Grid;

// The cached hull test follows every write to the grid and ignores reads.
TEST(EnclosureCache, FollowsTheGridVersion) {
    GridData grid({6, 6}, {0, 0, 0});
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            grid.SetCell({x, y, 0}, x == 1 || x == 4 || y == 1 || y == 4 ? CellType::Wall : CellType::Floor);
    EnclosureCache cache;
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));

    auto before = grid.Version();
    (void)grid.GetCell({2, 2, 0});
    EXPECT_EQ(grid.Version(), before);
    grid.SetCell({1, 2, 0}, CellType::Floor);  // a gap in the wall
    EXPECT_GT(grid.Version(), before);
    EXPECT_FALSE(cache.IsFullyEnclosed(grid));
    grid.SetCell({1, 2, 0}, CellType::Wall);
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));
    grid.SetRoomId({2, 2, 0}, 3);
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));
    grid.ClearAll();
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));  // no floor at all counts as sealed
}

// The cache keys on the traits, so a door closed or opened is seen, and a copy of the grid
// changed differently gets its own answer.
TEST(EnclosureCache, FollowsDoorsAndTellsCopiesApart) {
    GridData grid({6, 6}, {0, 0, 0});
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            grid.SetCell({x, y, 0}, x == 1 || x == 4 || y == 1 || y == 4 ? CellType::Wall : CellType::Floor);
    CellData door = grid.GetCell({1, 2, 0});
    door.Type = CellType::Floor;
    door.Object = ObjectType::Door;
    door.DoorSealed = true;
    grid.OverwriteCellData({1, 2, 0}, door);
    EnclosureCache cache;
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));
    grid.ToggleDoor({1, 2, 0});
    EXPECT_FALSE(cache.IsFullyEnclosed(grid));
    grid.ToggleDoor({1, 2, 0});
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));

    GridData copy = grid;
    copy.SetCell({4, 3, 0}, CellType::Floor);
    EXPECT_FALSE(cache.IsFullyEnclosed(copy));
    EXPECT_TRUE(cache.IsFullyEnclosed(grid));
}
