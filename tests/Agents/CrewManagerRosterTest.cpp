/*
 * Checks how the roster is made, from defaults, a chosen crew or a recruit, and how its members
 * get pawns. Loading the scene creates the members at once, while pawns follow after a short delay
 * unless a save is pending. Random results are checked by replaying the same draws on a second
 * generator, so the number and order of draws in the crew code are part of what these tests fix.
 * Settings in the fixture must be changed before the scene loads.
 */
#include <gtest/gtest.h>

#include "Agents/PawnFloatLabel.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "CrewManagerFixture.h"
#include "Engine/Random.h"
#include "Engine/Sprite.h"

using namespace Tolvaran;
using namespace Tolvaran::Agents;
using Agents::Testing::CrewManagerFixture;
using Engine::CellCoord;

namespace {

using CrewManagerRoster = CrewManagerFixture;

TEST_F(CrewManagerRoster, WithoutAChosenCrewCreatesTheDefaultCrewDrawingSkillsInOrder) {
    Load();
    ASSERT_EQ(crew->Crew().size(), 6u);
    // Seeded like the fixture's host, so it repeats the roster's draws. Each member takes three,
    // engineering first; an added or reordered draw shifts all later values. The upper bound is
    // exclusive, giving skills 0 to 3.
    Engine::Random expected(1);  // the roster makes the scene's first draws
    for (int i = 0; i < 6; ++i) {
        const CrewMember& m = Member(i);
        EXPECT_EQ(m.Name, "Crew " + std::to_string(i + 1));
        EXPECT_EQ(m.Engineering, expected.Range(0, 4));
        EXPECT_EQ(m.Construction, expected.Range(0, 4));
        EXPECT_EQ(m.Agriculture, expected.Range(0, 4));
        EXPECT_EQ(m.Medical, 0);
        EXPECT_TRUE(m.Id.empty());
        EXPECT_FLOAT_EQ(m.Hunger, 1.0f);
        EXPECT_FALSE(m.HasBed());
    }
    EXPECT_EQ(crew->startingCrew, 6);
}

TEST_F(CrewManagerRoster, DefaultCrewSizeFollowsTheSettingAndZeroMeansNobody) {
    configure = [](CrewManager& c) { c.startingCrew = 0; };
    Load();
    EXPECT_TRUE(crew->Crew().empty());
}

TEST_F(CrewManagerRoster, FiveChosenCrewAreCopiedWithSkillsClampedAndLogged) {
    // Member i is handed skills i to i + 4, so member 0 has 0, 1, 2, 3, 4. Two values are then
    // pushed out of range to show the clamp to 0 and 10.
    chosenCrew = Agents::Testing::FiveChosen();
    (*chosenCrew)[4].skills.social = 14;
    (*chosenCrew)[0].skills.construction = -3;
    Load();

    ASSERT_EQ(crew->Crew().size(), 5u);
    // The setting is overwritten with the size of the crew that was handed over.
    EXPECT_EQ(crew->startingCrew, 5);
    const CrewMember& first = Member(0);
    EXPECT_EQ(first.Id, "crew_0000000");
    EXPECT_EQ(first.Name, "Chosen 0");
    EXPECT_EQ(first.Age, 30);
    EXPECT_EQ(first.BackgroundId, "dockworker");
    EXPECT_EQ(first.PositiveTraitId, "industrious");
    EXPECT_EQ(first.NegativeTraitId, "glutton");
    EXPECT_EQ(first.MoodBias, -2);
    EXPECT_EQ(first.VisualVariantId, "v05");
    EXPECT_EQ(first.Construction, 0);
    EXPECT_EQ(first.Engineering, 1);
    EXPECT_EQ(first.Agriculture, 2);
    EXPECT_EQ(first.Medical, 3);
    EXPECT_EQ(first.Social, 4);
    EXPECT_EQ(Member(4).Social, 10);
    EXPECT_FLOAT_EQ(first.Morale, 1.0f);
    EXPECT_TRUE(first.HasSuit);

    // The log shows the skill as handed over, -3, although the member's own value was clamped to
    // 0.
    EXPECT_TRUE(log->Contains("[StartingCrew] 1/5 Chosen 0 Age 30 BG=dockworker Traits=+industrious/-glutton "
                              "CON-3 ENG1 AGR2 MED3 SOC4 MoodBias=-2 Visual=v05"));
    EXPECT_EQ(log->CountText("[StartingCrew]"), 5);
}

// With four members the roster falls back to the default six, and no chosen-crew lines are logged.
TEST_F(CrewManagerRoster, AChosenCrewOfOtherThanFiveIsNotHandedOver) {
    chosenCrew = Agents::Testing::FiveChosen();
    chosenCrew->pop_back();
    Load();
    ASSERT_EQ(crew->Crew().size(), 6u);
    EXPECT_EQ(Member(0).Name, "Crew 1");
    EXPECT_EQ(log->CountText("[StartingCrew]"), 0);
}

TEST_F(CrewManagerRoster, HungerDecayIsScaledByTheRunDifficulty) {
    // The fixture creates a run context only when a crew is chosen, and the difficulty reaches the
    // roster through that context.
    chosenCrew = Agents::Testing::FiveChosen();
    difficulty = DifficultyPreset::CollapseImminent;
    Load();
    EXPECT_FLOAT_EQ(crew->hungerDecayPerDay, 0.04f * 1.1f);
}

TEST_F(CrewManagerRoster, PawnsArePlacedOnFloorOneTenthOfASecondAfterTheSceneStarts) {
    Load();
    // Steps are 0.04 s, so two of them stay short of the 0.1 s delay and the third passes it.
    host.Step(kDt);
    host.Step(kDt);  // 0.08 s
    EXPECT_TRUE(crew->CrewRuntime().empty());
    host.Step(kDt);  // 0.12 s
    ASSERT_EQ(crew->CrewRuntime().size(), 6u);
    EXPECT_EQ(crew->AliveCount(), 6);

    // Each pawn draws one of the six floor cells (row order), after the roster's 18 skill draws.
    const std::vector<CellCoord> floors{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}};
    // Skips the 18 skill draws, three for each of six members, to reach the placement draws. Each
    // pawn then takes one draw over the six floor cells, so two pawns may share a cell.
    Engine::Random expected(1);
    for (int i = 0; i < 18; ++i) expected.Range(0, 4);
    for (std::size_t i = 0; i < 6; ++i) {
        const CrewRuntime& entry = crew->CrewRuntime()[i];
        EXPECT_EQ(entry.Data, &Member(static_cast<int>(i)));
        ASSERT_NE(entry.Pawn, nullptr);
        EXPECT_EQ(entry.Pawn->Cell(), floors[expected.Range(0, 6)]);
        EXPECT_EQ(entry.Pawn->Object().Parent(), &crew->Object());
    }
}

TEST_F(CrewManagerRoster, APendingSaveKeepsThePawnsFromBeingPlaced) {
    save.pending = true;
    Load();
    // Ten times the placement delay, so a spawn that was merely late would still be caught.
    RunSeconds(1.0f);
    EXPECT_TRUE(crew->CrewRuntime().empty());
}

TEST_F(CrewManagerRoster, APawnCarriesItsPictureHitBoxAndFloatLabel) {
    chosenCrew = Agents::Testing::FiveChosen();
    (*chosenCrew)[0].visualVariantId = "v12";
    LoadAndSpawn();
    PawnAgent& pawn = PawnOf(0);
    Engine::SceneObject& object = pawn.Object();
    auto* sprite = object.GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The number in the variant id picks both pictures: "v12" gives "pawn/12" and "pawn_suit/12".
    EXPECT_EQ(sprite->picture, "pawn/12");
    EXPECT_EQ(pawn.normalSprite, "pawn/12");
    EXPECT_EQ(pawn.suitSprite, "pawn_suit/12");
    auto* hitBox = object.GetComponent<Engine::HitBox2D>();
    ASSERT_NE(hitBox, nullptr);
    // Looks up the point under the pawn using only the template's hit layer, so a box on another
    // layer or away from the pawn would not be found.
    EXPECT_EQ(Engine::OverlapPoint(object.GetScene(), object.position, 1u << crew->pawnTemplate.hitLayer), hitBox);
    EXPECT_NE(object.GetComponent<PawnFloatLabel>(), nullptr);
    EXPECT_NE(object.GetComponent<PawnInventory>(), nullptr);
}

TEST_F(CrewManagerRoster, EachPawnsWorkerDrivesItsCrewMemberAndLeavesTheBoardOnDeath) {
    LoadAndSpawn();
    PawnAgent& pawn = PawnOf(0);
    auto* worker = pawn.Object().GetComponent<PawnWorker>();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->CrewData(), &Member(0));
    EXPECT_EQ(worker->Pawn(), &pawn);
    EXPECT_EQ(worker->PawnId(), pawn.Object().Id());
    // The pawn carries the hash of the member's name, while the job board knows it by its object
    // id.
    EXPECT_EQ(pawn.CrewId(), Member(0).NameHash());
    EXPECT_TRUE(jobs->IsPawnActive(pawn.Object().Id()));

    // The death must reach the job board for this pawn alone; the other pawn stays active.
    crew->KillCrewMember(&Member(0), "test");
    EXPECT_FALSE(jobs->IsPawnActive(pawn.Object().Id()));
    EXPECT_TRUE(jobs->IsPawnActive(PawnOf(1).Object().Id()));
}

// Scaffold is accepted by ResolveSpawnCell as a place to stand, but the first placement of the
// crew looks for floor only.
TEST_F(CrewManagerRoster, WithoutFloorThePawnsAreNotPlacedAndAWarningIsLogged) {
    map = {",,,"};  // scaffold only
    LoadAndSpawn();
    EXPECT_TRUE(crew->CrewRuntime().empty());
    EXPECT_EQ(log->CountText("No floor tiles to spawn crew on."), 1);
}

TEST_F(CrewManagerRoster, WithoutAGridLayoutNoPawnsAreMadeSilently) {
    // Runs after the scene builder has wired the crew manager, so it can take a reference away
    // again.
    configure = [](CrewManager& c) { c.gridLayout = nullptr; };
    LoadAndSpawn();
    EXPECT_TRUE(crew->CrewRuntime().empty());
    for (const auto& line : log->lines) {
        if (line.level == Engine::LogLevel::Info) continue;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Any other message above info level fails the test.
        EXPECT_EQ(line.text.rfind("BuildController:", 0), 0u) << line.text;  // the bare test ship's own
    }
}

TEST_F(CrewManagerRoster, ARandomRecruitIsNumberedAfterTheRosterAndSpawnedAtTheCell) {
    configure = [](CrewManager& c) { c.startingCrew = 7; };
    LoadAndSpawn();
    // Copies the generator's state just before the recruit is made, so the earlier roster and
    // placement draws need no replay. It must stay directly ahead of the call.
    Engine::Random expected(host.random.State());
    CrewMember* recruit = crew->CreateAndSpawnRandomCrew({2, 1, 0});

    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(crew->Crew().size(), 8u);
    EXPECT_EQ(crew->Crew().back().get(), recruit);
    EXPECT_EQ(recruit->Name, "Crew 8");
    // The id draws come first and have to be replayed before the ranges below. Twelve characters
    // keep "crew_" and seven hex digits.
    EXPECT_EQ(recruit->Id, ("crew_" + Engine::NewGuidHex(expected)).substr(0, 12));
    // Upper bounds are exclusive, so ages run from 20 to 55 and the mood bias further down from -2
    // to 2.
    EXPECT_EQ(recruit->Age, expected.Range(20, 56));
    EXPECT_EQ(recruit->Construction, expected.Range(1, 6));
    EXPECT_EQ(recruit->Engineering, expected.Range(1, 6));
    EXPECT_EQ(recruit->Agriculture, expected.Range(1, 6));
    EXPECT_EQ(recruit->Medical, expected.Range(0, 5));
    EXPECT_EQ(recruit->Social, expected.Range(0, 6));
    EXPECT_EQ(recruit->MoodBias, expected.Range(-2, 3));
    EXPECT_EQ(recruit->BackgroundId, "recently_evacuated");
    EXPECT_EQ(recruit->PositiveTraitId, "team_oriented");
    EXPECT_EQ(recruit->NegativeTraitId, "stressed");
    EXPECT_EQ(recruit->VisualVariantId, "v08") << "recruits get a look of their own";

    PawnAgent* pawn = crew->GetPawnFor(recruit);
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->Cell(), CellCoord(2, 1, 0));
    EXPECT_EQ(crew->AliveCount(), 8);
}

// Without the build controller the recruit still joins the six in the roster, but gets neither a
// pawn nor a runtime entry, so callers must expect a null pawn.
TEST_F(CrewManagerRoster, ARecruitWithoutPawnWiringExistsWithoutAPawn) {
    configure = [](CrewManager& c) { c.build = nullptr; };
    LoadAndSpawn();
    CrewMember* recruit = crew->CreateAndSpawnRandomCrew({2, 1, 0});
    EXPECT_EQ(crew->Crew().size(), 7u);
    EXPECT_EQ(crew->GetPawnFor(recruit), nullptr);
    EXPECT_EQ(crew->FindRuntime(recruit), nullptr);
}

TEST_F(CrewManagerRoster, ResolveSpawnCellFallsBackToTheFirstStandableCell) {
    // The top row is y = 1 and the bottom row y = 0, which puts the floor at (1, 1) and the
    // scaffold at (0, 0).
    map = {
        "#.#",
        ",##",
    };
    Load();
    // Kept as a template for the last step, which blocks this cell while leaving its type as
    // floor.
    Grid::CellData blocked = Grid().GetCell({1, 1, 0});
    EXPECT_EQ(crew->ResolveSpawnCell({1, 1, 0}), CellCoord(1, 1, 0));  // floor
    EXPECT_EQ(crew->ResolveSpawnCell({0, 0, 0}), CellCoord(0, 0, 0));  // scaffold
    EXPECT_EQ(crew->ResolveSpawnCell({2, 1, 0}), CellCoord(0, 0, 0));  // wall: first in row order
    EXPECT_EQ(crew->ResolveSpawnCell({9, 9, 0}), CellCoord(0, 0, 0));  // outside

    // With the scaffold turned to wall, (1, 1) is the only standable cell left, so a request for
    // the wall at (2, 0) lands there.
    Grid().SetCell({0, 0, 0}, Grid::CellType::Wall);
    EXPECT_EQ(crew->ResolveSpawnCell({2, 0, 0}), CellCoord(1, 1, 0));
    // An object that blocks walking makes even a floor cell unfit. With no candidate left the
    // answer is (0, 0, 0), which is a wall by now, so the result alone does not prove that a cell
    // can be stood on.
    blocked.ObjectBlocksWalk = true;
    blocked.Object = Grid::ObjectType::Engine;
    Grid().OverwriteCellData({1, 1, 0}, blocked);
    EXPECT_EQ(crew->ResolveSpawnCell({1, 1, 0}), CellCoord(0, 0, 0));  // nothing standable
}

}  // namespace
