#include <cmath>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/RunDifficulty.h"
#include "Sim/LifeSupport/OxygenEqualiser.h"
#include "Sim/LifeSupport/OxygenFixture.h"

namespace Tolvaran::Sim::LifeSupport::Testing {
namespace {

// A sealed 10-cell room (id 0).
const std::vector<std::string> kTenCellRoom{
    "############",
    "#..........#",
    "############",
};

// Rooms of 10 and 4 cells joined by an open door.
const std::vector<std::string> kTwoRoomsAndADoor{
    "#################",
    "#..........D....#",
    "#################",
};

TEST_F(OxygenFixture, WithoutRoomVolumeATickChangesNothing) {
    Ship({"###", "###"});
    ASSERT_TRUE(rooms.empty());
    oxygen.TickOxygen();
    EXPECT_EQ(oxygen.AverageOxygenPerTile(), 0.0f);

    // A room emptied of cells (volume 0) keeps the averages of the last real tick.
    Ship(kTenCellRoom);
    rooms.at(0).Oxygen = 5.0f;
    oxygen.TickOxygen();
    ASSERT_FLOAT_EQ(oxygen.AverageOxygenPerTile(), 0.5f);
    rooms.at(0).Cells.clear();
    rooms.at(0).Oxygen = 3.0f;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 3.0f);
    EXPECT_FLOAT_EQ(oxygen.AverageOxygenPerTile(), 0.5f);
}

TEST(OxygenLeaks, ShareCompoundsPerLeakEdgeAndStopsAtThreeQuarters) {
    OxygenSim oxygen;
    struct Case {
        int edges;
        float share;
    };
    for (Case c : {Case{0, 0.0f}, Case{1, 0.02f}, Case{5, 0.0960792f}, Case{68, 0.746852f}, Case{69, 0.75f},
                   Case{400, 0.75f}}) {
        EXPECT_NEAR(oxygen.LeakShare(c.edges), c.share, 1e-5f) << c.edges << " edges";
    }
}

TEST_F(OxygenFixture, ARoomOpenToSpaceLosesItsAirEveryTick) {
    Ship({
        "########",
        "#......#",
        "#......#",
        "########",
    });
    grid.SetCell({7, 1, 0}, Grid::CellType::Void);  // a hole in the hull
    DetectRooms();
    ASSERT_EQ(rooms.size(), 1u) << "the room keeps its cells when it opens";
    Grid::RoomData& room = rooms.begin()->second;
    ASSERT_GT(room.LeakEdges, 0);
    room.Oxygen = 10.0f;
    float share = oxygen.LeakShare(room.LeakEdges);
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(room.Oxygen, 10.0f * (1.0f - share));
    for (int i = 0; i < 200; ++i) oxygen.TickOxygen();
    EXPECT_LT(room.Oxygen, 0.01f);
}

TEST_F(OxygenFixture, ProductionStopsAtTheCapAndOneCrewMemberBreathesFromIt) {
    Ship(kTenCellRoom);
    items.Add("o2gen", 18.0f, 0.0f, 0.0f);
    PutDevice({5, 1, 0}, "o2gen");
    Grid::RoomData& room = rooms.at(0);
    room.Oxygen = 12.0f;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(room.Oxygen, 12.0f) << "1.2 per cell is the most a room holds";

    // Nothing producing, one crew member inside, difficulty multiplier 1.
    PutDevice({5, 1, 0}, "");
    crew.rooms = {0};
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(room.Oxygen, 11.97f);
    // Two crew members in the room, one outside every room (breathes nothing from it).
    crew.rooms = {0, 0, -1};
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(room.Oxygen, 11.91f);
}

TEST_F(OxygenFixture, AnOpenDoorEvensOutAFullAndAnEmptyRoom) {
    Ship(kTwoRoomsAndADoor);
    ASSERT_EQ(rooms.size(), 2u);
    Grid::RoomData& big = RoomAt({1, 1, 0});
    Grid::RoomData& small = RoomAt({13, 1, 0});
    ASSERT_EQ(big.Volume(), 10);
    ASSERT_EQ(small.Volume(), 4);
    big.Oxygen = 10.0f;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(big.Oxygen, 9.4f);
    EXPECT_FLOAT_EQ(small.Oxygen, 0.6f);
    EXPECT_FLOAT_EQ(oxygen.AverageOxygenPerTile(), 10.0f / 14.0f);

    for (int i = 0; i < 100; ++i) oxygen.TickOxygen();
    EXPECT_NEAR(big.OxygenPerTile(), small.OxygenPerTile(), 1e-4f);

    // A closed door keeps them apart.
    Grid::CellData door = grid.GetCell({11, 1, 0});
    door.DoorSealed = true;
    grid.OverwriteCellData({11, 1, 0}, door);
    DetectRooms();
    RoomAt({1, 1, 0}).Oxygen = 10.0f;
    RoomAt({13, 1, 0}).Oxygen = 0.0f;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(RoomAt({13, 1, 0}).Oxygen, 0.0f);
}

TEST(OxygenEqualiserDiffuse, FlowsComeFromTheValuesBeforeAnyChangeAndNeverGoBelowZero) {
    // Three rooms in a row: 0 - 1 - 2, each of 2 cells.
    Grid::RoomMap rooms;
    for (int id = 0; id < 3; ++id) {
        rooms[id].Id = id;
        rooms[id].Cells = {{id * 3, 0, 0}, {id * 3 + 1, 0, 0}};
    }
    rooms[0].Oxygen = 2.0f;  // 1.0 per cell
    rooms[1].Oxygen = 0.0f;
    rooms[2].Oxygen = 2.0f;
    Grid::RoomGraph graph{{0, {1}}, {1, {0, 2}}, {2, {1}}};
    OxygenEqualiser::Diffuse(rooms, graph, 0.5f);
    // Room 1 receives from both sides at once: 1.0 x 0.5 x 2 each.
    EXPECT_FLOAT_EQ(rooms[0].Oxygen, 1.0f);
    EXPECT_FLOAT_EQ(rooms[1].Oxygen, 2.0f);
    EXPECT_FLOAT_EQ(rooms[2].Oxygen, 1.0f);

    // A rate so high that the giving room would go negative stops at 0.
    rooms[0].Oxygen = 2.0f;
    rooms[1].Oxygen = 0.0f;
    OxygenEqualiser::Diffuse(rooms, Grid::RoomGraph{{0, {1}}, {1, {0}}}, 3.0f);
    EXPECT_FLOAT_EQ(rooms[0].Oxygen, 0.0f);
    EXPECT_FLOAT_EQ(rooms[1].Oxygen, 6.0f) << "no upper clamp while equalising";
}

TEST_F(OxygenFixture, DevicesNeedTheirPowerAndActOncePerCell) {
    Ship(kTenCellRoom);
    FakePower power;
    oxygen.utilities = power.Utilities();
    items.Add("powered", 18.0f, 0.0f, 6.0f);
    items.Add("free", 18.0f, 0.0f, 0.0f);
    items.Add("scrubber", 0.0f, 9.0f, 0.0f);
    const float dayFraction = 0.5f / 18.0f;

    PutDevice({2, 1, 0}, "powered");
    power.grant = false;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 0.0f) << "an unpowered generator makes nothing";
    ASSERT_EQ(power.draws.size(), 1u);
    EXPECT_FLOAT_EQ(power.draws[0].second, dayFraction * 6.0f);
    EXPECT_EQ(power.draws[0].first, (CellCoord{2, 1, 0}));

    power.grant = true;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, dayFraction * 18.0f);

    // A device without power use runs whatever the network says; one using oxygen takes it.
    power.grant = false;
    rooms.at(0).Oxygen = 0.0f;
    PutDevice({3, 1, 0}, "free");
    PutDevice({4, 1, 0}, "free");  // an item on two cells acts twice
    PutDevice({5, 1, 0}, "scrubber");
    power.draws.clear();
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 2.0f * dayFraction * 18.0f - dayFraction * 9.0f);
    EXPECT_EQ(power.draws.size(), 1u) << "only the powered item asks for power";
}

TEST_F(OxygenFixture, PlantsAddTheirStageShareUnlessBlockedOrUnplanted) {
    Ship(kTenCellRoom);
    crops.Add(SteadyCrop("moss", 0.05f));
    PutTray({1, 1, 0}, "moss");
    PutTray({2, 1, 0}, "moss");
    PutTray({3, 1, 0}, "moss", /*planted=*/false);
    PutTray({4, 1, 0}, "moss", true, /*blocked=*/true);
    PutTray({5, 1, 0}, "unknown crop");
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 0.1f);
}

TEST_F(OxygenFixture, RoomAirPerCellForUnknownRoomsIsZero) {
    Ship(kTenCellRoom);
    rooms.at(0).Oxygen = 7.0f;
    EXPECT_FLOAT_EQ(oxygen.OxygenPerTileForRoom(0), 0.7f);
    EXPECT_EQ(oxygen.OxygenPerTileForRoom(-1), 0.0f);
    EXPECT_EQ(oxygen.OxygenPerTileForRoom(5), 0.0f);
    OxygenSim unset;
    EXPECT_EQ(unset.OxygenPerTileForRoom(0), 0.0f);
}

TEST_F(OxygenFixture, TheMaximumAverageRemembersTheBestTick) {
    Ship(kTenCellRoom);
    rooms.at(0).Oxygen = 8.0f;
    oxygen.TickOxygen();
    rooms.at(0).Oxygen = 2.0f;
    oxygen.TickOxygen();
    EXPECT_FLOAT_EQ(oxygen.AverageOxygenPerTile(), 0.2f);
    EXPECT_FLOAT_EQ(oxygen.MaxAverageOxygenPerTile(), 0.8f);
}

// The half-second clock in a running scene: one tick per interval of game time, at most one
// per frame, none while paused, none at all without a crop catalogue.
TEST(OxygenSimClock, TicksOnGameTimeAndScalesCrewUseByDifficulty) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Grid::GridData grid = Grid::Testing::GridFromMap(kTenCellRoom);
    Grid::RoomMap rooms = Grid::RoomDetector::RebuildRooms(grid, nullptr);
    FakeBreathing crew;
    crew.rooms = {0};
    CropDatabase crops;
    OxygenSim* oxygen = nullptr;
    host.scenes.Register("Main", [&](Engine::Scene& s) {
        oxygen = &s.CreateObject("Oxygen").AddComponent<OxygenSim>();
        oxygen->crewManager = &crew;
    });
    host.scenes.LoadScene("Main");
    host.Step(0.1f);
    const float perCrew = oxygen->BaseO2PerCrewPerTick() * RunDifficulty::Current(host).CrewO2UseMultiplier;
    EXPECT_FLOAT_EQ(oxygen->o2PerCrewPerTick, perCrew);

    oxygen->Initialise(&grid, &rooms);
    rooms.at(0).Oxygen = 10.0f;
    for (int i = 0; i < 10; ++i) host.Step(0.125f);
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 10.0f) << "no crop catalogue: the air stands still";

    oxygen->cropDb = &crops;
    for (int i = 0; i < 8; ++i) host.Step(0.125f);  // 1 s of game time: two ticks
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 10.0f - 2.0f * perCrew);
    host.Step(3.0f);  // one long frame is still one tick
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 10.0f - 3.0f * perCrew);

    host.time.timeScale = 0.0f;
    for (int i = 0; i < 20; ++i) host.Step(0.125f);
    EXPECT_FLOAT_EQ(rooms.at(0).Oxygen, 10.0f - 3.0f * perCrew) << "paused";
    host.scenes.UnloadAll();
}

}  // namespace
}  // namespace Tolvaran::Sim::LifeSupport::Testing
