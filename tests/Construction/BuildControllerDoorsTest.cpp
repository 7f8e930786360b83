/*
 * Checks how doors open and close, by ToggleDoorAt and by the controller's repeating power check,
 * and how both depend on the power use of the door's item. PutDoor writes a finished door straight
 * into the grid, and RunSeconds then advances frames so that the check can run. Closing needs no
 * power, while opening a powered door draws one day's use from the power system. The controller's
 * settings, including the power system, are fixed in the configure callback before Load.
 */
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"

namespace Tolvaran::Construction::Testing {
namespace {

struct BuildDoors : BuildControllerFixture {
    FakePowerSystem powerSystem;
    // Read when the configure callback runs, so a test has to set it before it calls LoadDoors.
    bool withPower = false;

    void LoadDoors() {
        configure = [this](BuildController& b) {
            if (withPower) b.powerSystem = &powerSystem;
        };
        Load();
        FloorRect(0, 0, 8, 8);
    }
    // A built door of the given item at a cell, open or closed.
    void PutDoor(CellCoord cell, const std::string& itemId, bool sealed) {
        // Writes the cell alone, without drawing a picture or raising gridChanges; the counts
        // expected below rely on that. The item id must exist, because Item's result is
        // dereferenced.
        CellData cd = G().GetCell(cell);
        cd.Object = ObjectType::Door;
        cd.ObjectItemId = itemId;
        cd.DoorAirTight = Item(itemId)->airTightDoor;
        cd.DoorSealed = sealed;
        G().OverwriteCellData(cell, cd);
    }
    bool Sealed(CellCoord cell) { return G().GetCell(cell).DoorSealed; }
    void RunSeconds(float seconds) {
        // Counts kDt per frame and not game time, so it also ends while timeScale is 0.
        for (float t = 0.0f; t < seconds; t += kDt) Frame();
    }
};

TEST_F(BuildDoors, UnpoweredDoorsToggleFreelyWithoutPower) {
    LoadDoors();
    // Guards the premise: if the item's data gave this door a power use, the test would no longer
    // cover an unpowered door.
    ASSERT_LE(Item("door")->powerUsePerDay, 0.0f);
    PutDoor({3, 3, 0}, "door", false);
    const DoorVisualSetSO& visuals = *Item("door")->doorVisuals;

    build->ToggleDoorAt({3, 3, 0});
    EXPECT_TRUE(Sealed({3, 3, 0}));
    EXPECT_EQ(Picture(objects, {3, 3, 0}), visuals.GetTile(true, false));
    build->ToggleDoorAt({3, 3, 0});
    EXPECT_FALSE(Sealed({3, 3, 0}));
    EXPECT_EQ(Picture(objects, {3, 3, 0}), visuals.GetTile(true, true));
    EXPECT_EQ(gridChanges, 2);

    RunSeconds(1.0f);
    EXPECT_FALSE(Sealed({3, 3, 0})) << "the power check leaves unpowered doors alone";
    build->ToggleDoorAt({5, 5, 0});  // no door there
    EXPECT_EQ(gridChanges, 2);
}

TEST_F(BuildDoors, WithoutAPowerSystemAPoweredDoorClosesButNeverOpens) {
    LoadDoors();
    ASSERT_GT(Item("door_airlock")->powerUsePerDay, 0.0f);
    PutDoor({3, 3, 0}, "door_airlock", false);
    build->ToggleDoorAt({3, 3, 0});
    ASSERT_TRUE(Sealed({3, 3, 0}));

    // The failed opening still redraws the door and announces the change.
    objects->ClearTile({3, 3, 0});
    gridChanges = 0;
    build->ToggleDoorAt({3, 3, 0});
    EXPECT_TRUE(Sealed({3, 3, 0}));
    EXPECT_EQ(Picture(objects, {3, 3, 0}), Item("door_airlock")->doorVisuals->GetTile(true, false));
    EXPECT_EQ(gridChanges, 1);

    // An open one (say, from a save) closes at the next check.
    PutDoor({5, 5, 0}, "door_airlock", false);
    gridChanges = 0;
    // The two extra frames make up for rounding when kDt is summed, so that one full interval
    // surely passes.
    RunSeconds(build->doorPowerCheckInterval + 2 * kDt);
    EXPECT_TRUE(Sealed({5, 5, 0}));
    EXPECT_EQ(gridChanges, 1);
}

TEST_F(BuildDoors, EveryOpeningDrawsADaysPowerUse) {
    withPower = true;
    powerSystem.available = 2.5f;
    LoadDoors();
    const float perDay = Item("door_airlock")->powerUsePerDay;
    // Both openings together must fit into the 2.5 available, or the second would fail for lack of
    // power.
    ASSERT_LE(2.0f * perDay, 2.5f);
    PutDoor({3, 3, 0}, "door_airlock", true);

    build->ToggleDoorAt({3, 3, 0});
    build->ToggleDoorAt({3, 3, 0});  // closing is free
    build->ToggleDoorAt({3, 3, 0});
    EXPECT_FALSE(Sealed({3, 3, 0}));
    EXPECT_EQ(powerSystem.draws, (std::vector<float>{perDay, perDay}));

    // While the network can still give a day's use, the check keeps the door open and draws nothing.
    powerSystem.available = perDay;
    RunSeconds(1.0f);
    EXPECT_FALSE(Sealed({3, 3, 0}));
    EXPECT_EQ(powerSystem.draws.size(), 2u);
    powerSystem.available = 0.0f;
    RunSeconds(0.3f);
    EXPECT_TRUE(Sealed({3, 3, 0}));
}

TEST_F(BuildDoors, PausedGameKeepsPoweredDoorsOpenUntilItResumes) {
    withPower = true;
    LoadDoors();
    PutDoor({2, 2, 0}, "door_airlock", false);
    PutDoor({6, 6, 0}, "door_airlock", false);
    host.time.timeScale = 0.0f;
    RunSeconds(2.0f);
    EXPECT_FALSE(Sealed({2, 2, 0}));
    EXPECT_FALSE(Sealed({6, 6, 0}));
    EXPECT_EQ(gridChanges, 0);

    host.time.timeScale = 1.0f;
    RunSeconds(build->doorPowerCheckInterval + 2 * kDt);
    EXPECT_TRUE(Sealed({2, 2, 0}));
    EXPECT_TRUE(Sealed({6, 6, 0}));
    EXPECT_EQ(gridChanges, 1) << "one announcement for all the doors closed in one check";
}

TEST_F(BuildDoors, ZeroIntervalChecksEveryFrameButNotWhilePaused) {
    // Sets configure itself, since LoadDoors would replace it. No power system is assigned, so the
    // airlock door closes at the first check that runs.
    configure = [](BuildController& b) { b.doorPowerCheckInterval = 0.0f; };
    Load();
    FloorRect(0, 0, 4, 4);
    PutDoor({1, 1, 0}, "door_airlock", false);
    host.time.timeScale = 0.0f;
    Frame();
    EXPECT_FALSE(Sealed({1, 1, 0}));
    host.time.timeScale = 1.0f;
    Frame();
    EXPECT_TRUE(Sealed({1, 1, 0}));
}

TEST_F(BuildDoors, PowerUseIsReadFromTheDoorsItem) {
    LoadDoors();
    BuildItemSO negative = *Item("door_airlock");
    negative.id = "leaky_door";
    negative.powerUsePerDay = -3.0f;
    AddItem(negative);
    struct Case {
        std::string id;
        bool powered;
        float use;
    };
    const Case cases[] = {
        {"", false, 0.0f},
        {"no_such_door", false, 0.0f},
        {"leaky_door", false, 0.0f},
        {"door", false, 0.0f},
        {"door_airlock", true, Item("door_airlock")->powerUsePerDay},
    };
    for (const Case& c : cases) {
        CellData cd;
        cd.Object = ObjectType::Door;
        cd.ObjectItemId = c.id;
        // Starts at -1 so that the expected 0 proves the method writes the value even when it
        // returns false. The negative use of leaky_door has to come out as 0 as well, not as -3.
        float use = -1.0f;
        EXPECT_EQ(build->TryGetDoorPowerUsePerDay(cd, use), c.powered) << c.id;
        EXPECT_FLOAT_EQ(use, c.use) << c.id;
        EXPECT_EQ(build->IsDoorPoweredNow({0, 0, 0}, cd, false), !c.powered) << "no power system: " << c.id;
    }
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
