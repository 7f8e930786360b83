/*
 * Checks how a crew member's worker looks after sleep, food, breaks and air, partly by calling its
 * decision methods directly and partly by running whole frames. The tests build small scenes with
 * one pawn each, set needs on the CrewMember, and read the outcome from the job board, the
 * captured log, the grid or the crew record. Direct calls do not move the clock, so a test
 * advances time itself before it expects the throttled needs check to run again. The longer scenes
 * use RunUntil, which gives queued jobs the frames they need to be carried out.
 */
#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "Core/Resources/StartingResourcesSpawner.h"
#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

// Open floor, 9 cells wide and 5 high, so valid cells run from (0, 0) to (8, 4) and nothing blocks
// a path unless a test adds it.
const std::vector<std::string> kRoom = {
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
};

// Returns a snapshot of shared pointers. A task held here stays readable after the board drops it,
// but the list does not follow later changes, so tests call this again after each step that may
// queue or remove work.
std::vector<JobTaskPtr> TasksOf(WorkerScene& s, TaskType type) {
    std::vector<JobTaskPtr> found;
    for (const JobTaskPtr& t : s.jobs->Tasks())
        if (t->Type == type) found.push_back(t);
    return found;
}

// Copies the whole cell and writes it back, which keeps its floor type and room id, so the air
// check still applies to a bed. An owner of -1 marks the bed as free to claim.
void MakeBed(WorkerScene& s, CellCoord cell, int owner = -1) {
    Grid::CellData cd = s.Grid().GetCell(cell);
    cd.Object = Grid::ObjectType::Bed;
    cd.IsBed = true;
    cd.BedAssignedCrewId = owner;
    s.Grid().OverwriteCellData(cell, cd);
}

TEST(PersonalNeedsCheck, SleepTaskWorkGrowsWithTiredness) {
    struct Case {
        float sleep, work;
    };
    // The expected work fits 12 - 10 * sleep with sleep held at 0 or above: 0.1 gives 11, 0.24
    // gives 9.6, and -0.5 counts as 0 and gives 12.
    for (const Case& c : {Case{0.1f, 11.0f}, Case{0.24f, 9.6f}, Case{-0.5f, 12.0f}}) {
        WorkerScene s(kRoom);
        PawnWorker& w = s.AddWorker({2, 2, 0});
        w.CrewData()->Sleep = c.sleep;
        EXPECT_TRUE(w.TryEnqueuePersonalNeedsTask());
        auto sleeps = TasksOf(s, TaskType::Sleep);
        ASSERT_EQ(sleeps.size(), 1u);
        const JobTask& t = *sleeps[0];
        EXPECT_NEAR(t.WorkLeft, c.work, 1e-4f);
        EXPECT_EQ(t.Priority, 100);
        EXPECT_TRUE(t.IsPersonal);
        EXPECT_EQ(t.OwnerPawnId, w.PawnId());
        EXPECT_EQ(t.SleepSpotKind, static_cast<int>(PawnWorker::SleepSpotType::Floor));
        EXPECT_EQ(t.Cell, (CellCoord{2, 2, 0}));  // own cell: breathable floor at distance 0
        ASSERT_TRUE(t.HasWorkCells());
        EXPECT_EQ(*t.WorkCells, (Jobs::WorkCellList{{2, 2, 0}}));
    }
}

TEST(PersonalNeedsCheck, RunsAtMostTwiceASecondAndSleepComesBeforeFood) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({2, 2, 0});
    s.Spawn(s.food, 5, {6, 2, 0});
    w.CrewData()->Sleep = 0.1f;
    w.CrewData()->Hunger = 0.3f;
    EXPECT_TRUE(w.TryEnqueuePersonalNeedsTask());
    EXPECT_EQ(TasksOf(s, TaskType::Sleep).size(), 1u);
    EXPECT_TRUE(TasksOf(s, TaskType::Eat).empty());
    // Clears the board so that the refusal on the next call can only come from the time limit, not
    // from a Sleep task that is still queued.
    s.jobs->RemoveTask(TasksOf(s, TaskType::Sleep)[0]);
    EXPECT_FALSE(w.TryEnqueuePersonalNeedsTask());  // too soon
    EXPECT_TRUE(s.jobs->Tasks().empty());
    s.host.time.Advance(0.5f);
    EXPECT_TRUE(w.TryEnqueuePersonalNeedsTask());
    // Enough time has passed here, so this refusal comes from the existing task rather than the
    // throttle.
    s.host.time.Advance(0.5f);
    EXPECT_FALSE(w.TryEnqueuePersonalNeedsTask());  // one exists already
    EXPECT_EQ(TasksOf(s, TaskType::Sleep).size(), 1u);
}

TEST(PersonalNeedsCheck, HungryCrewQueuesEatAndSaysWhy) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({2, 2, 0});
    w.CrewData()->Hunger = 0.3f;
    EXPECT_FALSE(w.TryEnqueuePersonalNeedsTask());
    EXPECT_TRUE(s.log->Contains("No reachable food"));

    s.Spawn(s.food, 5, {6, 2, 0});
    s.host.time.Advance(0.5f);
    // False even though an Eat task is queued by this very call: the return value reports sleep or
    // a break being started, so a meal has to be checked on the board or in the log.
    EXPECT_FALSE(w.TryEnqueuePersonalNeedsTask());
    // The stand cell is east of the food although (5, 2), on the west side, is nearer to the pawn
    // at (2, 2). Neighbours are therefore not ranked by distance from the pawn.
    EXPECT_TRUE(s.log->Contains("Queued Eat at (6, 2, 0) stand (7, 2, 0)"));
    auto eats = TasksOf(s, TaskType::Eat);
    ASSERT_EQ(eats.size(), 1u);
    EXPECT_EQ(eats[0]->Priority, 90);
    EXPECT_FLOAT_EQ(eats[0]->WorkLeft, 1.5f);
    EXPECT_EQ(eats[0]->OwnerPawnId, w.PawnId());
    EXPECT_EQ(*eats[0]->WorkCells, (Jobs::WorkCellList{{7, 2, 0}}));

    s.host.time.Advance(0.5f);
    w.TryEnqueuePersonalNeedsTask();
    EXPECT_TRUE(s.log->Contains("Eat already queued"));
    w.EnsurePersonalEatTask();
    EXPECT_EQ(TasksOf(s, TaskType::Eat).size(), 1u);
}

TEST(PersonalNeedsCheck, LowMoraleStartsABreakOfRandomLengthWhenNotCoolingDown) {
    WorkerScene s(kRoom, false, 11);
    PawnWorker& w = s.AddWorker({2, 2, 0});
    CrewMember& crew = *w.CrewData();
    w.breakDurationMinSeconds = 20.0f;
    w.breakDurationMaxSeconds = 60.0f;
    crew.Morale = 0.1f;
    // Morale is already low enough for a break, so the running cooldown is the one thing that
    // holds it back. BreakUntil staying at 0 shows that nothing was started.
    crew.BreakCooldownUntil = s.Now() + 10.0f;
    EXPECT_FALSE(w.TryEnqueuePersonalNeedsTask());
    EXPECT_FLOAT_EQ(crew.BreakUntil, 0.0f);
    crew.BreakCooldownUntil = 0.0f;
    s.host.time.Advance(0.5f);
    EXPECT_TRUE(w.TryEnqueuePersonalNeedsTask());
    float length = crew.BreakUntil - s.Now();
    EXPECT_GE(length, 20.0f);
    EXPECT_LE(length, 60.0f);
    // The next cooldown counts from the end of the break, not its start, and lasts
    // breakDurationMinSeconds: a 35 s break would block another one until 55 s after it began.
    EXPECT_FLOAT_EQ(crew.BreakCooldownUntil, crew.BreakUntil + 20.0f);
}

TEST(PersonalNeedsFood, NearestFreeReachableStackWithAStandCell) {
    WorkerScene s({
        ".........",
        "...#.....",
        "..#.#....",
        "...#.....",
        ".........",
    });
    // From (0, 2) the alloys are 1 step away, the reserved food 1 + 2 = 3 and the boxed-in food 3,
    // so each nearer stack tests a different reason to be passed over. The last two are both 8
    // away, 8 + 0 and 6 + 2, which leaves spawn order to decide.
    PawnWorker& w = s.AddWorker({0, 2, 0});
    s.Spawn(s.food, 4, {3, 2, 0});                 // boxed in by walls: never eaten from
    s.Spawn(s.food, 4, {1, 0, 0})->ReserveUpTo(4);  // everything promised to hauls
    s.Spawn(s.alloys, 4, {0, 3, 0});               // not food
    s.Spawn(s.food, 4, {8, 2, 0});
    s.Spawn(s.food, 4, {6, 4, 0});                 // same distance as (8, 2): later in the registry
    CellCoord food, stand;
    ASSERT_TRUE(w.TryFindNearestReachableFoodCell(food));
    EXPECT_EQ(food, (CellCoord{8, 2, 0}));
    ASSERT_TRUE(w.TryFindAdjacentStandCell(food, stand));
    EXPECT_EQ(stand, (CellCoord{7, 2, 0}));  // east of it is outside the grid
    EXPECT_FALSE(w.TryFindAdjacentStandCell({3, 2, 0}, stand));
    // A failed search resets the out cell instead of keeping the (7, 2) found before, so callers
    // must look at the return value first.
    EXPECT_EQ(stand, (CellCoord{0, 0, 0}));
    // Reachability is tested with the pawn's own pathfinding, and a mere query must not leave it
    // with a path to walk.
    EXPECT_FALSE(w.Pawn()->HasPath());
}

// The sleep spot falls back step by step: own bed, a free bed, a dormitory tile, the nearest
// breathable floor, and finally where the crew member stands.
TEST(PersonalNeedsSleep, SpotOrderFallsBackStepByStep) {
    WorkerScene s({
        "...#.....",
        "...#.....",
        "...#.....",
    });
    s.withOxygen = true;
    s.oxygen.perRoom = {{0, 1.0f}, {1, 0.2f}};
    for (CellCoord c : s.Grid().AllCellsInBounds())
        if (c.x < 3 && s.Grid().GetCell(c).Type == Grid::CellType::Floor) s.SetRoom(c, 1);  // thin air west
    PawnWorker& w = s.AddWorker({1, 1, 0});
    CrewMember& crew = *w.CrewData();
    PawnWorker::SleepSpot spot;

    ASSERT_TRUE(w.TryFindSleepSpot(spot));  // nothing breathable within reach
    EXPECT_EQ(spot.cell, (CellCoord{1, 1, 0}));
    EXPECT_EQ(spot.type, PawnWorker::SleepSpotType::Floor);

    // Opens the wall two steps from the pawn. The room id is set by hand because the fixture gives
    // room 0 only to cells that were floor or scaffold when the scene was built.
    s.Grid().SetCell({3, 1, 0}, Grid::CellType::Floor);
    s.SetRoom({3, 1, 0}, 0);
    w.TryFindSleepSpot(spot);
    EXPECT_EQ(spot.cell, (CellCoord{3, 1, 0}));  // nearest breathable floor
    EXPECT_EQ(spot.type, PawnWorker::SleepSpotType::Floor);

    // Distances from (1, 1) are 8, 7 and 5 for the last three tiles, so (6, 1) wins although it is
    // listed last.
    s.zones.dorm = {{2, 1, 0}, {8, 2, 0}, {7, 0, 0}, {6, 1, 0}};  // (2, 1) is in thin air
    w.TryFindSleepSpot(spot);
    EXPECT_EQ(spot.cell, (CellCoord{6, 1, 0}));
    EXPECT_EQ(spot.type, PawnWorker::SleepSpotType::Dorm);

    MakeBed(s, {8, 0, 0});
    // At distance 5 this bed is nearer than the free one at 8, so choosing (8, 0) proves that
    // ownership is respected.
    MakeBed(s, {5, 2, 0}, 12345);  // somebody else's
    w.TryFindSleepSpot(spot);
    EXPECT_EQ(spot.cell, (CellCoord{8, 0, 0}));
    EXPECT_EQ(spot.type, PawnWorker::SleepSpotType::Bed);
    // A claim is written in two places, the crew record and the grid cell, and both have to agree.
    EXPECT_EQ(crew.AssignedBedCell, (CellCoord{8, 0, 0}));
    EXPECT_EQ(s.Grid().GetCell({8, 0, 0}).BedAssignedCrewId, crew.NameHash());

    MakeBed(s, {4, 0, 0});
    w.TryFindSleepSpot(spot);
    EXPECT_EQ(spot.cell, (CellCoord{8, 0, 0}));  // the own bed first, though farther
    EXPECT_EQ(s.Grid().GetCell({4, 0, 0}).BedAssignedCrewId, -1);

    // 0.59 is just under the 0.6 a room needs. Room 2 has no entry in the table, so it reads
    // otherRooms, which is 1.0.
    s.oxygen.perRoom[0] = 0.59f;  // the own bed's room is now thin too: everything east fails
    s.SetRoom({4, 0, 0}, 2);       // ...except this free bed in a room of its own
    w.TryFindSleepSpot(spot);
    EXPECT_EQ(spot.cell, (CellCoord{4, 0, 0}));
    EXPECT_EQ(crew.AssignedBedCell, (CellCoord{4, 0, 0}));
}

TEST(PersonalNeedsSleep, TiedFreeBedsGoByGridOrder) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({4, 2, 0});
    // Both this bed and the next are 2 steps from (4, 2). This one is made first, so the expected
    // result also rules out creation order as the tie-break.
    MakeBed(s, {4, 4, 0});
    MakeBed(s, {2, 2, 0});
    MakeBed(s, {6, 1, 0});  // distance 3
    PawnWorker::SleepSpot spot;
    ASSERT_TRUE(w.TryFindAndClaimUnassignedBed(spot));
    EXPECT_EQ(spot.cell, (CellCoord{2, 2, 0}));  // row y = 2 comes before row y = 4
    EXPECT_EQ(s.Grid().GetCell({2, 2, 0}).BedAssignedCrewId, w.CrewData()->NameHash());
    EXPECT_EQ(s.Grid().GetCell({4, 4, 0}).BedAssignedCrewId, -1);
}

// The ring-by-ring scan as written out: every pass scans its whole square, and a cell replaces
// the best only when strictly nearer and reachable.
bool LiteralBreathableScan(PawnWorker& w, Grid::GridData& grid, CellCoord from, int maxRadius, CellCoord& found) {
    int bestD = INT_MAX;
    bool any = false;
    for (int r = 0; r <= maxRadius; ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                CellCoord c{from.x + dx, from.y + dy, 0};
                if (!grid.IsInsideBounds(c)) continue;
                Grid::CellType type = grid.PeekCell(c).Type;
                if (type != Grid::CellType::Floor && type != Grid::CellType::Scaffold) continue;
                if (!w.IsBreathableCell(c)) continue;
                int d = std::abs(dx) + std::abs(dy);
                // Keeping the first of equal distances makes the smaller ring win: (1, 1) found at
                // r = 1 beats (-2, 0) found at r = 2, both 2 steps away. Within a pass, lower dx
                // and then lower dy goes first. A faster search has to reproduce this order
                // exactly.
                if (d >= bestD) continue;
                // The path is cleared before and after the probe, so one candidate cannot affect
                // the next and the pawn is left without a route.
                w.Pawn()->ClearPath();
                bool reachable = w.Pawn()->SetPathTo(c);
                w.Pawn()->ClearPath();
                if (!reachable) continue;
                bestD = d;
                found = c;
                any = true;
            }
    return any;
}

TEST(PersonalNeedsSleep, BreathableFloorSearchMatchesTheRingScan) {
    // A fixed seed gives the same 60 maps on every run, so the round and radius in a failure
    // message are enough to reproduce it.
    std::mt19937 rng(5);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> map(13, std::string(13, '.'));
        for (auto& row : map)
            for (char& ch : row) {
                int roll = static_cast<int>(rng() % 100);
                ch = roll < 25 ? '#' : roll < 30 ? ' ' : roll < 35 ? ',' : '.';
            }
        // The pawn's own cell must be floor, whatever was rolled for it.
        map[6][6] = '.';
        WorkerScene s(map);
        s.withOxygen = true;
        s.oxygen.otherRooms = 0.9f;
        // Room ids below are drawn from -1 to 2. Room 0 is thin, -1 counts as no room, and 1 and 2
        // read 0.9, so breathable and bad cells are mixed at random.
        s.oxygen.perRoom = {{0, 0.3f}};
        for (CellCoord c : s.Grid().AllCellsInBounds())
            if (s.Grid().GetCell(c).Type != Grid::CellType::Wall) s.SetRoom(c, static_cast<int>(rng() % 4) - 1);
        PawnWorker& w = s.AddWorker({6, 6, 0});
        // Radius 0 covers just the start cell, while 30 reaches past every edge of the 13 by 13
        // map.
        for (int radius : {0, 2, 5, 30}) {
            CellCoord fast{-1, -1, -1}, literal{-1, -1, -1};
            bool a = w.TryFindNearestReachableBreathableTile({6, 6, 0}, radius, fast);
            bool b = LiteralBreathableScan(w, s.Grid(), {6, 6, 0}, radius, literal);
            ASSERT_EQ(a, b) << "round " << round << " radius " << radius;
            if (a) {
                EXPECT_EQ(fast, literal) << "round " << round << " radius " << radius;
            }
        }
    }
}

TEST(PersonalNeedsAir, SuitOnlyOutsideBreathableAirWithOxygenLeft) {
    WorkerScene plain(kRoom);
    PawnWorker& noAir = plain.AddWorker({2, 2, 0});
    plain.SetRoom({2, 2, 0}, -1);
    plain.Step();
    EXPECT_TRUE(noAir.IsBreathableCell({2, 2, 0}));  // no oxygen system: all air is fine
    EXPECT_EQ(noAir.Object().GetComponent<Engine::SpriteRenderer>()->picture, "pawn");

    WorkerScene s(kRoom);
    s.withOxygen = true;
    // The limit is inclusive: 0.6 is still breathable and 0.59 is not.
    s.oxygen.perRoom = {{0, 0.6f}, {1, 0.59f}};
    PawnWorker& w = s.AddWorker({2, 2, 0});
    auto& sprite = *w.Object().GetComponent<Engine::SpriteRenderer>();
    EXPECT_TRUE(w.IsBreathableCell({2, 2, 0}));
    s.SetRoom({3, 3, 0}, 1);
    EXPECT_FALSE(w.IsBreathableCell({3, 3, 0}));
    // The table would answer 1.0 for room -1, so the refusal comes from the missing room itself
    // and not from an oxygen reading.
    s.SetRoom({4, 4, 0}, -1);
    EXPECT_FALSE(w.IsBreathableCell({4, 4, 0}));

    s.SetRoom({2, 2, 0}, 1);
    s.Step();
    EXPECT_EQ(sprite.picture, "pawn_suit");
    w.CrewData()->SuitOxygen = 0.0f;
    s.Step();
    EXPECT_EQ(sprite.picture, "pawn");
    // Oxygen is put back first, so that the missing suit is the only reason left for the plain
    // sprite.
    w.CrewData()->SuitOxygen = 0.5f;
    w.CrewData()->HasSuit = false;
    s.Step();
    EXPECT_EQ(sprite.picture, "pawn");
}

// A meal whose food is walled off after it was queued is given up, and the crew member eats
// from food it can still reach instead of starving beside the wall.
TEST(PersonalNeedsFood, AMealWalledOffIsGivenUpForFoodInReach) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({2, 2, 0});
    CrewMember& crew = *w.CrewData();
    // Both stacks are 4 steps from (2, 2), and this one is chosen because it is spawned first.
    // Swapping the two lines would queue the meal on the reachable side and defeat the test.
    auto* near = s.Spawn(s.food, 5, {6, 2, 0});
    auto* far = s.Spawn(s.food, 5, {0, 4, 0});
    crew.Hunger = 0.3f;
    w.TryEnqueuePersonalNeedsTask();
    auto eats = TasksOf(s, TaskType::Eat);
    ASSERT_EQ(eats.size(), 1u);
    ASSERT_EQ(eats[0]->Cell, (CellCoord{6, 2, 0}));
    // Walls all five rows at x = 4 before any frame runs, so the pawn is still on the west side
    // with the second stack.
    for (int y = 0; y < 5; ++y) s.Grid().SetCell({4, y, 0}, Grid::CellType::Wall);

    ASSERT_TRUE(s.RunUntil(20.0f, [&] { return crew.Hunger > 0.5f; }));
    EXPECT_EQ(near->Amount(), 5);
    EXPECT_EQ(far->Amount(), 4);
    // The pointer taken before the run still shows the fate of the first task, which has left the
    // board by now.
    EXPECT_TRUE(eats[0]->Cancelled);
    EXPECT_TRUE(TasksOf(s, TaskType::Eat).empty());
}

// A whole crew member on the starting food: it eats when hungry and sleeps when tired.
TEST(PersonalNeedsScene, CrewMemberEatsTheStartingFoodAndSleeps) {
    WorkerScene s(kRoom);
    auto& spawner = s.Scene().CreateObject("Start").AddComponent<Core::Resources::StartingResourcesSpawner>();
    spawner.grid = s.build->Grid();
    spawner.resourceWorld = s.world;
    spawner.food = s.food;
    spawner.Spawn();
    ASSERT_EQ(s.world->GetTotal(ResourceType::RawFood), 50);
    PawnWorker& w = s.AddWorker({4, 2, 0});
    CrewMember& crew = *w.CrewData();
    w.Pawn()->AllowWander = true;

    crew.Hunger = 0.3f;
    ASSERT_TRUE(s.RunUntil(20.0f, [&] { return crew.Hunger > 0.5f; }));
    EXPECT_EQ(s.world->GetTotal(ResourceType::RawFood), 49);

    crew.Sleep = 0.2f;
    crew.Morale = 0.8f;
    ASSERT_TRUE(s.RunUntil(30.0f, [&] { return crew.Sleep > 0.5f; }));
    // RunUntil stops on the first frame that meets the condition, so these are the values right
    // after waking: sleep rises from 0.2 to 0.65 and morale drops by 0.08.
    EXPECT_NEAR(crew.Sleep, 0.65f, 1e-5f);  // bare floor
    EXPECT_NEAR(crew.Morale, 0.72f, 1e-5f);
    EXPECT_TRUE(s.jobs->Tasks().empty());
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
