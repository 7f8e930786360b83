/*
 * Checks what a mission leaves behind when its last day comes: rewards, fuel, injuries, recruits,
 * hull damage and the counters. Tests start a mission, move the days on with NewDays and read the
 * totals from the resource world or the crew. Where an outcome is random, the test seeds the host
 * and builds a fresh ship for each seed, then checks a range or how often something happens. The
 * last tests use maps without a core, to see where crew and goods go and what happens when the
 * floor is full.
 */
#include <gtest/gtest.h>

#include "Jobs/JobManager.h"
#include "MissionFixture.h"

using namespace Tolvaran;
using namespace Tolvaran::Sim::Missions;
using Core::ResourceType;
using Engine::CellCoord;
using Sim::MissionFocus;
using Sim::Missions::Testing::MissionFixture;

namespace {

struct MissionOutcomes : MissionFixture {
    void SetUp() override { SetUpScene(); }
};

// Each further member counts for less: the second adds about 0.254, the next three together only
// about 0.28. An empty crew gets the same factor as a single member.
TEST_F(MissionOutcomes, CrewRewardMultiplierGrowsTowardsOnePointSix) {
    EXPECT_FLOAT_EQ(MissionManager::CrewRewardMultiplier(0), 1.0f);
    EXPECT_FLOAT_EQ(MissionManager::CrewRewardMultiplier(1), 1.0f);
    EXPECT_NEAR(MissionManager::CrewRewardMultiplier(2), 1.254f, 0.001f);
    EXPECT_NEAR(MissionManager::CrewRewardMultiplier(5), 1.534f, 0.001f);
    EXPECT_LT(MissionManager::CrewRewardMultiplier(10), 1.6f);
}

TEST_F(MissionOutcomes, AMissionResolvesOnItsNthDay) {
    StartDirectly(Crew({0}), MissionFocus::Industrial, 10);
    NewDays(9);
    EXPECT_EQ(missions->CompletedMissionCount(), 0);
    NewDays(1);
    EXPECT_EQ(missions->CompletedMissionCount(), 1);
}

// Both missions last 10 days and end in the same call, so only the order of removal tells them
// apart.
TEST_F(MissionOutcomes, MissionsEndingTheSameDayResolveLatestStartedFirst) {
    StartDirectly(Crew({0}), MissionFocus::Industrial, 10);
    StartDirectly(Crew({1}), MissionFocus::Electronics, 10);
    std::vector<std::string> remaining;
    // Subscribed after both launches, so these are not recorded. Ten days then give two entries,
    // one for each mission that ends, which also shows that a day without an ending raises
    // nothing.
    missions->OnMissionsChanged.Subscribe([&] {
        remaining.push_back(missions->ActiveMissions().empty() ? "" : missions->ActiveMissions()[0].SiteTitle);
    });
    NewDays(10);
    EXPECT_EQ(remaining, (std::vector<std::string>{"Industrial", ""}));
}

// Resource shares of a 30-day Bio run, with one crew member and with two.
TEST_F(MissionOutcomes, BioRewardsScaleWithTheCrew) {
    struct Case {
        std::vector<int> crew;
        int alloys, electronics, substrate, food;
    };
    // The second row is the first times the two-member factor of about 1.254, rounded to the
    // nearest unit: 75 gives 94.05, so 94, and 180 gives 225.7, so 226.
    for (const Case& c : {Case{{0}, 75, 45, 180, 150}, Case{{0, 1}, 94, 56, 226, 188}}) {
        // A new ship for each case, as rewards of an earlier one would add to the totals. The test
        // framework does not set up a local fixture, hence the explicit SetUpScene.
        MissionFixture f;
        f.SetUpScene();
        std::vector<Agents::CrewMember*> crew;
        for (int i : c.crew) crew.push_back(&f.Member(i));
        // The crew must share one plan for the factor to apply; StartDirectly would send two
        // separate missions of one member each.
        f.LaunchPlanNow(3, 30, crew);
        f.NewDays(30);
        EXPECT_EQ(f.Total(ResourceType::Alloys), c.alloys);
        EXPECT_EQ(f.Total(ResourceType::Electronics), c.electronics);
        EXPECT_EQ(f.Total(ResourceType::Substrate), c.substrate);
        EXPECT_EQ(f.Total(ResourceType::RawFood), c.food);
    }
}

TEST_F(MissionOutcomes, RewardsLieAsCloseAsPossibleToTheCore) {
    StartDirectly(Crew({0}), MissionFocus::Industrial, 10);
    NewDays(10);
    CellCoord core = missions->FindAnyCommandCellOrFallback();
    for (auto* stack : world->AllStacks()) {
        // Distance in straight steps. From one cell of the 2x2 core, a floor cell touching its far
        // side is at most 2 + 1 = 3 steps away.
        int d = std::abs(stack->Cell().x - core.x) + std::abs(stack->Cell().y - core.y);
        EXPECT_LE(d, 3) << "a reward stack lies far from the core";
    }
}

// Fuel by length, from the seeded source, before crew scaling (one member); an unlisted
// length such as 20 days gives 30 to 60.
TEST_F(MissionOutcomes, FuelRaidYieldsByLength) {
    struct Case {
        int days, low, high;
    };
    for (const Case& c : {Case{10, 20, 40}, Case{20, 30, 60}, Case{90, 200, 300}}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            MissionFixture f;
            // Seeded before the scene is built, so that any draw made during setup repeats as
            // well.
            f.host.random.Seed(seed);
            f.SetUpScene();
            f.StartDirectly(f.Crew({0}), MissionFocus::FuelRaid, c.days);
            f.NewDays(c.days);
            int fuel = f.Total(ResourceType::Fuel);
            EXPECT_GE(fuel, c.low) << c.days << " days, seed " << seed;
            EXPECT_LE(fuel, c.high) << c.days << " days, seed " << seed;
            EXPECT_EQ(f.missions->CompletedFuelRaidCount(), 1);
            EXPECT_GT(f.missions->CollapsePressure(), 0.0f);
        }
    }
}

// Complications, from the seeded source: resource runs injure for 8 days at 0.85 and fuel
// raids for 15 at 0.7; no other injury appears.
TEST_F(MissionOutcomes, InjuriesByFocus) {
    // The days and work speed an injury must have for this focus.
    struct Case {
        MissionFocus focus;
        int days;
        float speed;
    };
    for (const Case& c : {Case{MissionFocus::Industrial, 8, 0.85f}, Case{MissionFocus::FuelRaid, 15, 0.7f}}) {
        int injured = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            MissionFixture f;
            f.crewSize = 1;
            f.host.random.Seed(seed);
            f.SetUpScene();
            f.missions->SetCurrentDay(210);  // late: the highest odds
            f.StartDirectly(f.Crew({0}), c.focus, 10);
            f.NewDays(10);
            Agents::CrewMember& m = f.Member(0);
            // Zero days left means the member came home unhurt; the seed then only counts towards
            // the share without an injury.
            if (m.InjuryDaysRemaining == 0) continue;
            ++injured;
            // Read on the day of return, before another day can shorten it, so the full length
            // still stands.
            EXPECT_EQ(m.InjuryDaysRemaining, c.days);
            EXPECT_FLOAT_EQ(m.WorkSpeedMultiplier, c.speed);
        }
        // The two bounds together prove that the odds are neither zero nor certain. The seeds are
        // fixed, so the count is the same on every run.
        EXPECT_GT(injured, 0) << "no complication in 40 seeded runs";
        EXPECT_LT(injured, 40) << "a complication every time";
    }
}

TEST_F(MissionOutcomes, PersonnelExtractionBringsANewMemberBesideTheCore) {
    // Recruits are appended to the roster, so the old size is the index of the first newcomer.
    std::size_t before = crew->Crew().size();
    StartDirectly(Crew({0}), MissionFocus::PersonnelExtraction, 30);
    NewDays(30);
    ASSERT_GE(crew->Crew().size(), before + 1);
    Agents::CrewMember& recruit = *crew->Crew()[before];
    EXPECT_TRUE(recruit.IsAlive);
    std::vector<CellCoord> launchCells;
    missions->TryGetAnyCommandWorkCells(launchCells);
    ASSERT_NE(crew->GetPawnFor(&recruit), nullptr);
    EXPECT_EQ(crew->GetPawnFor(&recruit)->Cell(), launchCells.front());
    EXPECT_EQ(missions->CompletedPersonnelExtractionCount(), 1);
    EXPECT_FLOAT_EQ(missions->CollapseEscalationModifier(), 0.01f);
    EXPECT_TRUE(alerts.Has("Personnel Extraction:"));
}

TEST_F(MissionOutcomes, SystemDamageOpensAWallAndOrdersItRebuilt) {
    // Comparisons count as 1 or 0, so these sums are numbers of cells.
    int walls = 0;
    for (auto c : Grid().AllCellsInBounds()) walls += Grid().PeekCell(c).Type == Grid::CellType::Wall;
    // Called directly, so the test does not depend on the odds of damage after a mission.
    missions->TriggerMinorSystemDamage();
    int after = 0, blueprints = 0;
    for (auto c : Grid().AllCellsInBounds()) {
        after += Grid().PeekCell(c).Type == Grid::CellType::Wall;
        blueprints += Grid().PeekCell(c).HasBlueprint && Grid().PeekCell(c).BlueprintType == Jobs::TaskType::BuildWall;
    }
    EXPECT_EQ(after, walls - 1);
    EXPECT_EQ(blueprints, 1);
}

struct MissionsWithoutCore : MissionFixture {
    void SetUp() override {
        // No core, and (0, 0, 0) is open space.
        map = {
            "      ",
            " #### ",
            " #..# ",
            " #..# ",
            " #### ",
            "      ",
        };
        // Only now, since the scene is built from whatever map holds at this moment.
        SetUpScene();
    }
};

TEST_F(MissionsWithoutCore, CrewAndRewardsGoToTheNearestFloorNotIntoSpace) {
    CellCoord drop = missions->FindAnyCommandCellOrFallback();
    // Of the four floor cells this one is nearest to the origin: 2 + 2 = 4 steps, against 5 or 6
    // for the others.
    EXPECT_EQ(drop, CellCoord(2, 2, 0));
    EXPECT_TRUE(Grid().PeekCell(drop).IsWalkable());
    StartDirectly(Crew({0}), MissionFocus::Electronics, 10);
    NewDays(10);
    EXPECT_EQ(PawnOf(0).Cell(), drop);
    for (auto* stack : world->AllStacks()) EXPECT_EQ(Grid().PeekCell(stack->Cell()).Type, Grid::CellType::Floor);
}

// Four floor cells hold 200 units: the rest of a 90-day haul waits, with an alert, and is
// unloaded on a later day once room frees up.
TEST_F(MissionsWithoutCore, ARewardWithoutRoomWaitsAndIsUnloadedLater) {
    StartDirectly(Crew({0}), MissionFocus::Industrial, 90);
    NewDays(90);
    int placed = Total(ResourceType::Alloys) + Total(ResourceType::Electronics) + Total(ResourceType::Substrate);
    int waiting = 0;
    for (int w : missions->UndeliveredRewards()) waiting += w;
    // The full haul is 800, so nothing is lost: with at most 200 units aboard, at least 600 are
    // still waiting.
    EXPECT_EQ(placed + waiting, 800);
    EXPECT_GT(waiting, 0);
    EXPECT_TRUE(alerts.Has("No room aboard for"));

    for (auto* stack : world->AllStacks()) stack->SetAmount(0);
    // NewDays runs no frame, so the scene gets a moment to deal with the emptied stacks before the
    // next day tries to unload.
    RunSeconds(0.1f);
    NewDays(1);
    int waitingAfter = 0;
    for (int w : missions->UndeliveredRewards()) waitingAfter += w;
    // Less, but not zero: the four cells take at most another 200 of what waits, so a large haul
    // needs several days.
    EXPECT_LT(waitingAfter, waiting);
}

// The all-wall map leaves neither a core nor a floor cell, which forces the last fallback.
TEST(MissionDropCell, WithoutAnyFloorTheDropCellIsTheOrigin) {
    MissionFixture f;
    f.map = {"###", "###"};
    f.SetUpScene();
    EXPECT_EQ(f.missions->FindAnyCommandCellOrFallback(), CellCoord(0, 0, 0));
}

}  // namespace
