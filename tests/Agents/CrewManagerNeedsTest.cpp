/*
 * Checks how hunger, sleep, suit oxygen, breath, morale and injury change from day to day, and
 * which of them kill. The fixture loads a crew of two; the tests set needs or room air by hand and
 * then move time on, mostly through Days, which runs TickSuits before TickDay. That order matters:
 * a suit that empties during a day already costs breath at the same day's settlement. State
 * carries over from one call to the next, so a test that loops over cases resets the fields it
 * depends on.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CrewManagerFixture.h"

using namespace Tolvaran;
using namespace Tolvaran::Agents;
using Agents::Testing::CrewManagerFixture;

namespace {

struct CrewManagerNeeds : CrewManagerFixture {
    void SetUp() override {
        // Load calls configure while it builds the scene, so the crew size has to be set first;
        // beds can be assigned only once the members exist.
        configure = [](CrewManager& c) { c.startingCrew = 2; };
        LoadAndSpawn();
        for (auto& m : crew->Crew()) m->AssignedBedCell = {1, 1, 0};  // no morale loss for want of a bed
    }
};

// A steady loss that leaves some hunger after 24 days and none after 25 lies close to 0.04 a day.
// Room air stays at the fixture's 1.0, so breath plays no part.
TEST_F(CrewManagerNeeds, AnUnfedCrewMemberDiesOnTheTwentyFifthDay) {
    Days(24);
    EXPECT_TRUE(Member(0).IsAlive);
    EXPECT_GT(Member(0).Hunger, 0.0f);
    EXPECT_EQ(crew->TotalDeaths(), 0);

    Days(1);
    EXPECT_FALSE(Member(0).IsAlive);
    EXPECT_FALSE(Member(1).IsAlive);
    EXPECT_EQ(crew->TotalDeaths(), 2);
    EXPECT_EQ(crew->AliveCount(), 0);
    EXPECT_FALSE(PawnOf(0).Object().ActiveSelf());
    EXPECT_TRUE(log->Contains("Crew 1 () has died. Reason: Need failure"));
    // Sleep is settled on the day of death too: 1 - 25 x 0.02 = 0.5.
    EXPECT_NEAR(Member(0).Sleep, 1.0f - 25 * 0.02f, 1e-5f);

    Days(3);  // the dead stay in the roster and are not counted again
    EXPECT_EQ(crew->TotalDeaths(), 2);
    EXPECT_EQ(crew->Crew().size(), 2u);
    EXPECT_EQ(crew->CrewRuntime().size(), 2u);
}

TEST_F(CrewManagerNeeds, OutsideBreathableAirTheSuitEmptiesThenBreathFallsUntilDeath) {
    oxygen.perTile = 0.59f;
    struct Day {
        float suit;
        float breath;
        bool alive;
    };
    // Each day takes 0.25 of the suit. It is empty on day four before that day's settlement, which
    // takes the first 0.35 of breath: 0.65, 0.30, then -0.05, held at 0, and the member dies.
    const Day expected[] = {
        {0.75f, 1.0f, true}, {0.5f, 1.0f, true},  {0.25f, 1.0f, true},
        {0.0f, 0.65f, true}, {0.0f, 0.30f, true}, {0.0f, 0.0f, false},
    };
    for (int day = 0; day < 6; ++day) {
        Days(1);
        SCOPED_TRACE("day " + std::to_string(day + 1));
        EXPECT_NEAR(Member(0).SuitOxygen, expected[day].suit, 1e-5f);
        EXPECT_NEAR(Member(0).Breath, expected[day].breath, 1e-5f);
        EXPECT_EQ(Member(0).IsAlive, expected[day].alive);
    }
}

// Suits change by the second, not only at the day's settlement: a quarter of a full suit a day
// outside, four full suits a day inside; the day itself settles breath.
TEST_F(CrewManagerNeeds, SuitsDrainOutsideAndRefillInsideByTheSecond) {
    const float day = crew->secondsPerDay;
    oxygen.perTile = 0.59f;
    crew->TickSuits(day / 2);
    EXPECT_NEAR(Member(0).SuitOxygen, 0.875f, 1e-5f);
    EXPECT_TRUE(crew->IsOutsideBreathableAir(Member(0)));
    // At a quarter of a suit a day, 0.875 of a suit lasts 3.5 days.
    EXPECT_NEAR(crew->SuitSecondsLeft(Member(0)), 0.875f * 4 * day, 1e-3f);

    oxygen.perTile = 0.6f;  // the threshold itself is breathable
    Member(0).Breath = 0.95f;
    // At four suits a day this span could give back 0.25; just 0.125 is missing, so the level also
    // has to stop at 1.
    crew->TickSuits(day / 16);
    EXPECT_NEAR(Member(0).SuitOxygen, 1.0f, 1e-5f) << "an eighth of a suit back in a sixteenth of a day";
    EXPECT_FALSE(crew->IsOutsideBreathableAir(Member(0)));
    EXPECT_TRUE(std::isinf(crew->SuitSecondsLeft(Member(0))));
    crew->TickDay();
    EXPECT_FLOAT_EQ(Member(0).Breath, 1.0f);

    // A member away on a mission keeps the suit as it was.
    oxygen.perTile = 0.0f;
    crew->SetCrewOnMission(&Member(1), true);
    crew->TickSuits(day);
    EXPECT_FLOAT_EQ(Member(1).SuitOxygen, 1.0f);
    EXPECT_FALSE(crew->IsOutsideBreathableAir(Member(1)));
}

TEST_F(CrewManagerNeeds, OutsideAnyRoomIsNotBreathableEvenWithoutAnOxygenModel) {
    crew->oxygenSim = nullptr;
    Days(1);
    EXPECT_FLOAT_EQ(Member(0).SuitOxygen, 1.0f);  // in room 0: breathable without a model

    // Without a model the room id decides: room -1 counts as no room, and the day drains the usual
    // quarter.
    SetRoomOfFloors(-1);
    Days(1);
    EXPECT_NEAR(Member(0).SuitOxygen, 0.75f, 1e-5f);
}

TEST_F(CrewManagerNeeds, ACrewMemberWithoutASuitLosesBreathFromTheFirstDay) {
    Member(0).HasSuit = false;
    Member(0).SuitOxygen = 0.0f;
    oxygen.perTile = 0.0f;
    Days(1);
    EXPECT_FLOAT_EQ(Member(0).SuitOxygen, 0.0f);
    EXPECT_NEAR(Member(0).Breath, 0.65f, 1e-5f);
}

TEST_F(CrewManagerNeeds, MoraleFallsForHungerTirednessAndNoBed) {
    struct Case {
        const char* name;
        float hunger;
        float sleep;
        bool hasBed;
        float moraleLoss;
    };
    // The losses add up: 0.05 for hunger, 0.08 for tiredness and 0.05 for no bed make 0.18. Needs
    // decay before morale is judged, so sleep of 0.31 is judged as 0.29.
    const Case cases[] = {
        {"well", 1.0f, 1.0f, true, 0.0f},
        {"hungry, no bed", 0.29f, 1.0f, false, 0.10f},
        {"hungry after the day's decay", 0.33f, 1.0f, true, 0.05f},
        {"tired", 1.0f, 0.31f, true, 0.08f},
        {"all three", 0.2f, 0.2f, false, 0.18f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrewMember& m = Member(0);
        m.Hunger = c.hunger;
        m.Sleep = c.sleep;
        m.Morale = 0.5f;
        m.AssignedBedCell = c.hasBed ? Engine::CellCoord{1, 1, 0} : Engine::CellCoord::None();
        Days(1);
        EXPECT_NEAR(m.Morale, 0.5f - c.moraleLoss, 1e-5f);
    }
}

TEST_F(CrewManagerNeeds, NeedsStayInsideZeroToOne) {
    CrewMember& m = Member(0);
    m.Sleep = 0.01f;
    m.Morale = 0.02f;
    m.AssignedBedCell = Engine::CellCoord::None();
    // Unclamped, sleep would be 0.01 - 0.02 and morale 0.02 - 0.13 (tired, no bed); both must stop
    // at 0.
    Days(1);
    EXPECT_FLOAT_EQ(m.Sleep, 0.0f);
    EXPECT_FLOAT_EQ(m.Morale, 0.0f);
    EXPECT_TRUE(m.IsAlive);  // sleep and morale never kill
}

TEST_F(CrewManagerNeeds, InjuryCountsDownAndRestoresTheWorkSpeedWhenItEnds) {
    crew->ApplyInjury(&Member(0), 2, 0.4f);
    Days(1);
    EXPECT_EQ(Member(0).InjuryDaysRemaining, 1);
    EXPECT_FLOAT_EQ(Member(0).WorkSpeedMultiplier, 0.4f);
    Days(1);
    EXPECT_EQ(Member(0).InjuryDaysRemaining, 0);
    EXPECT_FLOAT_EQ(Member(0).WorkSpeedMultiplier, 1.0f);
}

TEST_F(CrewManagerNeeds, CrewAwayOnAMissionNeitherStarveNorSuffocate) {
    oxygen.perTile = 0.0f;
    // Aboard, so little would run out on the second day; ten days show that a mission halts the
    // decay.
    Member(1).Hunger = 0.05f;
    crew->SetCrewOnMission(&Member(1), true);
    Days(10);
    EXPECT_TRUE(Member(1).IsAlive);
    EXPECT_FLOAT_EQ(Member(1).Hunger, 0.05f);
    EXPECT_FLOAT_EQ(Member(1).SuitOxygen, 1.0f);
    EXPECT_FALSE(Member(0).IsAlive);  // the one on board did suffocate
}

TEST_F(CrewManagerNeeds, KillingIsOnceOnlyAndTheReasonIsOptional) {
    EXPECT_TRUE(crew->KillCrewMember(&Member(0), ""));
    EXPECT_FALSE(crew->KillCrewMember(&Member(0), "again"));
    EXPECT_FALSE(crew->KillCrewMember(nullptr, "nobody"));
    EXPECT_EQ(crew->TotalDeaths(), 1);
    EXPECT_TRUE(log->Contains("Crew 1 () has died."));
    // An empty reason leaves the whole clause out of the log, and the refused second kill must not
    // add one.
    EXPECT_FALSE(log->Contains("Reason"));
    EXPECT_FALSE(PawnOf(0).Object().ActiveSelf());
}

}  // namespace
