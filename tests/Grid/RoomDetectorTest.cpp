#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Grid/RoomAdjacency.h"
#include "Grid/RoomDetector.h"
#include "Grid/ShipEnclosureChecker.h"
#include "GridFixture.h"

namespace Tolvaran::Grid {
namespace {

using Testing::GridFromMap;

std::vector<CellCoord> RowCells(int y, int fromX, int toX) {
    std::vector<CellCoord> out;
    for (int x = fromX; x <= toX; ++x) out.push_back({x, y, 0});
    return out;
}

TEST(RoomDetectorTest, EmptyGridHasNoRoomsAndIsSealed) {
    GridData grid({6, 4}, {0, 0, 0});
    EXPECT_TRUE(RoomDetector::RebuildRooms(grid, nullptr).empty());
    EXPECT_TRUE(ShipEnclosureChecker::IsFullyEnclosed(grid));
    EXPECT_EQ(grid.EntryCount(), 0);
}

TEST(RoomDetectorTest, UnwalledFloorBuiltFreshNeverBecomesARoom) {
    GridData grid({5, 5}, {0, 0, 0});
    Testing::PaintGrid(grid, {"...", "...", "..."}, {1, 1, 0});
    EXPECT_TRUE(RoomDetector::RebuildRooms(grid, nullptr).empty());
    EXPECT_FALSE(ShipEnclosureChecker::IsFullyEnclosed(grid));
    EXPECT_EQ(grid.GetCell({2, 2, 0}).RoomId, -1);
}

TEST(RoomDetectorTest, WalledRoomGetsIdsWrittenAndNoLeaksOrOxygen) {
    GridData grid = GridFromMap({
        "#####",
        "#...#",
        "#...#",
        "#####",
        "     ",
    });
    grid.OverwriteCellData({0, 0, 0}, [] { CellData d; d.Type = CellType::Floor; d.RoomId = 9; return d; }());
    const int entriesBefore = grid.EntryCount();
    RoomMap rooms = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(rooms.size(), 1u);
    const RoomData& room = rooms.at(0);
    EXPECT_EQ(room.Id, 0);
    EXPECT_EQ(room.Volume(), 6);
    EXPECT_EQ(room.LeakEdges, 0);
    EXPECT_FALSE(room.LeaksToSpace);
    EXPECT_EQ(room.Oxygen, 0.0f);
    EXPECT_TRUE(room.Contains({2, 2, 0}));
    EXPECT_FALSE(room.Contains({0, 2, 0}));
    for (CellCoord c : RowCells(2, 1, 3)) EXPECT_EQ(grid.GetCell(c).RoomId, 0);
    EXPECT_EQ(grid.GetCell({0, 1, 0}).RoomId, -1);  // wall
    EXPECT_EQ(grid.GetCell({0, 0, 0}).RoomId, -1);  // stale id on exposed floor is cleared
    // Void cells without entries stay without entries.
    EXPECT_EQ(grid.EntryCount(), entriesBefore);
    EXPECT_FALSE(ShipEnclosureChecker::IsFullyEnclosed(grid));  // the stray rim floor
}

TEST(RoomDetectorTest, RoomIdsFollowRowOrderFromTheBottom) {
    GridData grid = GridFromMap({
        "#####",
        "#..##",
        "#####",
        "##..#",
        "#####",
    });
    RoomMap rooms = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms.at(0).Cells, RowCells(1, 2, 3));
    EXPECT_EQ(rooms.at(1).Cells, RowCells(3, 1, 2));
}

TEST(RoomDetectorTest, OpenDoorJoinsRoomsInTheGraphOnly) {
    struct Case { char door; bool linked; };
    const Case cases[] = {{'D', true}, {'S', false}, {'A', false}};
    for (const Case& k : cases) {
        GridData grid = GridFromMap({
            "#######",
            std::string("#..") + k.door + "..#",
            "#######",
        });
        RoomMap rooms = RoomDetector::RebuildRooms(grid, nullptr);
        ASSERT_EQ(rooms.size(), 2u) << k.door;
        EXPECT_EQ(grid.GetCell({3, 1, 0}).RoomId, -1) << k.door;
        EXPECT_EQ(rooms.at(0).LeakEdges, 0) << k.door;
        RoomGraph graph = RoomAdjacency::BuildAdjacency(grid, rooms);
        const RoomGraph expected =
            k.linked ? RoomGraph{{0, {1}}, {1, {0}}} : RoomGraph{{0, {}}, {1, {}}};
        EXPECT_EQ(graph, expected) << k.door;
    }
}

TEST(RoomDetectorTest, DoorBetweenThreeRoomsLinksEveryPairAndIgnoresUnknownIds) {
    GridData grid = GridFromMap({
        "#####",
        "##.##",
        "#.D.#",
        "#####",
    });
    RoomMap rooms = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(RoomAdjacency::BuildAdjacency(grid, rooms),
              (RoomGraph{{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}}));
    // Rooms missing from the map are not linked, not even to the ones present.
    rooms.erase(2);
    EXPECT_EQ(RoomAdjacency::BuildAdjacency(grid, rooms), (RoomGraph{{0, {1}}, {1, {0}}}));
}

TEST(RoomDetectorTest, LeakEdgesOfOneCellRoomByWhatLiesEast) {
    struct Case { const char* row; int leaks; bool sealed; };
    const Case cases[] = {
        {"#.#", 0, true},
        {"#. #", 1, true},   // enclosed void pocket leaks, hull still sealed
        {"#.,#", 0, true},   // scaffold leaks nothing by itself
        {"#.D#", 0, true},   // open door onto a wall
        {"#.D #", 1, true},  // open door onto void
        {"#.D,#", 0, true},  // open door onto scaffold
        {"#.D.#", 0, true},  // open door onto another unexposed room
        {"#.S #", 0, true},  // a closed door seals
        {"#.A #", 0, true},  // an air-tight door seals even when open
    };
    for (const Case& k : cases) {
        const std::string row = k.row;
        const std::string wall(row.size(), '#');
        GridData grid = GridFromMap({wall, row, wall});
        RoomMap rooms = RoomDetector::RebuildRooms(grid, nullptr);
        ASSERT_FALSE(rooms.empty()) << k.row;
        EXPECT_EQ(rooms.at(0).Cells, RowCells(1, 1, 1)) << k.row;
        EXPECT_EQ(rooms.at(0).LeakEdges, k.leaks) << k.row;
        EXPECT_EQ(rooms.at(0).LeaksToSpace, k.leaks > 0) << k.row;
        EXPECT_EQ(ShipEnclosureChecker::IsFullyEnclosed(grid), k.sealed) << k.row;
    }
}

TEST(RoomDetectorTest, EnclosureThroughDoorsAndScaffold) {
    struct Case { std::vector<std::string> map; bool sealed; };
    const Case cases[] = {
        {{"#####", "#..D ", "#####"}, false},  // open door to the rim
        {{"#####", "#..S ", "#####"}, true},
        {{"#####", "#..A ", "#####"}, true},
        {{"#####", "#...#", "#####"}, true},
        {{"#####", "##...", "#####"}, false},  // floor on the rim itself
        {{"#####", "#..,,", "#####"}, false},  // scaffold carries the fill
        {{"#####", "#...#", "## ##"}, false},  // void gap on the rim
        {{"#####", "#,,,#", "## ##"}, true},   // open, but nothing there is floor
    };
    for (const Case& k : cases) {
        GridData grid = GridFromMap(k.map);
        EXPECT_EQ(ShipEnclosureChecker::IsFullyEnclosed(grid), k.sealed) << k.map[1] << "/" << k.map[2];
        // The hull is sealed exactly when no floor is exposed; exposed floor is never a new room.
        if (!k.sealed) {
            EXPECT_TRUE(RoomDetector::RebuildRooms(grid, nullptr).empty()) << k.map[1];
        }
    }
}

TEST(RoomDetectorTest, BreachKeepsTheRoomWithItsOxygenAndCountsEveryOpenSide) {
    GridData grid = GridFromMap({
        "#####",
        "#...#",
        "#...#",
        "#####",
    });
    RoomMap first = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(first.size(), 1u);
    first.at(0).Oxygen = 6.0f;

    grid.SetCell({2, 3, 0}, CellType::Void);  // breach in the top wall
    EXPECT_FALSE(ShipEnclosureChecker::IsFullyEnclosed(grid));
    RoomMap second = RoomDetector::RebuildRooms(grid, &first);
    ASSERT_EQ(second.size(), 1u);
    const RoomData& room = second.at(0);
    EXPECT_EQ(room.Volume(), 6);
    EXPECT_FLOAT_EQ(room.Oxygen, 6.0f);
    EXPECT_TRUE(room.LeaksToSpace);
    // Every room cell is now exposed floor, so each of the 7 inner joins counts from both
    // sides (14), plus the side facing the breach.
    EXPECT_EQ(room.LeakEdges, 15);

    // Later rebuilds keep it a room while its cells stay in some room.
    RoomMap third = RoomDetector::RebuildRooms(grid, &second);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third.at(0).Volume(), 6);
    // A rebuild without the old layout drops the exposed room.
    EXPECT_TRUE(RoomDetector::RebuildRooms(grid, nullptr).empty());
}

TEST(RoomDetectorTest, PreviouslyRoomedRimFloorLeaksToTheGridOutside) {
    GridData grid = GridFromMap({
        "####",
        "..##",
        "####",
    });
    RoomMap old;
    old[3].Id = 3;
    old[3].Cells = {{0, 1, 0}, {1, 1, 0}};
    old[3].Oxygen = 2.0f;
    RoomMap rooms = RoomDetector::RebuildRooms(grid, &old);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 2.0f);
    // (0,1): outside to the west + exposed neighbour east; (1,1): exposed neighbour west.
    EXPECT_EQ(rooms.at(0).LeakEdges, 3);
}

TEST(RoomDetectorTest, SplitHandsEachPartItsCellsShareAndMergeAddsTheParts) {
    GridData grid = GridFromMap({
        "#############",
        "#...........#",
        "#############",
    });
    RoomMap whole = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_EQ(whole.at(0).Volume(), 11);
    whole.at(0).Oxygen = 8.8f;  // 0.8 per tile

    grid.SetCell({7, 1, 0}, CellType::Wall);  // 6 cells to the west, 4 to the east
    RoomMap parts = RoomDetector::RebuildRooms(grid, &whole);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts.at(0).Cells, RowCells(1, 1, 6));
    EXPECT_NEAR(parts.at(0).Oxygen, 4.8f, 1e-5f);
    EXPECT_EQ(parts.at(1).Cells, RowCells(1, 8, 11));
    EXPECT_NEAR(parts.at(1).Oxygen, 3.2f, 1e-5f);

    // The same split from a 10-cell layout holding 8.0 (cells only, whatever joined them).
    RoomMap ten;
    ten[0].Cells = RowCells(1, 1, 6);
    for (CellCoord c : RowCells(1, 8, 11)) ten[0].Cells.push_back(c);
    ten[0].Oxygen = 8.0f;
    RoomMap fromTen = RoomDetector::RebuildRooms(grid, &ten);
    EXPECT_NEAR(fromTen.at(0).Oxygen, 4.8f, 1e-5f);
    EXPECT_NEAR(fromTen.at(1).Oxygen, 3.2f, 1e-5f);

    // Opening the wall again merges the parts; the reopened cell brings no oxygen.
    grid.SetCell({7, 1, 0}, CellType::Floor);
    RoomMap merged = RoomDetector::RebuildRooms(grid, &fromTen);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged.at(0).Volume(), 11);
    EXPECT_NEAR(merged.at(0).Oxygen, 8.0f, 1e-5f);
}

TEST(RoomDetectorTest, NewFloorJoiningARoomBringsNoOxygen) {
    GridData grid = GridFromMap({
        "#################",
        "#..........     #",
        "#################",
    });
    RoomMap ten = RoomDetector::RebuildRooms(grid, nullptr);
    ASSERT_EQ(ten.at(0).Volume(), 10);
    EXPECT_EQ(ten.at(0).LeakEdges, 1);  // the enclosed void next to it
    ten.at(0).Oxygen = 8.0f;
    for (int x = 11; x <= 15; ++x) grid.SetCell({x, 1, 0}, CellType::Floor);
    RoomMap fifteen = RoomDetector::RebuildRooms(grid, &ten);
    ASSERT_EQ(fifteen.size(), 1u);
    EXPECT_EQ(fifteen.at(0).Volume(), 15);
    EXPECT_FLOAT_EQ(fifteen.at(0).Oxygen, 8.0f);
    EXPECT_EQ(fifteen.at(0).LeakEdges, 0);
}

}  // namespace
}  // namespace Tolvaran::Grid
