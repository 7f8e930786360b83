/*
 * Checks GridData as a sparse store: a cell without an entry reads as the zero record, and each
 * write decides from the resulting record whether an entry is kept, created or removed. The tests
 * therefore look at HasEntry and EntryCount as well as GetCell, because a stored zero record and a
 * missing cell read the same. Most build a small grid, write through one setter and read the
 * result back. The last ones fix the enumeration orders and the JSON layout of a cell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Grid/CellDataJson.h"
#include "Grid/GridData.h"
#include "GridFixture.h"

namespace Tolvaran::Grid {
namespace {

// Keeps order and repeats, so comparing the result with a vector checks the visiting sequence and
// not just the set of cells.
std::vector<CellCoord> Collect(const auto& range) {
    std::vector<CellCoord> out;
    for (CellCoord c : range) out.push_back(c);
    return out;
}

TEST(GridDataTest, MissingAndOutsideCellsReadAsZeroRecordWithRoomIdZero) {
    GridData grid({4, 3}, {10, 20, 0});
    // Size 4x3 at origin (10, 20) covers x 10 to 13 and y 20 to 22. The first two probes are
    // opposite corners inside; the next three each lie one step outside, past the left, right and
    // top edge.
    const CellCoord probes[] = {{10, 20, 0}, {13, 22, 0}, {9, 20, 0}, {14, 20, 0},
                                {10, 23, 0}, CellCoord::None()};
    for (CellCoord c : probes) {
        CellData d = grid.GetCell(c);
        EXPECT_EQ(d, CellData{}) << c.x << "," << c.y;
        EXPECT_EQ(d.RoomId, 0);
        EXPECT_EQ(d.Type, CellType::Void);
        EXPECT_EQ(grid.GetObject(c), ObjectType::None);
    }
    // Reading must not create entries, inside the bounds or outside.
    EXPECT_EQ(grid.EntryCount(), 0);
}

TEST(GridDataTest, BoundsTestUsesOriginAndIgnoresZ) {
    GridData grid({4, 3}, {-2, 5, 0});
    struct Case { CellCoord c; bool inside; };
    // The upper edge is exclusive: origin -2 with width 4 gives x from -2 to 1, so x = 2 is out,
    // and origin 5 with height 3 gives y from 5 to 7, so y = 8 is out.
    const Case cases[] = {
        {{-2, 5, 0}, true},  {{1, 7, 0}, true},   {{2, 7, 0}, false}, {{1, 8, 0}, false},
        {{-3, 5, 0}, false}, {{-2, 4, 0}, false}, {{0, 6, 3}, true},  {{0, 6, -1}, true},
        {CellCoord::None(), false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(grid.IsInsideBounds(k.c), k.inside) << k.c.x << "," << k.c.y << "," << k.c.z;
    }
}

TEST(GridDataTest, ZOffThePlaneNeverMatchesAStoredCell) {
    GridData grid({3, 3}, {0, 0, 0});
    grid.SetCell({1, 1, 0}, CellType::Floor);
    EXPECT_EQ(grid.GetCell({1, 1, 1}).Type, CellType::Void);
    // This cell passes the bounds test, which ignores z, so the write has to be dropped by a
    // separate check of z. Without that, it would land on (2, 2, 0) or add a second entry.
    grid.SetCell({2, 2, 1}, CellType::Wall);
    CellData d;
    d.Type = CellType::Floor;
    grid.OverwriteCellData({0, 0, -1}, d);
    EXPECT_EQ(grid.EntryCount(), 1);
    EXPECT_EQ(grid.GetCell({2, 2, 0}).Type, CellType::Void);
    EXPECT_EQ(grid.GetCell({2, 2, 1}).Type, CellType::Void);
}

TEST(GridDataTest, WritingBackAnUntouchedMissingCellStoresIt) {
    GridData grid({3, 3}, {0, 0, 0});
    const CellCoord c{1, 1, 0};
    grid.SetCell(c, CellType::Void);
    EXPECT_FALSE(grid.HasEntry(c));
    // RoomId 0 is not "no room", so the zero record is not empty.
    grid.OverwriteCellData(c, grid.GetCell(c));
    EXPECT_TRUE(grid.HasEntry(c));
    // SetCell(Void) removes it again: it has no blueprint, object or blocking.
    grid.SetCell(c, CellType::Void);
    EXPECT_FALSE(grid.HasEntry(c));

    // SetRoomId follows the same write rule without the copy.
    grid.SetRoomId(c, -1);
    EXPECT_FALSE(grid.HasEntry(c));
    // The write starts from the zero record of the missing cell. Room id 3 makes that record worth
    // storing, while -1 leaves it empty, so going back to -1 removes the entry.
    grid.SetRoomId(c, 3);
    EXPECT_EQ(grid.GetCell(c).RoomId, 3);
    grid.SetRoomId(c, -1);  // nothing else holds the entry
    EXPECT_FALSE(grid.HasEntry(c));
    grid.SetCell(c, CellType::Floor);
    grid.SetRoomId(c, -1);
    EXPECT_TRUE(grid.HasEntry(c));
    EXPECT_EQ(grid.GetCell(c).RoomId, -1);
}

TEST(GridDataTest, OverwriteRemovesOnlyWhenEveryEmptyConditionHolds) {
    // Captureless lambdas convert to the plain function pointer, so each case can state just the
    // one field it changes.
    struct Case { const char* name; void (*change)(CellData&); bool stored; };
    const Case cases[] = {
        {"empty", [](CellData&) {}, false},
        {"floor", [](CellData& d) { d.Type = CellType::Floor; }, true},
        {"blueprint", [](CellData& d) { d.HasBlueprint = true; }, true},
        {"object", [](CellData& d) { d.Object = ObjectType::Bed; }, true},
        {"blocks", [](CellData& d) { d.ObjectBlocksWalk = true; }, true},
        {"room0", [](CellData& d) { d.RoomId = 0; }, true},
        {"sealed", [](CellData& d) { d.DoorSealed = true; }, true},
        // Fields outside the rule do not keep an entry alive.
        {"crop text", [](CellData& d) { d.HydroCropId = "kale"; }, false},
        {"airtight", [](CellData& d) { d.DoorAirTight = true; }, false},
        {"bed", [](CellData& d) { d.IsBed = true; }, false},
    };
    for (const Case& k : cases) {
        GridData grid({2, 2}, {0, 0, 0});
        // Starting from a stored wall means the cases that expect no entry prove a removal, not
        // merely that nothing was added.
        grid.SetCell({0, 0, 0}, CellType::Wall);
        CellData d;
        // The default room id 0 would by itself keep the entry, so it is set to -1 first and each
        // case then shows the effect of its own change.
        d.RoomId = -1;
        k.change(d);
        EXPECT_EQ(d.IsEmpty(), !k.stored) << k.name;
        grid.OverwriteCellData({0, 0, 0}, d);
        EXPECT_EQ(grid.HasEntry({0, 0, 0}), k.stored) << k.name;
        if (k.stored) {
            EXPECT_EQ(grid.GetCell({0, 0, 0}), d) << k.name;
        }
    }
}

TEST(GridDataTest, SetCellKeepsOtherFieldsAndVoidKeepsCellsThatStillHoldSomething) {
    GridData grid({3, 3}, {0, 0, 0});
    const CellCoord c{2, 0, 0};
    CellData d;
    d.Type = CellType::Floor;
    d.HasBlueprint = true;
    d.BlueprintItemId = "wall_basic";
    d.BlueprintPriority = 3;
    d.RoomId = 7;
    grid.OverwriteCellData(c, d);
    // Only the type changes here. The blueprint keeps the entry alive, so the item text and the
    // room id survive with it.
    grid.SetCell(c, CellType::Void);
    ASSERT_TRUE(grid.HasEntry(c));
    CellData after = grid.GetCell(c);
    EXPECT_EQ(after.Type, CellType::Void);
    EXPECT_TRUE(after.HasBlueprint);
    EXPECT_EQ(after.BlueprintItemId, "wall_basic");
    EXPECT_EQ(after.RoomId, 7);

    // The room id and other texts are not looked at: without blueprint the entry goes.
    after.HasBlueprint = false;
    // The two writes use different removal rules. This one still stores the record because of room
    // id 7; the SetCell(Void) after it ignores the room id and removes the entry.
    grid.OverwriteCellData(c, after);
    grid.SetCell(c, CellType::Void);
    EXPECT_FALSE(grid.HasEntry(c));

    // Out of bounds for a 3x3 grid, so the write is dropped without an error. The count of 0 also
    // confirms that the entry above is gone.
    grid.SetCell({5, 5, 0}, CellType::Floor);
    EXPECT_EQ(grid.EntryCount(), 0);
}

TEST(GridDataTest, SetObjectNeedsStructureAndNoneClearsBlocking) {
    GridData grid({3, 3}, {0, 0, 0});
    grid.SetObject({0, 0, 0}, ObjectType::Bed);
    EXPECT_FALSE(grid.HasEntry({0, 0, 0}));

    CellData d;
    d.Type = CellType::Floor;
    d.ObjectBlocksWalk = true;
    d.ObjectItemId = "engine_small";
    grid.OverwriteCellData({1, 1, 0}, d);
    // Placing an object leaves ObjectBlocksWalk as it was, so the flag seen below comes from the
    // earlier overwrite.
    grid.SetObject({1, 1, 0}, ObjectType::Engine);
    EXPECT_EQ(grid.GetObject({1, 1, 0}), ObjectType::Engine);
    EXPECT_TRUE(grid.GetCell({1, 1, 0}).ObjectBlocksWalk);
    // Clearing the object resets the blocking flag but leaves ObjectItemId, so a non-empty item id
    // does not prove that an object stands there.
    grid.SetObject({1, 1, 0}, ObjectType::None);
    EXPECT_EQ(grid.GetObject({1, 1, 0}), ObjectType::None);
    EXPECT_FALSE(grid.GetCell({1, 1, 0}).ObjectBlocksWalk);
    EXPECT_EQ(grid.GetCell({1, 1, 0}).ObjectItemId, "engine_small");
}

TEST(GridDataTest, ToggleDoorFlipsOnlyDoors) {
    GridData grid = Testing::GridFromMap({".D"});
    grid.ToggleDoor({1, 0, 0});
    EXPECT_TRUE(grid.GetCell({1, 0, 0}).DoorSealed);
    EXPECT_FALSE(grid.GetCell({1, 0, 0}).IsWalkable());
    grid.ToggleDoor({1, 0, 0});
    EXPECT_FALSE(grid.GetCell({1, 0, 0}).DoorSealed);
    EXPECT_TRUE(grid.GetCell({1, 0, 0}).IsWalkable());
    // Plain floor has no door, so the call must leave DoorSealed false.
    grid.ToggleDoor({0, 0, 0});
    EXPECT_FALSE(grid.GetCell({0, 0, 0}).DoorSealed);
}

TEST(GridDataTest, WalkableCells) {
    // The blocking flag overrides a walkable type, and a sealed door stops walking. DoorAirTight
    // plays no part: an open air-tight door can be walked through.
    struct Case { char map; bool blocks; bool walkable; };
    const Case cases[] = {{'.', false, true},  {',', false, true}, {'#', false, false},
                          {' ', false, false}, {'D', false, true}, {'S', false, false},
                          {'.', true, false},  {'A', false, true}};
    for (const Case& k : cases) {
        CellData d = Testing::CellFromChar(k.map);
        d.ObjectBlocksWalk = k.blocks;
        EXPECT_EQ(d.IsWalkable(), k.walkable) << "'" << k.map << "' blocks=" << k.blocks;
    }
}

TEST(GridDataTest, ClearAllRemovesEveryEntry) {
    GridData grid = Testing::GridFromMap({"#.#", "D.,"});
    EXPECT_GT(grid.EntryCount(), 0);
    grid.ClearAll();
    EXPECT_EQ(grid.EntryCount(), 0);
    // The map stored room id -1 in its cells, so reading the zero record with room id 0 shows that
    // the entries are really gone.
    for (CellCoord c : grid.AllCellsInBounds()) EXPECT_EQ(grid.GetCell(c), CellData{});
}

TEST(GridDataTest, EnumerationOrders) {
    // The rim runs along x first, giving the bottom and then the top cell of each column, and then
    // along the inner rows, giving left and then right. A 3x3 grid ends with (0, 1), (2, 1); a 3x2
    // grid has no inner rows and so no side cells.
    struct Case {
        GridSize size;
        CellCoord origin;
        std::vector<CellCoord> all;
        std::vector<CellCoord> rim;
    };
    const Case cases[] = {
        {{3, 2}, {5, -1, 0},
         {{5, -1}, {6, -1}, {7, -1}, {5, 0}, {6, 0}, {7, 0}},
         {{5, -1}, {5, 0}, {6, -1}, {6, 0}, {7, -1}, {7, 0}}},
        {{3, 3}, {0, 0, 0},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}, {0, 1}, {2, 1}}},
        // One row: every rim cell twice, as bottom and as top row.
        {{3, 1}, {0, 0, 0},
         {{0, 0}, {1, 0}, {2, 0}},
         {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}}},
        // One column: the side cells twice, as left and as right side.
        {{1, 4}, {2, 0, 0},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}},
         {{2, 0}, {2, 3}, {2, 1}, {2, 1}, {2, 2}, {2, 2}}},
        {{0, 5}, {0, 0, 0}, {}, {}},
    };
    for (const Case& k : cases) {
        GridData grid(k.size, k.origin);
        EXPECT_EQ(Collect(grid.AllCellsInBounds()), k.all) << k.size.x << "x" << k.size.y;
        EXPECT_EQ(Collect(grid.BoundaryCells()), k.rim) << k.size.x << "x" << k.size.y;
    }
}

TEST(GridDataTest, CellDataJsonRoundTripUsesFieldNamesInOrder) {
    CellData d;
    d.Type = CellType::Wall;
    d.RoomId = -1;
    d.ObjectItemId = "door_basic";
    d.Object = ObjectType::Door;
    d.DoorSealed = true;
    d.BlueprintType = Jobs::TaskType::BuildDoor;
    d.HasBlueprint = true;
    d.BlueprintRot = 270;
    d.HydroStage = Sim::GrowthStage::Old;
    d.HydroStageT = 2.5f;
    d.BedAssignedCrewId = -1;
    d.BedRootY = -4;
    Engine::Json j = d;
    // The JSON object has to keep insertion order; one that sorts its keys would put
    // BedAssignedCrewId first and fail here.
    const std::vector<std::string> keys = {
        "Type", "RoomId", "ObjectItemId", "Object", "ObjectBlocksWalk", "DoorSealed",
        "DoorAirTight", "BlueprintType", "HasBlueprint", "BlueprintItemId", "BlueprintPriority",
        "BlueprintRot", "HydroCropId", "HydroPlanted", "HydroStage", "HydroStageT",
        "HydroMaintenanceT", "HydroNeedsPlanting", "HydroNeedsMaintenance",
        "HydroReadyToHarvest", "HydroBlocked", "IsBed", "BedAssignedCrewId", "BedRootX",
        "BedRootY"};
    std::vector<std::string> written;
    for (auto it = j.begin(); it != j.end(); ++it) written.push_back(it.key());
    EXPECT_EQ(written, keys);
    // Enums are written as their integer values, so renumbering an enumerator changes the meaning
    // of JSON already written.
    EXPECT_EQ(j["Object"], 1);
    EXPECT_EQ(j["HydroStage"], 3);
    EXPECT_EQ(j.get<CellData>(), d);
    // Missing keys read as the zero record.
    EXPECT_EQ(Engine::Json::object().get<CellData>(), CellData{});
}

}  // namespace
}  // namespace Tolvaran::Grid
