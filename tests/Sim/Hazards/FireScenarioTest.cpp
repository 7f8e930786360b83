#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Agents/CrewManager.h"
#include "HazardsFixture.h"

namespace Tolvaran::Sim::Hazards::Testing {
namespace {

struct FireScenario : HazardsFixture {
    // A 6 x 4 room in walls, lower-left wall corner at (2, 2), with an open door east onto a
    // corridor that ends in a closed door.
    void Room() {
        Paint({"########",
               "#......#",
               "#......D..S",
               "#......#",
               "#......#",
               "########"},
              {2, 2, 0});
    }
    static bool InsideRoomOrThroughTheOpenDoor(CellCoord c) {
        const bool room = c.x >= 3 && c.x <= 8 && c.y >= 3 && c.y <= 6;
        const bool corridor = c.y == 5 && c.x >= 9 && c.x <= 11;
        return room || corridor;
    }
};

TEST_F(FireScenario, AnUnattendedFireSpreadsUntilWallsAndClosedDoorsStopIt) {
    LoadHazards();
    Room();
    fire->spreadChancePerTick = 0.6f;
    fire->currentDay = 300;
    ASSERT_TRUE(fire->TryIgnite({4, 4, 0}));
    std::set<std::pair<int, int>> everBurnt;
    for (int tick = 0; tick < 200; ++tick) {
        for (CellCoord c : Burning()) {
            everBurnt.insert({c.x, c.y});
            EXPECT_TRUE(InsideRoomOrThroughTheOpenDoor(c)) << c.x << "," << c.y;
        }
        fire->TickFire();
    }
    // Every cell it could reach burnt at some time: 24 in the room, the open door, 2 corridor
    // cells; nothing behind the walls or the closed door.
    EXPECT_EQ(everBurnt.size(), 27u);
    EXPECT_FALSE(everBurnt.count({12, 5})) << "the closed door held";
}

TEST_F(FireScenario, WithCrewAboardTheFireIsPutOut) {
    withCrew = true;
    LoadHazards();
    Room();
    crew->fireSim = fire;
    crew->jobManager = jobs;
    crew->build = build;
    crew->resourceWorld = world;
    PlaceCrew({{7, 3, 0}});
    fire->tickSeconds = 2.0f;  // twenty seconds before it would burn out by itself
    fire->spreadChancePerTick = 0.0f;
    fire->currentDay = 300;
    ASSERT_TRUE(fire->TryIgnite({4, 4, 0}));
    for (int frame = 0; frame < 60 * 30 && fire->BurningCount() > 0; ++frame) Frame();
    EXPECT_EQ(fire->BurningCount(), 0);
    EXPECT_EQ(fire->GetStats().putOut, 1);
    EXPECT_EQ(fire->GetStats().burntOut, 0);
    Frame();
    EXPECT_TRUE(Tasks(Jobs::TaskType::ExtinguishFire).empty());
}

}  // namespace
}  // namespace Tolvaran::Sim::Hazards::Testing
