/*
 * Checks how the crew manager treats members who are away, dead or injured, and how it looks them
 * up. The tests share a roster of three with pawns already placed; each one changes members
 * through the manager's calls and then reads back the member record, the pawn or the grid.
 */
#include <gtest/gtest.h>

#include "CrewManagerFixture.h"

using namespace Tolvaran;
using namespace Tolvaran::Agents;
using Agents::Testing::CrewManagerFixture;
using Engine::CellCoord;

namespace {

struct CrewManagerMissions : CrewManagerFixture {
    // The crew size must be set before loading, because the scene builder runs configure while it
    // creates the roster. Spawning matters too: PawnOf dereferences a pawn that exists only after
    // the placement delay.
    void SetUp() override {
        configure = [](CrewManager& c) { c.startingCrew = 3; };
        LoadAndSpawn();
    }
};

TEST_F(CrewManagerMissions, LeavingHidesThePawnAndComingBackPlacesItAtTheReturnCell) {
    crew->SetCrewOnMission(&Member(0), true);
    EXPECT_TRUE(Member(0).IsOnMission);
    EXPECT_FALSE(PawnOf(0).Object().ActiveSelf());
    EXPECT_EQ(crew->GetFirstAvailableCrew(), &Member(1));

    crew->SetCrewOnMission(&Member(0), false, CellCoord{3, 2, 0});
    EXPECT_FALSE(Member(0).IsOnMission);
    EXPECT_TRUE(PawnOf(0).Object().ActiveSelf());
    EXPECT_EQ(PawnOf(0).Cell(), CellCoord(3, 2, 0));

    CellCoord before = PawnOf(1).Cell();
    crew->SetCrewOnMission(&Member(1), true);
    crew->SetCrewOnMission(&Member(1), false);  // no return cell: stays where it left
    EXPECT_EQ(PawnOf(1).Cell(), before);
    crew->SetCrewOnMission(nullptr, true);  // absent crew: nothing
}

TEST_F(CrewManagerMissions, FirstAvailableCrewSkipsTheDeadAndTheAway) {
    crew->KillCrewMember(&Member(0), "test");
    crew->SetCrewOnMission(&Member(1), true);
    EXPECT_EQ(crew->GetFirstAvailableCrew(), &Member(2));
    crew->SetCrewOnMission(&Member(2), true);
    EXPECT_EQ(crew->GetFirstAvailableCrew(), nullptr);
}

TEST_F(CrewManagerMissions, ShipMoraleReachesTheLivingAndTheAwayOnlyWhenAsked) {
    for (auto& m : crew->Crew()) m->Morale = 0.5f;
    crew->SetCrewOnMission(&Member(1), true);
    crew->KillCrewMember(&Member(2), "test");

    // Without the flag only member 0 changes, 0.5 - 0.2 = 0.3; member 1 is away and member 2 is
    // dead.
    crew->ApplyShipMorale(-0.2f, false);
    EXPECT_NEAR(Member(0).Morale, 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Member(1).Morale, 0.5f);
    EXPECT_FLOAT_EQ(Member(2).Morale, 0.5f);

    // With the flag the away member is reached too, and results are clamped: 0.5 + 0.7 = 1.2
    // becomes 1.0.
    crew->ApplyShipMorale(0.7f, true);
    EXPECT_FLOAT_EQ(Member(0).Morale, 1.0f);
    EXPECT_FLOAT_EQ(Member(1).Morale, 1.0f);
    crew->ApplyShipMorale(-5.0f, true);
    EXPECT_FLOAT_EQ(Member(0).Morale, 0.0f);
}

TEST_F(CrewManagerMissions, InjuryKeepsTheLongerSpellAndClampsTheSpeedFactor) {
    crew->ApplyInjury(&Member(0), 5, 0.6f);
    // The shorter spell does not cut the 5 days left, yet its speed factor still replaces the
    // earlier one.
    crew->ApplyInjury(&Member(0), 3, 0.8f);
    EXPECT_EQ(Member(0).InjuryDaysRemaining, 5);
    EXPECT_FLOAT_EQ(Member(0).WorkSpeedMultiplier, 0.8f);

    // The factor is held between 0.1 and 1.0, so 0.01 is raised and the later 3.0 is lowered.
    crew->ApplyInjury(&Member(0), 7, 0.01f);
    EXPECT_EQ(Member(0).InjuryDaysRemaining, 7);
    EXPECT_FLOAT_EQ(Member(0).WorkSpeedMultiplier, 0.1f);
    crew->ApplyInjury(&Member(0), 1, 3.0f);
    EXPECT_FLOAT_EQ(Member(0).WorkSpeedMultiplier, 1.0f);

    crew->KillCrewMember(&Member(1), "test");
    crew->ApplyInjury(&Member(1), 4, 0.5f);
    EXPECT_EQ(Member(1).InjuryDaysRemaining, 0);
    crew->ApplyInjury(nullptr, 4, 0.5f);
}

TEST_F(CrewManagerMissions, AssignBedOnlyChangesTheRecord) {
    // The whole cell is compared afterwards, so any grid change made by the assignment would show.
    Grid::CellData before = Grid().GetCell({2, 2, 0});
    crew->AssignBed(&Member(0), {2, 2, 0});
    EXPECT_TRUE(Member(0).HasBed());
    EXPECT_EQ(Member(0).AssignedBedCell, CellCoord(2, 2, 0));
    EXPECT_EQ(Grid().GetCell({2, 2, 0}), before);
}

TEST_F(CrewManagerMissions, LookupsFindTheRuntimeEntryOfAMember) {
    EXPECT_EQ(crew->FindRuntime(&Member(2))->Data, &Member(2));
    EXPECT_EQ(crew->FindRuntime(&Member(2))->Pawn, crew->GetPawnFor(&Member(2)));
    // This member was never added to the roster, so it has no runtime entry and the lookup gives
    // null.
    CrewMember stranger;
    EXPECT_EQ(crew->FindRuntime(&stranger), nullptr);
    EXPECT_EQ(crew->GetPawnFor(nullptr), nullptr);
}

}  // namespace
