/*
 * Checks the daily collapse event: how likely it is, how many units it destroys, what the alert
 * and the statistics say, and what becomes of reservations on a stack it hits. The fixture
 * supplies the world, the alerts and the event. Tests either call DestroyStores for a chosen kind
 * of loss or go through OnNewDay with the chance forced up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "HazardsFixture.h"

namespace Tolvaran::Sim::Hazards::Testing {
namespace {

using Core::ResourceType;

struct CollapseTest : HazardsFixture {
    void SetUp() override {
        LoadHazards();
        auto food = std::make_shared<Core::Resources::ResourceDefSO>();
        food->id = "RawFood";
        food->resourceType = ResourceType::RawFood;
        world->defs.push_back(food);
        // RawFood joined the list after LoadHazards, so the map is rebuilt to take it in.
        world->RebuildDefinitionMap();
        FloorRect(0, 0, 12, 12);
    }
    void Stock(int each) {
        int x = 0;
        for (ResourceType t : {ResourceType::Alloys, ResourceType::Electronics, ResourceType::RawFood})
            Stack(t, each, {x++, 0, 0});
    }
    int Total(ResourceType t) const { return world->GetTotal(t); }
};

TEST_F(CollapseTest, ChanceStepsUpOnDay200AndGrowsWithTheCollapse) {
    // Going from day 199 to 200 multiplies the chance by 6 (0.02 to 0.12). A full collapse
    // multiplies it by 2.5 on either day (0.02 to 0.05, 0.12 to 0.30).
    EXPECT_NEAR(collapse->EventChance(199, 0.0f), 0.02f, 1e-6f);
    EXPECT_NEAR(collapse->EventChance(199, 1.0f), 0.05f, 1e-6f);
    EXPECT_NEAR(collapse->EventChance(200, 0.0f), 0.12f, 1e-6f);
    EXPECT_NEAR(collapse->EventChance(200, 1.0f), 0.30f, 1e-6f);
}

TEST_F(CollapseTest, LossesStayInTheirRanges) {
    const struct {
        int kind;
        ResourceType type;
        int low, high;
    } cases[] = {{0, ResourceType::Alloys, 10, 59}, {1, ResourceType::Electronics, 5, 24}, {2, ResourceType::RawFood, 5, 19}};
    for (const auto& c : cases) {
        int lowest = INT_MAX, highest = 0;
        // The checks below want both ends of the range hit exactly, not just respected, which
        // takes many draws.
        for (int i = 0; i < 800; ++i) {
            Stack(c.type, 50, {5, 5, 0});  // two full stacks: more than the largest loss
            Stack(c.type, 50, {6, 5, 0});
            const int lost = collapse->DestroyStores(c.kind);
            lowest = std::min(lowest, lost);
            highest = std::max(highest, lost);
            // Clears what the loss left over, so that each round starts from the same 100 units.
            world->TakeFromWorld(c.type, 1000);
            if (i % 50 == 0) Frame();  // emptied stacks leave the scene
        }
        EXPECT_EQ(lowest, c.low) << Core::ResourceTypeName(c.type);
        EXPECT_EQ(highest, c.high) << Core::ResourceTypeName(c.type);
    }
}

// Whatever kind the event picks, only three units of it are aboard: the alert says three.
TEST_F(CollapseTest, TheAlertReportsTheUnitsActuallyDestroyed) {
    // Each kind's smallest loss is 5 or more, so a stock of 3 is wiped out whichever is picked,
    // and the 9 units aboard become 6.
    Stock(3);
    // A chance this large makes the event certain, so the test doesn't hang on the roll.
    collapse->baseChance = 1e6f;
    SetDay(150, 0.2f);
    collapse->OnNewDay();
    ASSERT_EQ(alerts.pushed.size(), 1u);
    const auto& alert = alerts.pushed[0];
    EXPECT_EQ(alert.Type, Sim::Alerts::AlertType::CollapseEvent);
    EXPECT_EQ(alert.Key, "CollapseEvent");
    EXPECT_FALSE(alert.HasCell);
    EXPECT_TRUE(alert.Message == "Collapse Event Lost 3 Alloys" || alert.Message == "Collapse Event Lost 3 Electronics" ||
                alert.Message == "Collapse Event Lost 3 Food")
        << alert.Message;
    const auto& lost = collapse->GetStats().lost;
    EXPECT_EQ(lost[0] + lost[1] + lost[2], 3);
    EXPECT_EQ(Total(ResourceType::Alloys) + Total(ResourceType::Electronics) + Total(ResourceType::RawFood), 6);
}

TEST_F(CollapseTest, NothingToLoseMeansNoAlert) {
    collapse->baseChance = 1e6f;
    SetDay(150);
    for (int day = 0; day < 5; ++day) collapse->OnNewDay();
    // An event that finds nothing to destroy still counts; only the alert is left out.
    EXPECT_EQ(collapse->GetStats().events, 5);
    EXPECT_TRUE(alerts.pushed.empty());

    collapse->resourceWorld = nullptr;
    collapse->OnNewDay();
    EXPECT_EQ(collapse->GetStats().events, 5) << "no resource world: the event is cancelled";
}

TEST_F(CollapseTest, ALossKeepsOnlyTheReservationsTheStackCanStillKeep) {
    Core::Resources::ResourceStack* stack = Stack(ResourceType::Alloys, 50, {4, 4, 0});
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->ReserveUpTo(45), 45);
    const int lost = collapse->DestroyStores(0);  // at least 10 units
    ASSERT_GE(lost, 10);
    if (lost < 50) {
        EXPECT_EQ(stack->Amount(), 50 - lost);
        // With 20 units lost, 30 remain and the 45 reserved shrink to 30. As at least 10 are lost,
        // the full 45 can't be kept.
        EXPECT_EQ(stack->ReservedUnits(), std::min(45, 50 - lost));
    } else {
        // Draws of 50 to 59 empty the stack, and then no reservation may remain.
        EXPECT_EQ(stack->ReservedUnits(), 0);
    }
}

}  // namespace
}  // namespace Tolvaran::Sim::Hazards::Testing
