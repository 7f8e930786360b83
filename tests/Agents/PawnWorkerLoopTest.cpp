/*
 * Runs whole crew workers frame by frame against the game's job board and checks how they claim,
 * walk to, finish, fail and let go of tasks. A typical test builds a WorkerScene, adds a worker,
 * posts a task or changes the crew member's needs, then steps the clock until the worker reacts.
 * The first step after posting is the one that claims, so later measurements start from the state
 * it leaves. Posted tasks are shared pointers and can still be read after they leave the board.
 */
#include <gtest/gtest.h>

#include "Run/RunDifficulty.h"
#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

const std::vector<std::string> kOpenRoom = {
    "..........",
    "..........",
    "..........",
    "..........",
};

PawnFloatLabel& LabelOf(PawnWorker& worker) { return *worker.Object().GetComponent<PawnFloatLabel>(); }
// Returns an empty string both when there is no label and when one has stopped showing, so
// comparing with "" checks that nothing is visible.
std::string LabelText(PawnWorker& worker) {
    auto* label = LabelOf(worker).ActiveLabel();
    return label && LabelOf(worker).IsShowing() ? label->text : std::string();
}

TEST(PawnWorkerLoop, InitialiseWiresPawnBoardAndDifficulty) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    DifficultyTuning tuning = RunDifficulty::Current(s.host);
    EXPECT_EQ(w.PawnId(), w.Object().Id());
    EXPECT_TRUE(s.jobs->IsPawnActive(w.PawnId()));
    EXPECT_EQ(w.Pawn()->CrewId(), w.CrewData()->NameHash());
    EXPECT_NE(w.Object().GetComponent<PawnInventory>(), nullptr);
    EXPECT_NE(w.Object().GetComponent<PawnFloatLabel>(), nullptr);
    EXPECT_FLOAT_EQ(w.moraleBreakThreshold, tuning.MoraleBreakThreshold01);
    EXPECT_FLOAT_EQ(w.breakDurationMinSeconds, tuning.BreakDurationMinSeconds);
    EXPECT_FLOAT_EQ(w.breakDurationMaxSeconds, tuning.BreakDurationMaxSeconds);
}

// Work per second = clamp(injury, 0.1, 1) * (1 + 0.05 * skill), skill by task kind.
TEST(PawnWorkerLoop, WorkRateFollowsSkillAndInjury) {
    struct Case {
        TaskType type;
        int construction, engineering;
        float injury, expected;
    };
    // First row: 0.5 * (1 + 0.05 * 10) = 0.75. In the second, engineering 10 adds nothing to plant
    // clearing. In the third, injury 0.05 is raised to 0.1, giving 0.1 * 1.2 = 0.12. Hull repair
    // goes by engineering 2, hence 1.1. Engineering 14 would give 1.7 but 1.5 is expected, so the
    // bonus stops at what skill 10 earns.
    const Case cases[] = {
        {TaskType::ClearDeadPlant, 10, 0, 0.5f, 0.75f}, {TaskType::ClearDeadPlant, 0, 10, 1.0f, 1.0f},
        {TaskType::ClearDeadPlant, 4, 0, 0.05f, 0.12f}, {TaskType::RepairHull, 10, 2, 1.0f, 1.1f},
        {TaskType::ExtinguishFire, 0, 14, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        WorkerScene s({"..."});
        PawnWorker& w = s.AddWorker({0, 0, 0});
        w.CrewData()->Construction = c.construction;
        w.CrewData()->Engineering = c.engineering;
        w.CrewData()->WorkSpeedMultiplier = c.injury;
        // The work cell is the worker's own cell, so no walking eats into the measured second, and
        // 100 units cannot run out during it.
        JobTaskPtr task = s.Post(c.type, {0, 0, 0}, {{0, 0, 0}}, 1, 100.0f);
        s.Step();  // claims
        ASSERT_EQ(w.CurrentTask(), task);
        float before = task->WorkLeft;
        s.RunSeconds(1.0f);
        EXPECT_NEAR(before - task->WorkLeft, c.expected, 1e-3f) << TaskTypeName(c.type) << " c" << c.construction;
    }
}

TEST(PawnWorkerLoop, FreshClaimWaitsOutCommitWindowThenWalksAndCompletes) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    JobTaskPtr task = s.Post(TaskType::ClearDeadPlant, {6, 0, 0}, {{5, 0, 0}}, 1, 0.5f);
    s.Step();
    ASSERT_EQ(w.CurrentTask(), task);
    EXPECT_EQ(task->ReservedByPawnId, w.PawnId());
    float claimedAt = s.Now();
    ASSERT_TRUE(s.RunUntil(5.0f, [&] { return w.Pawn()->IsMoving(); }));
    // The worker holds a new claim for minCommitSeconds before its first move. The margin is one
    // 0.05 s frame plus rounding, because movement is only seen between frames.
    EXPECT_NEAR(s.Now() - claimedAt, w.minCommitSeconds, 0.051f);
    ASSERT_TRUE(s.RunUntil(10.0f, [&] { return s.jobs->Tasks().empty(); }));
    EXPECT_EQ(w.Pawn()->Cell(), (CellCoord{5, 0, 0}));
    EXPECT_EQ(w.CurrentTask(), nullptr);
    EXPECT_TRUE(w.Pawn()->AllowWander);
    EXPECT_TRUE(s.log->Contains("Task Complete pawn:Ada cell:(5, 0, 0) task:ClearDeadPlant "));
}

TEST(PawnWorkerLoop, HungryWorkerDropsItsTaskAndEats) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 1, 0});
    s.Spawn(s.food, 5, {8, 1, 0});
    JobTaskPtr build = s.Post(TaskType::ClearDeadPlant, {3, 3, 0}, {{3, 3, 0}}, 1, 50.0f);
    s.Step();
    ASSERT_EQ(w.CurrentTask(), build);
    // Hunger drops only after the claim, so the worker has to give up a task it already holds, not
    // merely pass one over.
    w.CrewData()->Hunger = 0.3f;
    w.CrewData()->Morale = 0.5f;
    s.Step();
    ASSERT_NE(w.CurrentTask(), nullptr);
    EXPECT_EQ(w.CurrentTask()->Type, TaskType::Eat);
    EXPECT_EQ(w.CurrentTask()->OwnerPawnId, w.PawnId());
    // The worker loop queues this meal at 200, whereas TryEnqueuePersonalNeedsTask called by
    // itself uses 90, as PersonalNeedsTest checks.
    EXPECT_EQ(w.CurrentTask()->Priority, 200);
    EXPECT_EQ(build->ReservedByPawnId, 0);
    EXPECT_EQ(LabelText(w), "");  // hungry, not starving
    ASSERT_TRUE(s.RunUntil(15.0f, [&] { return w.CrewData()->Hunger > 0.5f; }));
    // One meal adds 0.5 hunger and 0.05 morale and uses one unit: 0.3 becomes 0.8, 0.5 becomes
    // 0.55, and the stack goes from 5 to 4. The wait stops at 0.5, between the old and new values.
    EXPECT_NEAR(w.CrewData()->Hunger, 0.8f, 1e-5f);
    EXPECT_NEAR(w.CrewData()->Morale, 0.55f, 1e-5f);
    EXPECT_EQ(s.StackAt({8, 1, 0})->Amount(), 4);
    EXPECT_EQ(w.Pawn()->Cell(), (CellCoord{9, 1, 0}));  // east of the food first
}

TEST(PawnWorkerLoop, StarvingLabelShowsAtMostEveryEightSeconds) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    w.CrewData()->Hunger = 0.1f;  // no food anywhere
    s.Step();
    EXPECT_EQ(LabelText(w), "Starving");
    s.RunSeconds(3.0f);
    EXPECT_EQ(LabelText(w), "");
    s.RunSeconds(4.8f);  // 7.85 s after the first label
    EXPECT_EQ(LabelText(w), "");
    s.RunSeconds(0.25f);
    EXPECT_EQ(LabelText(w), "Starving");
    EXPECT_TRUE(s.log->Contains("No reachable food"));
}

// The cooldown is written twice. When the break starts it is the planned end plus 20 s; the first
// frame past the end replaces it with that frame's time plus 30 s and adds 0.25 morale, 0.1 to
// 0.35. The waiting task is claimed in that same frame.
TEST(PawnWorkerLoop, BreakKeepsWorkerOffPublicTasksThenRaisesMorale) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    w.breakDurationMinSeconds = w.breakDurationMaxSeconds = 5.02f;  // ends between two frames
    w.CrewData()->Morale = 0.1f;
    JobTaskPtr task = s.Post(TaskType::ClearDeadPlant, {4, 0, 0}, {{4, 0, 0}}, 1, 50.0f);
    s.Step();
    float breakEnd = w.CrewData()->BreakUntil;
    EXPECT_NEAR(breakEnd, s.Now() + 5.02f, 1e-4f);
    EXPECT_NEAR(w.CrewData()->BreakCooldownUntil, breakEnd + 20.0f, 1e-4f);
    EXPECT_EQ(w.CurrentTask(), nullptr);
    s.Step();
    EXPECT_EQ(LabelText(w), "Having a moment");
    // Stops when one more step would pass the end. A length of 5.02 s cannot end exactly on a 0.05
    // s frame, so rounding cannot decide which frame is the last.
    s.RunUntil(10.0f, [&] { return s.Now() + WorkerScene::kDt > breakEnd; });  // last frame of the break
    EXPECT_EQ(task->ReservedByPawnId, 0);
    EXPECT_TRUE(w.Pawn()->AllowWander);
    s.Step();  // first frame after the break
    EXPECT_NEAR(w.CrewData()->Morale, 0.35f, 1e-5f);
    EXPECT_NEAR(w.CrewData()->BreakCooldownUntil, s.Now() + 30.0f, 1e-4f);
    EXPECT_EQ(w.CurrentTask(), task);
}

TEST(PawnWorkerLoop, NextBreakStartsNoSoonerThanThirtySecondsAfterTheLast) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    w.breakDurationMinSeconds = w.breakDurationMaxSeconds = 2.0f;
    w.CrewData()->Morale = 0.1f;
    s.Step();
    float firstEnd = w.CrewData()->BreakUntil;
    ASSERT_GT(firstEnd, 0.0f);
    // Going past the end lets the morale gain of the finished break land first; otherwise it would
    // lift the 0.1 set on the next line.
    s.RunUntil(5.0f, [&] { return s.Now() > firstEnd + 0.01f; });
    w.CrewData()->Morale = 0.1f;  // still gloomy after the break
    s.RunUntil(40.0f, [&] { return w.CrewData()->BreakUntil > firstEnd; });
    EXPECT_GE(s.Now(), firstEnd + 30.0f);
    // The 0.7 s allowance covers the frame in which the break ended and the half second that may
    // pass between two needs checks.
    EXPECT_LT(s.Now(), firstEnd + 30.7f);
}

TEST(PawnWorkerLoop, OnBreakHungryWorkerStillEatsAndTiredOneSleeps) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    s.Spawn(s.food, 5, {5, 2, 0});
    w.CrewData()->BreakUntil = 100.0f;
    w.CrewData()->Hunger = 0.3f;
    s.Step();
    ASSERT_NE(w.CurrentTask(), nullptr);
    EXPECT_EQ(w.CurrentTask()->Type, TaskType::Eat);
    ASSERT_TRUE(s.RunUntil(15.0f, [&] { return w.CrewData()->Hunger > 0.5f; }));
    w.CrewData()->Sleep = 0.2f;
    ASSERT_TRUE(s.RunUntil(3.0f, [&] { return w.CurrentTask() != nullptr; }));
    EXPECT_EQ(w.CurrentTask()->Type, TaskType::Sleep);
    ASSERT_TRUE(s.RunUntil(20.0f, [&] { return w.CrewData()->Sleep > 0.5f; }));
}

// AddWorker fills in the whole context itself, so these scenes are wired by hand with one piece
// left out. Half a second is ten frames, so an error repeated per frame would be counted ten
// times.
TEST(PawnWorkerLoop, MissingWiringLogsOnceAndDisablesTheWorker) {
    struct Case {
        bool jobs, build, pawn;
        const char* error;
    };
    const Case cases[] = {
        {false, true, true, "PawnWorker: JobManager not assigned"},
        {true, false, true, "PawnWorker: BuildController not assigned"},
        {true, true, false, "PawnWorker: PawnAgent not assigned"},
    };
    for (const Case& c : cases) {
        WorkerScene s({"..."});
        auto member = std::make_unique<CrewMember>();
        Engine::SceneObject& object = s.Scene().CreateObject("Pawn");
        auto& pawn = object.AddComponent<PawnAgent>();
        pawn.Initialise(s.layout, s.floor, s.build->Grid(), {0, 0, 0});
        auto& worker = object.AddComponent<PawnWorker>();
        WorkerContext context;
        // The object carries a PawnAgent even when null is passed here, so the expected error
        // means the worker relies on the context and does not look the pawn up.
        context.pawn = c.pawn ? &pawn : nullptr;
        context.crew = member.get();
        context.jobs = c.jobs ? s.jobs : nullptr;
        context.build = c.build ? s.build : nullptr;
        context.resourceWorld = s.world;
        worker.Initialise(context);
        s.RunSeconds(0.5f);
        EXPECT_EQ(s.log->CountText(c.error), 1) << c.error;
        EXPECT_FALSE(worker.Enabled());
    }
}

TEST(PawnWorkerLoop, DeactivatedPawnGivesUpItsTasks) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    ResourceStack* stack = s.Spawn(s.alloys, 30, {6, 2, 0});
    ASSERT_EQ(stack->ReserveUpTo(20), 20);
    JobTaskPtr haul = s.Post(TaskType::HaulResource, {8, 2, 0}, {{6, 2, 0}, {7, 2, 0}}, 3, 0.0f);
    haul->HaulRemaining = 20;
    haul->PickupCell = {6, 2, 0};
    haul->DropCell = {7, 2, 0};
    s.Step();
    ASSERT_EQ(w.CurrentTask(), haul);
    JobTaskPtr sleep = s.Post(TaskType::Sleep, {1, 1, 0}, {{1, 1, 0}}, 100, 5.0f);
    sleep->IsPersonal = true;
    sleep->OwnerPawnId = w.PawnId();

    // No step follows, so the clean-up has to happen inside this call. The personal sleep is of no
    // use to other pawns and is cancelled and removed, while the haul stays on the board,
    // unreserved, with its 20 units given back.
    w.Object().SetActive(false);
    EXPECT_FALSE(s.jobs->IsPawnActive(w.PawnId()));
    EXPECT_TRUE(sleep->Cancelled);
    ASSERT_EQ(s.jobs->Tasks().size(), 1u);
    EXPECT_EQ(haul->ReservedByPawnId, 0);
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_EQ(w.CurrentTask(), haul);  // the reference is kept

    w.Object().SetActive(true);
    EXPECT_TRUE(s.jobs->IsPawnActive(w.PawnId()));
}

// Walls go up after the claim, so the worker must notice while the job is under way. Losing (5, 1)
// makes it switch to (7, 1), the next in the list; with all three cells walled it drops the task,
// which stays on the board but is barred for 5 s.
TEST(PawnWorkerLoop, BlockedWorkCellIsSwappedForAnotherThenTheTaskCoolsDown) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    JobTaskPtr task = s.Post(TaskType::ClearDeadPlant, {6, 1, 0}, {{5, 1, 0}, {7, 1, 0}, {6, 2, 0}}, 1, 0.5f);
    s.Step();
    ASSERT_EQ(w.CurrentTask(), task);
    ASSERT_EQ(task->AssignedWorkCell, (CellCoord{5, 1, 0}));
    s.Grid().SetCell({5, 1, 0}, Grid::CellType::Wall);
    s.RunSeconds(2.1f);
    EXPECT_EQ(task->AssignedWorkCell, (CellCoord{7, 1, 0}));
    EXPECT_TRUE(s.log->Contains("Failed to move pawn:Ada"));

    s.Grid().SetCell({7, 1, 0}, Grid::CellType::Wall);
    s.Grid().SetCell({6, 2, 0}, Grid::CellType::Wall);
    ASSERT_TRUE(s.RunUntil(3.0f, [&] { return w.CurrentTask() == nullptr; }));
    EXPECT_NEAR(task->UnreachableUntilTime, s.Now() + 5.0f, 1e-3f);
    EXPECT_EQ(task->ReservedByPawnId, 0);
    EXPECT_EQ(s.jobs->Tasks().size(), 1u);
}

TEST(PawnWorkerLoop, FailedCompletionPutsTheTaskBackWithTwoUnitsAndACoolDown) {
    WorkerScene s(kOpenRoom);  // no fire system: putting out a fire cannot succeed
    PawnWorker& w = s.AddWorker({0, 0, 0});
    JobTaskPtr fire = s.Post(TaskType::ExtinguishFire, {4, 0, 0}, {{3, 0, 0}}, 5, 0.5f);
    // Stops on the frame of the failure, so Now() below is the moment the cool-down was set. A
    // failed completion waits 1 s, against 5 s for a task that cannot be reached.
    ASSERT_TRUE(s.RunUntil(10.0f, [&] { return fire->UnreachableUntilTime > 0.0f; }));
    EXPECT_FLOAT_EQ(fire->WorkLeft, 2.0f);
    EXPECT_FALSE(fire->IsComplete);
    EXPECT_NEAR(fire->UnreachableUntilTime, s.Now() + 1.0f, 1e-3f);
    EXPECT_NE(w.CurrentTask(), fire);
    EXPECT_EQ(s.jobs->Tasks().size(), 1u);
    EXPECT_TRUE(s.log->Contains("Task Failed pawn:Ada"));
}

// A meal whose food someone else ate is not put back: the crew member looks again and eats
// from the food that is left.
TEST(PawnWorkerLoop, AMealWhoseFoodIsGoneIsDroppedAndTheFoodLeftIsEaten) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    ResourceStack* food = s.Spawn(s.food, 1, {4, 0, 0});
    w.CrewData()->Hunger = 0.3f;
    s.Step();
    JobTaskPtr eat = w.CurrentTask();
    ASSERT_NE(eat, nullptr);
    food->Take(1);  // someone else ate it
    s.Spawn(s.food, 3, {6, 2, 0});
    ASSERT_TRUE(s.RunUntil(20.0f, [&] { return w.CrewData()->Hunger > 0.5f; })) << "ate from the other stack";
    EXPECT_TRUE(eat->Cancelled);
    EXPECT_EQ(s.StackAt({6, 2, 0})->Amount(), 2);
}

TEST(PawnWorkerLoop, CancelledHaulIsDroppedAndItsReservationReturned) {
    WorkerScene s(kOpenRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    ResourceStack* stack = s.Spawn(s.alloys, 30, {6, 2, 0});
    stack->ReserveUpTo(12);
    JobTaskPtr haul = s.Post(TaskType::HaulResource, {8, 2, 0}, {{6, 2, 0}, {7, 2, 0}}, 3, 0.0f);
    haul->HaulRemaining = 12;
    haul->PickupCell = {6, 2, 0};
    haul->DropCell = {7, 2, 0};
    s.Step();
    ASSERT_EQ(w.CurrentTask(), haul);
    // Names the haul's own cell, which is neither its pickup nor its drop cell. By the end of the
    // next step the worker must have let go and freed the 12 units.
    s.jobs->RemoveTasksAtCell({8, 2, 0});
    s.Step();
    EXPECT_EQ(w.CurrentTask(), nullptr);
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_TRUE(w.Pawn()->AllowWander);
}

TEST(PawnWorkerLoop, UnreachableClaimsCoolDownAndEatPathFailuresAreLogged) {
    WorkerScene s({
        ".#..",
        ".#..",
    });
    PawnWorker& w = s.AddWorker({0, 0, 0});
    JobTaskPtr far = s.Post(TaskType::ClearDeadPlant, {3, 0, 0}, {{3, 0, 0}}, 5, 1.0f);
    JobTaskPtr eat = s.Post(TaskType::Eat, {3, 1, 0}, {{2, 1, 0}}, 6, 1.5f);  // a public eat task
    // One step goes through both tasks: the eat at priority 6 and the plant at 5 are each found
    // out of reach behind the wall column, released and given a cool-down, which leaves the worker
    // idle instead of retrying them each frame.
    s.Step();
    EXPECT_EQ(w.CurrentTask(), nullptr);
    for (const JobTaskPtr& t : {far, eat}) {
        EXPECT_NEAR(t->UnreachableUntilTime, s.Now() + 5.0f, 1e-4f);
        EXPECT_EQ(t->ReservedByPawnId, 0);
    }
    EXPECT_EQ(s.log->CountText("EAT PATH FAIL pawn:Ada stand:(2, 1, 0) tgt:(3, 1, 0)"), 1);
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
