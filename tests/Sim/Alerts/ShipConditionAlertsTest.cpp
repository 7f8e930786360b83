#include <gtest/gtest.h>

#include <map>

#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Build/BuildControllerFixture.h"
#include "Engine/Scene.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Hazards/HazardsFixture.h"

namespace Tolvaran::Sim::Alerts {
namespace {

using Core::ResourceType;
using Engine::CellCoord;

struct FakeRoomOxygen : Agents::IRoomOxygen {
    std::map<int, float> perTile;
    void Initialise(Grid::GridData*, Grid::RoomMap*) override {}
    float OxygenPerTileForRoom(int roomId) const override {
        auto it = perTile.find(roomId);
        return it == perTile.end() ? 1.0f : it->second;
    }
    float AverageOxygenPerTile() const override { return 1.0f; }
};

// Two crew members standing in rooms 1 and 2, raw food on the floor.
struct ConditionTest : Build::Testing::BuildControllerFixture {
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
    int PushedWithKey(const std::string& key) const {
        int n = 0;
        for (const auto& a : alerts.pushed) n += a.Key == key;
        return n;
    }
};

TEST_F(ConditionTest, LowOxygenNamesTheCrewInBadAirAndClearsWithIt) {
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
    EXPECT_EQ(PushedWithKey("LowFood"), 1);
    EXPECT_EQ(alerts.pushed.back().Message, "Low food: 0 left");
    Stack(ResourceType::RawFood, 1, {3, 3, 0});
    watch->CheckNow();
    EXPECT_EQ(PushedWithKey("LowFood"), 1);
    EXPECT_EQ(alerts.removed, std::vector<std::string>{"LowFood"});

    watch->lowFoodDays = 30.0f;  // 4.8 units
    watch->CheckNow();
    EXPECT_EQ(PushedWithKey("LowFood"), 2);
    EXPECT_EQ(alerts.pushed.back().Message, "Low food: 1 left");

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
    Member(0).Breath = 1.0f;
    Member(1).Hunger = 0.1f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, Member(1).Name + " is starving");
    Member(0).Breath = 0.2f;
    watch->CheckNow();
    EXPECT_EQ(alerts.pushed.back().Message, "2 crew near death");
}

}  // namespace
}  // namespace Tolvaran::Sim::Alerts
