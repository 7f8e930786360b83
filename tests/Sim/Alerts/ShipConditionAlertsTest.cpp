/*
 * Drives ShipConditionAlerts by hand against a small ship with two crew and checks which alerts it
 * raises, rewords and takes back. A typical test changes the air, the food, or a member's breath,
 * hunger or suit, calls CheckNow, then reads the recording alerts. Those recordings pile up for
 * the whole test, so an assertion looks at the last push, a count per key or the full list of
 * removals. Room air reaches the watch through the crew manager, which is pointed at a fake. The
 * last test skips the watch and calls ReadCrewAir directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildControllerFixture.h"
#include "Engine/Scene.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Alerts/ShipDeadlines.h"
#include "Sim/Hazards/HazardsFixture.h"

namespace Tolvaran::Sim::Alerts {
namespace {

using Core::ResourceType;
using Engine::CellCoord;

struct FakeRoomOxygen : Agents::IRoomOxygen {
    std::map<int, float> perTile;
    void Initialise(Grid::GridData*, Grid::RoomMap*) override {}
    float OxygenPerTileForRoom(int roomId) const override {
        // A room with no entry reads as full air, so clearing the map puts the whole ship back in
        // good air.
        auto it = perTile.find(roomId);
        return it == perTile.end() ? 1.0f : it->second;
    }
    float AverageOxygenPerTile() const override { return 1.0f; }
};

// Two crew members standing in rooms 1 and 2, raw food on the floor.
struct ConditionTest : Construction::Testing::BuildControllerFixture {
    FakeRoomOxygen air;
    Hazards::Testing::RecordingAlerts alerts;
    ShipConditionAlerts* watch = nullptr;

    void SetUp() override {
        withCrew = true;
        crewCount = 2;
        Load();
        auto food = std::make_shared<Core::Resources::ResourceDefSO>();
        food->id = "RawFood";
        food->resourceType = ResourceType::RawFood;
        world->defs.push_back(food);
        world->RebuildDefinitionMap();
        FloorRect(0, 0, 10, 10);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                // Room ids are written straight into the cells, with no walls: x 0 to 4 is room 1
                // and x 5 to 9 is room 2. Member(0) at (1, 1) therefore breathes perTile[1], and
                // Member(1) at (7, 7) breathes perTile[2].
                Grid::CellData cd = G().GetCell({x, y, 0});
                cd.RoomId = x < 5 ? 1 : 2;
                G().OverwriteCellData({x, y, 0}, cd);
            }
        PlaceCrew({{1, 1, 0}, {7, 7, 0}});
        crew->oxygenSim = &air;
        watch = &host.scenes.ActiveScene()->CreateObject("Watch").AddComponent<ShipConditionAlerts>();
        watch->crewManager = crew;
        watch->resourceWorld = world;
        watch->alerts = &alerts;
    }
    Agents::CrewMember& Member(int i) { return *crew->CrewRuntime()[static_cast<std::size_t>(i)].Data; }
    // Says the crew member's worker found no walk back to air, as a loaded run restores it.
    void CutOff(int i, bool cutOff) {
        auto* worker = crew->CrewRuntime()[static_cast<std::size_t>(i)].Pawn->Object().GetComponent<Agents::PawnWorker>();
        // The whole flight state is captured and applied again with only two flags changed, so the
        // rest of the worker's state stays as it was.
        Agents::WorkerFlightState flight = worker->CaptureFlight();
        flight.airReturning = cutOff;
        flight.airCutOff = cutOff;
        worker->ApplyFlight(flight);
    }
    int PushedWithKey(const std::string& key) const {
        int n = 0;
        // Counts pushes over the whole test, including alerts since taken back, so an alert that
        // comes, goes and comes again counts as 2.
        for (const auto& a : alerts.pushed) n += a.Key == key;
        return n;
    }
};

TEST_F(ConditionTest, LowOxygenNamesTheCrewInBadAirAndClearsWithIt) {
    // Enough food that LowFood stays quiet and the push list can be compared as a whole.
    Stack(ResourceType::RawFood, 20, {3, 3, 0});
    watch->CheckNow();
    EXPECT_TRUE(alerts.pushed.empty()) << "good air, enough food, healthy crew";

    air.perTile[2] = 0.59f;
    watch->CheckNow();
    ASSERT_EQ(alerts.pushed.size(), 1u);
    EXPECT_EQ(alerts.pushed[0].Type, AlertType::LowOxygen);
    EXPECT_EQ(alerts.pushed[0].Key, "LowOxygen");
    EXPECT_EQ(alerts.pushed[0].Message, "Low oxygen around " + Member(1).Name);
    EXPECT_EQ(alerts.pushed[0].Cell, (CellCoord{7, 7, 0}));

    // With both members in bad air the same alert switches from a name to a head count.
    air.perTile[1] = 0.1f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, "Low oxygen around 2 crew");

    air.perTile.clear();
    watch->CheckNow();
    watch->CheckNow();
    EXPECT_EQ(alerts.removed, std::vector<std::string>{"LowOxygen"}) << "taken back once";
}

TEST_F(ConditionTest, LowFoodWhenRawFoodCoversFewerThanAFewDays) {
    // Two crew at 0.04 hunger a day, 0.5 per unit, over 3 days: 0.48 units, so one is enough.
    watch->CheckNow();
    // Nothing has been spawned yet, so 0 units are set against the 0.48 needed.
    EXPECT_EQ(PushedWithKey("LowFood"), 1);
    EXPECT_EQ(alerts.pushed.back().Message, "Low food: 0 left (0d)");
    Stack(ResourceType::RawFood, 1, {3, 3, 0});
    watch->CheckNow();
    EXPECT_EQ(PushedWithKey("LowFood"), 1);
    EXPECT_EQ(alerts.removed, std::vector<std::string>{"LowFood"});

    watch->lowFoodDays = 30.0f;  // 4.8 units
    watch->CheckNow();
    EXPECT_EQ(PushedWithKey("LowFood"), 2);
    // One unit at 0.16 a day lasts 6.25 days, which the message rounds down to 6.
    EXPECT_EQ(alerts.pushed.back().Message, "Low food: 1 left (6d)") << "two crew eat 0.16 a day";

    for (const auto& entry : crew->CrewRuntime()) entry.Data->IsAlive = false;
    EXPECT_FLOAT_EQ(watch->FoodNeededFor(30.0f), 0.0f) << "the dead eat nothing";
}

TEST_F(ConditionTest, CrewCriticalWhenBreathOrHungerIsNearDeath) {
    Stack(ResourceType::RawFood, 20, {3, 3, 0});
    Member(0).Breath = 0.35f;
    watch->CheckNow();
    ASSERT_EQ(PushedWithKey("CrewCritical"), 1);
    EXPECT_EQ(alerts.pushed.back().Message, Member(0).Name + " is suffocating");
    EXPECT_EQ(alerts.pushed.back().Cell, (CellCoord{1, 1, 0}));
    // Breath is restored as the other member's hunger drops, so the alert has to move to a new
    // member and a new cause.
    Member(0).Breath = 1.0f;
    Member(1).Hunger = 0.1f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, Member(1).Name + " is starving");
    // The two members are now near death for different reasons, so the shared text gives no cause.
    Member(0).Breath = 0.2f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, "2 crew near death");
}

TEST_F(ConditionTest, ASuitOutsideAirWarnsUnderADayLeftAndACutOffMemberIsNamed) {
    Stack(ResourceType::RawFood, 20, {3, 3, 0});
    // Airless room 2 raises LowOxygen as well, which is why this test counts by key and not by the
    // size of the push list.
    air.perTile[2] = 0.0f;  // member 1 breathes from the suit
    Member(1).SuitOxygen = 0.26f;  // 1.04 days at a quarter a day
    watch->CheckNow();
    EXPECT_EQ(PushedWithKey("SuitLow"), 0) << "more than a day left";

    Member(1).SuitOxygen = 0.2f;  // 0.8 days: 19.2 hours
    watch->CheckNow();
    ASSERT_EQ(PushedWithKey("SuitLow"), 1);
    EXPECT_EQ(alerts.pushed.back().Type, AlertType::SuitLow);
    EXPECT_EQ(alerts.pushed.back().Message, Member(1).Name + " is low on suit air: suit empty in 19h");
    EXPECT_EQ(alerts.pushed.back().Cell, (CellCoord{7, 7, 0}));
    Member(0).SuitOxygen = 0.1f;  // in breathable air: the suit refills, no warning
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, Member(1).Name + " is low on suit air: suit empty in 19h");

    // Cut off: its own alert names the member, and the suit warning gives way to it.
    CutOff(1, true);
    watch->CheckNow();
    ASSERT_EQ(PushedWithKey("CutOffFromAir"), 1);
    EXPECT_EQ(alerts.pushed.back().Type, AlertType::CutOffFromAir);
    EXPECT_EQ(alerts.pushed.back().Message, Member(1).Name + " is cut off from air (suit empty in 19h)");
    EXPECT_EQ(alerts.pushed.back().Cell, (CellCoord{7, 7, 0}));
    EXPECT_EQ(alerts.removed, std::vector<std::string>{"SuitLow"});

    air.perTile[1] = 0.0f;
    CutOff(0, true);
    // Member(1)'s suit is empty and Member(0)'s holds 0.1, but once two are cut off the text gives
    // a count and no hours.
    Member(1).SuitOxygen = 0.0f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, "2 crew are cut off from air");

    air.perTile.clear();  // back in air: both rows go
    watch->CheckNow();
    // The list covers the whole test: SuitLow went earlier, when the cut-off alert replaced it.
    // The workers' cut-off flags are still set here, so good air alone is enough to end
    // CutOffFromAir.
    EXPECT_EQ(alerts.removed, (std::vector<std::string>{"SuitLow", "LowOxygen", "CutOffFromAir"}));
}

TEST_F(ConditionTest, TheCrewsAirIsTheWorstRoomWithCrewAndTheLowestSuit) {
    air.perTile[1] = 0.7f;
    air.perTile[2] = 0.3f;
    Member(0).SuitOxygen = 0.8f;
    Member(1).SuitOxygen = 0.6f;
    CrewAirReading r = ReadCrewAir(*crew);
    EXPECT_EQ(r.aboard, 2);
    EXPECT_EQ(r.outsideAir, 1) << "room 2 is below breathable";
    EXPECT_FLOAT_EQ(r.worstRoomAir, 0.3f);
    EXPECT_FLOAT_EQ(r.lowestSuit, 0.6f);

    Grid::CellData cd = G().GetCell({7, 7, 0});
    cd.RoomId = -1;  // out on floor in no room
    G().OverwriteCellData({7, 7, 0}, cd);
    Member(0).IsAlive = false;  // the dead breathe nothing
    r = ReadCrewAir(*crew);
    EXPECT_EQ(r.aboard, 1);
    // The fake would answer 1.0 for room -1, so this zero comes from treating a member in no room
    // as having no air.
    EXPECT_FLOAT_EQ(r.worstRoomAir, 0.0f);
    EXPECT_FLOAT_EQ(r.lowestSuit, 0.6f);
}

}  // namespace
}  // namespace Tolvaran::Sim::Alerts
