/*
 * Checks the lookups that turn a construction state into a tile name: a neighbour mask for walls
 * and conduits, open and closed states for doors, a turn for rotated items and a task kind for
 * ghosts. Each test fills a set with short distinct strings, so the returned string shows which
 * entry was picked. Conduits also report a rotation step, because one picture per shape serves
 * several masks. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "Construction/ConduitVisualSetSO.h"
#include "Construction/DoorVisualSetSO.h"
#include "Construction/Rotations4SO.h"
#include "Construction/TileSetSO.h"
#include "Construction/WallVisualSetSO.h"
#include "Grid/DirMask4.h"

using namespace Tolvaran::Construction;
using Tolvaran::Grid::DirMask4;
using Tolvaran::Jobs::TaskType;

TEST(WallVisualSet, OutOfRangeAndEmptyEntriesGiveFallback) {
    WallVisualSetSO set;
    ASSERT_EQ(set.tilesByMask.size(), 16u);
    for (int m = 0; m < 16; ++m) set.tilesByMask[m] = "wall/" + std::to_string(m);
    // Mask 5 is in range but its entry is now empty, so it must take the same fallback as -1 and
    // 16.
    set.tilesByMask[5].clear();
    set.fallbackTile = "wall/0";
    EXPECT_EQ(set.Get(6), "wall/6");
    EXPECT_EQ(set.Get(15), "wall/15");
    EXPECT_EQ(set.Get(-1), "wall/0");
    EXPECT_EQ(set.Get(16), "wall/0");
    EXPECT_EQ(set.Get(5), "wall/0");
}

TEST(ConduitVisualSet, ShapeAndStepForEveryMask) {
    // id, then straight, corner, tee and cross, empty and full.
    const ConduitVisualSetSO set{"", "se", "ce", "te", "xe", "sf", "cf", "tf", "xf"};
    constexpr int N = DirMask4::N, E = DirMask4::E, S = DirMask4::S, W = DirMask4::W;
    struct Case {
        int mask;
        const char* tile;
        int step;
    };
    // A single neighbour uses the straight piece along its axis. A tee's step follows the side it
    // lacks: S gives 0, E 1, N 2 and W 3.
    const Case cases[] = {
        {0, "sf", 0},         {N, "sf", 0},         {S, "sf", 0},         {E, "sf", 1},
        {W, "sf", 1},         {N | S, "sf", 0},     {E | W, "sf", 1},     {E | S, "cf", 0},
        {N | E, "cf", 1},     {N | W, "cf", 2},     {S | W, "cf", 3},     {N | E | W, "tf", 0},
        {N | S | W, "tf", 1}, {E | S | W, "tf", 2}, {N | E | S, "tf", 3}, {N | E | S | W, "xf", 0},
    };
    for (const auto& c : cases) {
        std::string tile;
        // No case expects -1, so a step left unset fails the comparison.
        int step = -1;
        set.GetVisual(c.mask, true, tile, step);
        EXPECT_EQ(tile, c.tile) << "mask " << c.mask;
        EXPECT_EQ(step, c.step) << "mask " << c.mask;
    }
    std::string tile;
    int step = -1;
    // The flag changes only the picture: N | E keeps step 1 but gives "ce" instead of "cf".
    set.GetVisual(N | E, false, tile, step);
    EXPECT_EQ(tile, "ce");
    EXPECT_EQ(step, 1);
}

TEST(DoorAndRotationSets, PickByStateAndTurn) {
    // The first argument of GetTile picks h or v and the second o or c, so (true, false) gives
    // "ch".
    DoorVisualSetSO door{"d", "cv", "ch", "ov", "oh"};
    EXPECT_EQ(door.GetTile(true, true), "oh");
    EXPECT_EQ(door.GetTile(true, false), "ch");
    EXPECT_EQ(door.GetTile(false, true), "ov");
    EXPECT_EQ(door.GetTile(false, false), "cv");

    Rotations4SO rot{"r", "a", "b", "c", "d"};
    EXPECT_EQ(rot.Get(Rotation4::R0), "a");
    EXPECT_EQ(rot.Get(Rotation4::R180), "c");
    EXPECT_EQ(rot.Get(Rotation4::R270), "d");
    // 9 is none of the four turns, so the lookup falls back to the R0 tile.
    EXPECT_EQ(rot.Get(static_cast<Rotation4>(9)), "a");
}

TEST(TileSet, GhostTileByTaskKind) {
    TileSetSO set{"basic", "scaffold", "floor", "wall", "door", "hydro", "engine", "command", "ghost"};
    EXPECT_EQ(set.TileForTask(TaskType::BuildScaffold), "scaffold");
    EXPECT_EQ(set.TileForTask(TaskType::BuildWall), "wall");
    EXPECT_EQ(set.TileForTask(TaskType::BuildCommand), "command");
    EXPECT_EQ(set.TileForTask(TaskType::BuildUtilityDevice), "");
    EXPECT_EQ(set.TileForTask(TaskType::Deconstruct), "");
}
