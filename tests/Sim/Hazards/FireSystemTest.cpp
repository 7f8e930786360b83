#include <gtest/gtest.h>

#include <algorithm>

#include "HazardsFixture.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Sim::Hazards::Testing {
namespace {

using Jobs::TaskType;

struct FireTest : HazardsFixture {
    void SetUp() override { LoadHazards(); }

    bool Burns(CellCoord c) const { return fire->IsBurning(c); }
    // A spread chance of at least one: every neighbour that can catch fire passes its roll.
    void SpreadAlways() {
        fire->spreadChancePerTick = 10.0f;
        SetFireDay(300);
    }
    // Fully ramped with no spread chance: fires stay where they were lit.
    void SpreadNever() {
        fire->spreadChancePerTick = 0.0f;
        SetFireDay(300);
    }
};

TEST_F(FireTest, DailyChanceFollowsTheDayAndTheCollapse) {
    EXPECT_FLOAT_EQ(fire->IgnitionChance(100, 0.5f), 0.0f);
    EXPECT_NEAR(fire->IgnitionChance(200, 0.5f), 0.0175f, 1e-6f);
    EXPECT_NEAR(fire->IgnitionChance(300, 0.0f), 0.02f, 1e-6f);
    EXPECT_NEAR(fire->IgnitionChance(400, 2.0f), 0.05f, 1e-6f) << "the collapse counts up to 1";
    EXPECT_FLOAT_EQ(fire->SpreadChance(50), 0.02f);
    EXPECT_NEAR(fire->SpreadChance(300), 0.1f, 1e-6f);
}

// With a daily chance scaled far above one, every day that may roll ignites; days before the
// first disaster day never do, and day 100 has no chance at all.
TEST_F(FireTest, NoDailyFireBeforeDay101) {
    FloorRect(2, 2, 5, 5);
    fire->igniteChancePerDay = 1e6f;
    const struct {
        int day;
        bool ignites;
    } cases[] = {{1, false}, {99, false}, {100, false}, {101, true}};
    for (const auto& c : cases) {
        SetDay(c.day);
        fire->OnNewDay(0.0f);
        EXPECT_EQ(fire->BurningCount() > 0, c.ignites) << "day " << c.day;
        EXPECT_EQ(fire->CurrentDay(), c.day);
        for (CellCoord b : Burning()) fire->ExtinguishAtCell(b);
    }
    ASSERT_FALSE(alerts.pushed.empty());
    EXPECT_EQ(alerts.pushed.back().Message, "Fire detected");
    EXPECT_EQ(alerts.pushed.back().Key, "FireShip");
    EXPECT_TRUE(alerts.pushed.back().HasCell);
}

TEST_F(FireTest, OnlyTheFirstTwoNeighboursInOrderCatchEachTick) {
    // The +x, -x, +y, -y neighbours all pass their roll; the first two in that order catch.
    FloorRect(0, 0, 9, 9);
    SpreadAlways();
    ASSERT_TRUE(fire->TryIgnite({4, 4, 0}));
    fire->TickFire();
    EXPECT_TRUE(Burns({5, 4, 0}));
    EXPECT_TRUE(Burns({3, 4, 0}));
    EXPECT_FALSE(Burns({4, 5, 0}));
    EXPECT_FALSE(Burns({4, 3, 0}));
    EXPECT_EQ(fire->BurningCount(), 3);

    // With +x walled off the next two in order are -x and +y.
    for (CellCoord b : Burning()) fire->ExtinguishAtCell(b);
    Paint({"#"}, {5, 4, 0});
    ASSERT_TRUE(fire->TryIgnite({4, 4, 0}));
    fire->TickFire();
    EXPECT_EQ(Burning(), (std::vector<CellCoord>{{4, 4, 0}, {3, 4, 0}, {4, 5, 0}}));
}

TEST_F(FireTest, WallsClosedDoorsAndVoidStopTheFireButOpenDoorsDoNot) {
    SpreadAlways();
    // Around the fire at (2, 2): a wall east, a closed door west, void south, an open door north.
    Paint({"  .  ",
           "  D  ",
           " S.# ",
           "     "},
          {0, 0, 0});
    ASSERT_TRUE(fire->TryIgnite({2, 1, 0}));
    for (int i = 0; i < 3; ++i) fire->TickFire();
    EXPECT_FALSE(Burns({3, 1, 0}));
    EXPECT_FALSE(Burns({1, 1, 0}));
    EXPECT_FALSE(Burns({2, 0, 0}));
    EXPECT_TRUE(Burns({2, 2, 0})) << "an open door's floor burns";
    EXPECT_TRUE(Burns({2, 3, 0})) << "and the fire goes on through it";
    EXPECT_FALSE(fire->TryIgnite({3, 1, 0})) << "a wall cannot be set alight";
    EXPECT_FALSE(fire->TryIgnite({0, 0, 0})) << "nor void";
}

TEST_F(FireTest, AtTheFireLimitNothingCatchesButFiresStillBurnOut) {
    FloorRect(0, 0, 20, 20);
    SpreadAlways();
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(fire->TryIgnite({i % 5 * 3, i / 5 * 3, 0}));
    for (int tick = 0; tick < 9; ++tick) {
        fire->TickFire();
        EXPECT_EQ(fire->BurningCount(), 25) << "tick " << tick;
    }
    fire->TickFire();
    EXPECT_EQ(fire->BurningCount(), 0) << "all 25 burnt out on the tenth tick";
    EXPECT_EQ(fire->GetStats().burntOut, 25);
    EXPECT_EQ(fire->GetStats().cellsCaught, 0);
}

TEST_F(FireTest, AnUnattendedFireBurnsExactlyTenTicks) {
    Paint({"###",
           "#.#",
           "###"});
    ASSERT_TRUE(fire->TryIgnite({1, 1, 0}));
    for (int tick = 1; tick <= 9; ++tick) {
        fire->TickFire();
        ASSERT_TRUE(Burns({1, 1, 0})) << "tick " << tick;
    }
    EXPECT_NEAR(fire->StrengthAt({1, 1, 0}), 0.1f, 1e-5f);
    fire->TickFire();
    EXPECT_FALSE(Burns({1, 1, 0}));
}

TEST_F(FireTest, EveryBurningCellWithWorkCellsHasOneExtinguishTaskThatLeavesWithTheFire) {
    Paint({"#####",
           "#...#",
           "#####"});
    SpreadNever();
    ASSERT_TRUE(fire->TryIgnite({1, 1, 0}));
    ASSERT_TRUE(fire->TryIgnite({3, 1, 0}));
    fire->TickFire();
    fire->TickFire();
    auto tasks = Tasks(TaskType::ExtinguishFire);
    ASSERT_EQ(tasks.size(), 2u);
    for (const auto& t : tasks) {
        EXPECT_EQ(t->Priority, 9);
        EXPECT_FLOAT_EQ(t->WorkLeft, 2.0f);
        EXPECT_TRUE(t->HasWorkCells());
    }
    Jobs::JobTaskPtr first = fire->TaskAt({1, 1, 0});
    ASSERT_TRUE(first);

    // Put out by the crew: its task leaves the board, cancelled for whoever holds it.
    EXPECT_TRUE(fire->ExtinguishAtCell({1, 1, 0}));
    EXPECT_TRUE(first->Cancelled);
    EXPECT_EQ(Tasks(TaskType::ExtinguishFire).size(), 1u);
    EXPECT_FALSE(fire->ExtinguishAtCell({1, 1, 0})) << "nothing burns there any more";

    // Burnt out by itself: the same.
    for (int i = 0; i < 10; ++i) fire->TickFire();
    EXPECT_EQ(fire->BurningCount(), 0);
    EXPECT_TRUE(Tasks(TaskType::ExtinguishFire).empty());
}

TEST_F(FireTest, AFireOnACellThatIsDeconstructedGoesOutAtOnce) {
    Paint({"#####",
           "#...#",
           "#####"});
    SpreadNever();
    ASSERT_TRUE(fire->TryIgnite({2, 1, 0}));
    fire->TickFire();
    ASSERT_EQ(Tasks(TaskType::ExtinguishFire).size(), 1u);
    build->DeconstructNow({2, 1, 0});
    EXPECT_EQ(G().PeekCell({2, 1, 0}).Type, CellType::Void);
    EXPECT_FALSE(Burns({2, 1, 0}));
    EXPECT_TRUE(Tasks(TaskType::ExtinguishFire).empty());
    EXPECT_FALSE(fireLayer->HasTile({2, 1, 0}));
}

TEST_F(FireTest, TheOverlayAndTheAlertFollowTheBurningCells) {
    FloorRect(0, 0, 6, 6);
    SpreadNever();
    for (int x : {1, 3, 5}) ASSERT_TRUE(fire->TryIgnite({x, 1, 0}));
    fire->TickFire();
    for (int x : {1, 3, 5}) {
        const Engine::Tile* tile = fireLayer->GetTile({x, 1, 0});
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->picture, "fire");
        EXPECT_FLOAT_EQ(tile->color.a, 0.55f);
    }
    ASSERT_FALSE(alerts.pushed.empty());
    EXPECT_EQ(alerts.pushed.back().Message, "Fire detected (3)");
    EXPECT_EQ(alerts.pushed.back().Cell, (CellCoord{1, 1, 0})) << "the first burning cell";

    for (int x : {1, 3, 5}) fire->ExtinguishAtCell({x, 1, 0});
    EXPECT_TRUE(fireLayer->Tiles().empty());
    EXPECT_TRUE(alerts.removed.empty()) << "the alert goes at the next tick";
    fire->TickFire();
    ASSERT_EQ(alerts.removed.size(), 1u);
    EXPECT_EQ(alerts.removed[0], "FireShip");
}

}  // namespace
}  // namespace Tolvaran::Sim::Hazards::Testing
