/*
 * Follows a mission from the request to the crew's return: which requests are refused and why,
 * which tasks an accepted one posts, and how a pending plan turns into an active mission. A
 * request creates a pending launch with one task per member, and the plan goes active when its
 * crew have arrived or the waiting limit has passed. Some tests let pawns walk by running the
 * scene, others call LaunchFromTask and NewDays directly. The last one moves the mission state to
 * a second ship through a save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/SceneObject.h"
#include "Jobs/JobManager.h"
#include "MissionFixture.h"
#include "Sim/Missions/MissionRefusals.h"

using namespace Tolvaran;
using namespace Tolvaran::Sim::Missions;
using Engine::CellCoord;
using Sim::MissionFocus;
using Sim::Missions::Testing::MissionFixture;

namespace {

struct MissionRequests : MissionFixture {
    void SetUp() override { SetUpScene(); }
};

// Site 4 offers no 10-day mission, and an unknown site id gives an empty list instead of an error.
TEST_F(MissionRequests, DefaultSitesAndTheirDurations) {
    ASSERT_EQ(missions->MissionSites().size(), 5u);
    const MissionSiteDefinition* site = nullptr;
    ASSERT_TRUE(missions->TryFindSiteByFocus(MissionFocus::PersonnelExtraction, site));
    EXPECT_EQ(site->siteId, 4);
    EXPECT_EQ(missions->GetAllowedDurations(4), (std::vector<int>{30, 90}));
    EXPECT_FALSE(missions->IsDurationAllowed(4, 10));
    EXPECT_TRUE(missions->IsDurationAllowed(5, 90));
    EXPECT_TRUE(missions->GetAllowedDurations(42).empty());
}

// A mission has to end before day 300: from day 209 it ends on 299, from day 210 on 300, which is
// too late. A 30-day mission from day 210 ends on 240 and may still go.
TEST_F(MissionRequests, DayTwoHundredNineIsTheLastDayForANinetyDayMission) {
    missions->SetCurrentDay(209);
    EXPECT_TRUE(missions->CanLaunchMission(90));
    EXPECT_TRUE(missions->RequestMissionFromSite(1, 90, Crew({0})));
    missions->SetCurrentDay(210);
    EXPECT_FALSE(missions->CanLaunchMission(90));
    EXPECT_TRUE(missions->CanLaunchMission(30));
    std::string reason;
    // Member 1, because member 0 is already on a plan; the length is then the only thing to
    // refuse.
    EXPECT_FALSE(missions->RequestMissionFromSite(1, 90, Crew({1}), &reason));
    EXPECT_EQ(reason, "A 90-day mission would not end before the forced launch on day 300.");
}

// Each refusal keeps the false and names its reason.
TEST_F(MissionRequests, RefusalsGiveTheirReason) {
    // One broken condition per case. The setup runs after the scene is built and may be null when
    // the arguments alone cause the refusal.
    struct Case {
        const char* name;
        std::function<void(MissionFixture&)> setup;
        int site;
        int days;
        std::vector<int> crew;
        std::string reason;
    };
    // Puts default cells in place of the core, so no command object is left on the grid.
    auto clearCore = [](MissionFixture& f) {
        for (auto c : f.Grid().AllCellsInBounds())
            if (f.Grid().PeekCell(c).Object == Grid::ObjectType::Command) f.Grid().OverwriteCellData(c, Grid::CellData{});
    };
    // Walls up every cell within one step of the core, diagonals included, but leaves the core
    // itself. The refusal is then about having nowhere to stand, not about a missing core.
    auto wallInCore = [](MissionFixture& f) {
        for (auto c : f.Grid().AllCellsInBounds()) {
            if (f.Grid().PeekCell(c).Object == Grid::ObjectType::Command) continue;
            for (auto core : f.Grid().AllCellsInBounds())
                if (f.Grid().PeekCell(core).Object == Grid::ObjectType::Command && std::abs(core.x - c.x) <= 1 &&
                    std::abs(core.y - c.y) <= 1)
                    f.Grid().SetCell(c, Grid::CellType::Wall);
        }
    };
    const Case cases[] = {
        {"unknown site", nullptr, 99, 10, {0}, Refusals::kUnknownSite},
        {"duration", nullptr, 4, 10, {0}, "Personnel Extraction does not offer a 10-day mission."},
        {"no crew", nullptr, 1, 10, {}, Refusals::kNoCrewSelected},
        {"dead crew", [](MissionFixture& f) { f.crew->KillCrewMember(&f.Member(0), "test"); }, 1, 10, {0},
         Refusals::kNoEligibleCrew},
        {"no core", clearCore, 1, 10, {0}, Refusals::kNoCommandCore},
        {"walled-in core", wallInCore, 1, 10, {0}, Refusals::kNoStandableCell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ship each time, since some setups kill crew or change the grid for good.
        MissionFixture f;
        f.SetUpScene();
        if (c.setup) c.setup(f);
        std::vector<Agents::CrewMember*> crew;
        for (int i : c.crew) crew.push_back(&f.Member(i));
        // RequestRefusal only asks; the real request below must give the same reason and leave no
        // plan behind.
        EXPECT_EQ(f.missions->RequestRefusal(c.site, c.days, crew), c.reason);
        std::string reason;
        EXPECT_FALSE(f.missions->RequestMissionFromSite(c.site, c.days, crew, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(f.missions->PendingLaunches().empty());
    }
}

TEST_F(MissionRequests, ARequestPostsOnePersonalLaunchTaskPerEligibleMember) {
    // Counts one change per accepted request, however many members it has.
    int raised = 0;
    missions->OnMissionsChanged.Subscribe([&] { ++raised; });
    // Repeats and a member already on another plan are filtered out.
    ASSERT_TRUE(missions->RequestMissionFromSite(2, 30, Crew({0})));
    ASSERT_TRUE(missions->RequestMissionFromSite(3, 10, Crew({1, 1, 0, 2})));
    EXPECT_EQ(raised, 2);
    const PendingLaunch& plan = missions->PendingLaunches().back();
    // From 1, 1, 0, 2 the second 1 is a repeat and 0 belongs to the first plan, which leaves 1 and
    // 2 in the order given.
    EXPECT_EQ(plan.AssignedCrew, Crew({1, 2}));
    EXPECT_EQ(plan.Title, "Bio Supply Run");
    EXPECT_EQ(plan.Focus, MissionFocus::Bio);

    std::vector<CellCoord> launchCells;
    ASSERT_TRUE(missions->TryGetAnyCommandWorkCells(launchCells));
    EXPECT_EQ(plan.LaunchCell, launchCells.front());
    for (CellCoord c : launchCells) EXPECT_TRUE(Grid().PeekCell(c).IsWalkable());

    int launchTasks = 0;
    for (const auto& t : jobs->Tasks()) {
        if (t->Type != Jobs::TaskType::LaunchMission) continue;
        ++launchTasks;
        EXPECT_TRUE(t->IsPersonal);
        EXPECT_EQ(t->Priority, 8);
        EXPECT_EQ(t->Cell, launchCells.front());
    }
    // One task from the first plan and two from the second.
    EXPECT_EQ(launchTasks, 3);
    // LaunchTasks and AssignedCrew run in parallel, so index 1 is the task of member 2. The owner
    // is stored as the id of the pawn's object, not as a crew index.
    EXPECT_EQ(plan.LaunchTasks[1]->OwnerPawnId, PawnOf(2).Object().Id());
    EXPECT_EQ(plan.LaunchTasks[1]->MissionPlanId, plan.PlanId);
    EXPECT_EQ(plan.LaunchTasks[1]->MissionDurationDays, 10);
}

// With member 0 dead, the first request takes member 1 and the second takes member 2, as a member
// on a pending plan is no longer free. The third finds nobody.
TEST_F(MissionRequests, QuickRequestSendsTheFirstFreeMemberToTheFirstSiteOfTheFocus) {
    crew->KillCrewMember(&Member(0), "test");
    ASSERT_TRUE(missions->RequestMission(10, MissionFocus::Electronics));
    EXPECT_EQ(missions->PendingLaunches().back().AssignedCrew, Crew({1}));
    EXPECT_EQ(missions->PendingLaunches().back().SiteId, 2);
    ASSERT_TRUE(missions->RequestMission(10, MissionFocus::Electronics));
    EXPECT_EQ(missions->PendingLaunches().back().AssignedCrew, Crew({2}));
    std::string reason;
    EXPECT_FALSE(missions->RequestMission(10, MissionFocus::Industrial, &reason));
    EXPECT_EQ(reason, Refusals::kNoAvailableCrew);
}

// The crew walk to the core through the worker loop, leave, and come back beside it.
TEST_F(MissionRequests, CrewWalkToTheCoreLeaveAndComeBackBesideIt) {
    ASSERT_TRUE(missions->RequestMissionFromSite(1, 10, Crew({0, 1})));
    // Runs at most 400 x 0.1 = 40 seconds and stops as soon as the plan has left, so a blocked
    // path fails the test instead of hanging it.
    for (int i = 0; i < 400 && !missions->PendingLaunches().empty(); ++i) RunSeconds(0.1f);
    ASSERT_TRUE(missions->PendingLaunches().empty()) << "crew never reached the launch point";
    ASSERT_EQ(missions->ActiveMissions().size(), 1u);
    // Both came from one plan, so they share a single mission.
    EXPECT_EQ(missions->ActiveMissions()[0].AssignedCrew, Crew({0, 1}));
    EXPECT_TRUE(Member(0).IsOnMission);
    // A pawn away on a mission is switched off, not destroyed, and the same pawn comes back later.
    EXPECT_FALSE(PawnOf(0).Object().ActiveSelf());
    EXPECT_FALSE(PawnOf(1).Object().ActiveSelf());
    EXPECT_TRUE(alerts.Has("Mission launched: Industrial Salvage (10d)"));
    // Launch tasks must go with the plan, or workers could pick them up again.
    for (const auto& t : jobs->Tasks()) EXPECT_NE(t->Type, Jobs::TaskType::LaunchMission);

    NewDays(9);
    EXPECT_EQ(missions->ActiveMissions()[0].DaysRemaining, 1);
    EXPECT_TRUE(Member(0).IsOnMission);
    NewDays(1);
    EXPECT_TRUE(missions->ActiveMissions().empty());
    EXPECT_EQ(missions->CompletedMissionCount(), 1);
    EXPECT_FALSE(Member(0).IsOnMission);
    ASSERT_TRUE(PawnOf(0).Object().ActiveSelf());
    std::vector<CellCoord> launchCells;
    missions->TryGetAnyCommandWorkCells(launchCells);
    EXPECT_EQ(PawnOf(0).Cell(), launchCells.front());
    EXPECT_GT(Total(Core::ResourceType::Alloys), 0);
}

// Nobody waits for ever: the dead are dropped, and after the limit the plan goes without
// whoever has not arrived.
TEST_F(MissionRequests, APendingLaunchGoesWithoutTheDeadAndTheUnreachable) {
    ASSERT_TRUE(missions->RequestMissionFromSite(1, 10, Crew({0, 1, 2})));
    // A copy, as the calls below change the pending list while the task of member 0 is still
    // needed.
    PendingLaunch plan = missions->PendingLaunches().back();
    // Only member 0 arrives, so the plan keeps waiting for the other two.
    missions->LaunchFromTask(*plan.LaunchTasks[0], Member(0));
    crew->KillCrewMember(&Member(1), "test");
    NewDays(1);
    ASSERT_EQ(missions->PendingLaunches().size(), 1u);
    // Member 0 has already arrived but stays listed until the whole plan leaves.
    EXPECT_EQ(missions->PendingLaunches()[0].AssignedCrew, Crew({0, 2}));

    // No frame runs here, so member 2 cannot arrive before the limit is reached.
    NewDays(missions->pendingLaunchLimitDays);
    EXPECT_TRUE(missions->PendingLaunches().empty());
    ASSERT_EQ(missions->ActiveMissions().size(), 1u);
    EXPECT_EQ(missions->ActiveMissions()[0].AssignedCrew, Crew({0}));
    EXPECT_FALSE(Member(2).IsOnMission);
    // Counts only the living member left behind; the dead one was dropped from the plan earlier.
    EXPECT_TRUE(alerts.Has("1 crew could not reach the Command Core"));
    for (const auto& t : jobs->Tasks()) EXPECT_NE(t->Type, Jobs::TaskType::LaunchMission);
}

// With nobody left to wait for, the plan goes without becoming an active mission.
TEST_F(MissionRequests, APlanWhoseCrewAllDieIsDropped) {
    ASSERT_TRUE(missions->RequestMissionFromSite(1, 10, Crew({0})));
    crew->KillCrewMember(&Member(0), "test");
    NewDays(1);
    EXPECT_TRUE(missions->PendingLaunches().empty());
    EXPECT_TRUE(missions->ActiveMissions().empty());
}

TEST_F(MissionRequests, ATaskOfNoPlanSendsItsMemberAloneAndAFinishedPlanTaskDoesNothing) {
    StartDirectly(Crew({0}), MissionFocus::FuelRaid, 10);
    ASSERT_EQ(missions->ActiveMissions().size(), 1u);
    // Without a plan there is no site, so the focus name serves as the title.
    EXPECT_EQ(missions->ActiveMissions()[0].SiteTitle, "FuelRaid");
    Jobs::JobTask stale(Jobs::TaskType::LaunchMission, {}, nullptr, 8, 2.0f);
    // No plan has this id. A task whose plan cannot be found is ignored, unlike one without a plan
    // id, which launches its member alone.
    stale.MissionPlanId = 77;
    missions->LaunchFromTask(stale, Member(1));
    EXPECT_EQ(missions->ActiveMissions().size(), 1u);
    EXPECT_FALSE(Member(1).IsOnMission);
}

TEST_F(MissionRequests, SaveStateKeepsActiveAndPendingMissionsAndTheCounters) {
    StartDirectly(Crew({0}), MissionFocus::Bio, 30);
    NewDays(4);
    // Requested after the four days, so the save holds one mission with 30 - 4 = 26 days left and
    // one that has not started.
    ASSERT_TRUE(missions->RequestMissionFromSite(5, 10, Crew({1})));
    MissionSaveState saved;
    missions->CaptureSaveState(saved);

    // A second ship with its own roster: the restored missions must point to its members, not to
    // those of the ship that was saved.
    MissionFixture other;
    other.SetUpScene();
    other.Member(0).IsOnMission = true;  // as the crew roster restores a member saved while away
    other.missions->ApplySaveState(saved);
    EXPECT_EQ(other.missions->CurrentDay(), 4);
    ASSERT_EQ(other.missions->ActiveMissions().size(), 1u);
    EXPECT_EQ(other.missions->ActiveMissions()[0].DaysRemaining, 26);
    EXPECT_EQ(other.missions->ActiveMissions()[0].AssignedCrew, other.Crew({0}));
    ASSERT_EQ(other.missions->PendingLaunches().size(), 1u);
    EXPECT_EQ(other.missions->PendingLaunches()[0].AssignedCrew, other.Crew({1}));

    // The next day makes the lost launch task again, so the member still walks to the core.
    other.NewDays(1);
    int tasks = 0;
    for (const auto& t : other.jobs->Tasks()) tasks += t->Type == Jobs::TaskType::LaunchMission;
    EXPECT_EQ(tasks, 1);
    MissionSaveState again;
    other.missions->CaptureSaveState(again);
    // The missing task is made for the restored plan under its old id. A new plan in its place
    // would have moved this counter on.
    EXPECT_EQ(again.nextPlanId, saved.nextPlanId);
}

}  // namespace
