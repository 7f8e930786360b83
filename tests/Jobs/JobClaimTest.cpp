/*
 * Exercises how the job board picks a task for a pawn and how reservations and cool-downs then
 * change what is on offer. A test posts tasks, moves the board's clock with Advance, claims
 * through the Claim helper and reads the result from the task objects, which the board shares
 * rather than copies. The expected winners follow a score of 1000 per priority point, minus 10 per
 * cell, plus 1000 for the pawn's own personal task and a small random term. Because a pawn can be
 * offered a task it already holds, the order of claims, releases and removals within a test
 * matters.
 */
#include <climits>

#include "JobBoardFixture.h"

using namespace JobsTest;

namespace {

JobTaskPtr Claim(Board& b, CellCoord at, int pawnId) {
    JobTaskPtr claimed;
    // Checks that the bool result and the out pointer agree, so the tests can compare the pointer
    // alone and read null as "nothing claimed".
    bool found = b.jobs->TryClaimBestTask(at, pawnId, claimed);
    EXPECT_EQ(found, claimed != nullptr);
    return claimed;
}

}  // namespace

TEST(JobClaim, EmptyBoardOffersNothingAndDrawsNoRandom) {
    Board b;
    b.jobs->RegisterPawn(7);
    // Comparing generator states catches a stray draw even when the claim result is right. An
    // extra draw on an empty board would shift later results for the same seed.
    auto before = b.host.random.State();
    EXPECT_EQ(Claim(b, {0, 0}, 7), nullptr);
    EXPECT_EQ(b.host.random.State(), before);
}

TEST(JobClaim, NearerWinsAtEqualPriorityWhateverTheRandomTerm) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        for (bool nearFirst : {true, false}) {
            Board b(seed);
            b.jobs->RegisterPawn(7);
            // The distances are 3 and 4, so the scores are 970 and 960 before the random term.
            // That term has to stay too small to close a gap of 10, and 200 seeds in both posting
            // orders probe this.
            auto near = MakeTask(TaskType::BuildFloor, {3, 0});
            auto far = MakeTask(TaskType::BuildFloor, {0, 4});
            b.jobs->AddTask(nearFirst ? near : far);
            b.jobs->AddTask(nearFirst ? far : near);
            ASSERT_EQ(Claim(b, {0, 0}, 7), near) << "seed " << seed;
        }
    }
}

TEST(JobClaim, RandomTermSeparatesExactTies) {
    int firstWins = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Board b(seed);
        b.jobs->RegisterPawn(7);
        // Both tasks are 3 cells from (0, 0) with the same priority, so they score 970 each and
        // the random term alone decides.
        auto first = MakeTask(TaskType::BuildFloor, {3, 0});
        auto second = MakeTask(TaskType::BuildFloor, {0, 3});
        b.jobs->AddTask(first);
        b.jobs->AddTask(second);
        if (Claim(b, {0, 0}, 7) == first) ++firstWins;
    }
    // An even split would give about 100 of 200. The standard deviation is about 7, so these
    // limits lie more than five deviations out and fail only on a real bias, such as the first
    // posted task taking every tie.
    EXPECT_GT(firstWins, 60);
    EXPECT_LT(firstWins, 140);
}

TEST(JobClaim, PriorityOutweighsDistance) {
    struct Case {
        int highPriorityDistance;
        int lowPriorityDistance;
        bool highWins;
    };
    // One point of priority is worth 100 cells: 2000 - 1500 = 500 loses to 1000 - 100 = 900.
    const Case cases[] = {{150, 10, false}, {99, 0, true}, {101, 0, false}, {0, 0, true}};
    // The closest cases leave a margin of 10: 2000 - 990 = 1010 beats 1000, while 2000 - 1010 =
    // 990 loses to it. Distance 100 against 0 would tie at 1000 and leave the result to the random
    // term, so it has no place in this table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highPriorityDistance);
        Board b;
        b.jobs->RegisterPawn(7);
        auto high = MakeTask(TaskType::BuildWall, {c.highPriorityDistance, 0}, 2);
        auto low = MakeTask(TaskType::BuildWall, {0, c.lowPriorityDistance}, 1);
        b.jobs->AddTask(high);
        b.jobs->AddTask(low);
        EXPECT_EQ(Claim(b, {0, 0}, 7), c.highWins ? high : low);
    }
}

TEST(JobClaim, OwnTaskBonusAndOthersPersonalTasksHidden) {
    Board b;
    b.jobs->RegisterPawn(7);
    b.jobs->RegisterPawn(8);
    auto mine = MakePersonal(TaskType::Sleep, {50, 0}, 7);  // 1000 - 500 + 1000
    // At distance 0 this would score 1000 and beat the public wall's 990 if it were visible. Pawn
    // 9's claim below is the one that shows it is hidden, since for pawn 7 the own-task bonus wins
    // anyway.
    auto theirs = MakePersonal(TaskType::Sleep, {0, 0}, 8);
    auto work = MakeTask(TaskType::BuildWall, {0, 1}, 1);   // 1000 - 10
    for (auto& t : {theirs, work, mine}) b.jobs->AddTask(t);
    EXPECT_EQ(Claim(b, {0, 0}, 7), mine);
    EXPECT_EQ(Claim(b, {0, 0}, 9), work);  // 9 is not registered, but may still claim public work
    EXPECT_EQ(Claim(b, {0, 0}, 7), mine);  // still held by 7 and not expired
}

TEST(JobClaim, WorkCellsDecideDistanceAndAssignment) {
    Board b;
    b.jobs->RegisterPawn(7);
    // Scored from its first work cell (distance 20), so the plain task at distance 5 wins.
    auto listed = MakeTaskWithCells(TaskType::BuildWall, {1, 0}, {{20, 0}, {2, 0}});
    auto plain = MakeTask(TaskType::BuildWall, {5, 0});
    b.jobs->AddTask(listed);
    b.jobs->AddTask(plain);
    // Scored by its target (distance 1) or by its nearest work cell (distance 2), the listed task
    // would have won. Scored by its first cell it gets 1000 - 200 = 800 against 950.
    EXPECT_EQ(Claim(b, {0, 0}, 7), plain);
    EXPECT_EQ(plain->AssignedWorkCell, CellCoord(5, 0));
    // Pawn 7 still holds this task and could be offered it again, and at distance 5 it would beat
    // the next one, which is scored from its first cell at distance 20.
    b.jobs->RemoveTask(plain);

    // Assigned the nearest of its work cells; the first one on ties.
    auto tied = MakeTaskWithCells(TaskType::BuildFloor, {9, 9}, {{20, 0}, {0, 3}, {3, 0}, {-3, 0}});
    // This one also scores from distance 20, so leaving it posted would make the next claim a tie
    // settled by the random term.
    b.jobs->RemoveTask(listed);
    b.jobs->AddTask(tied);
    EXPECT_EQ(Claim(b, {0, 0}, 7), tied);
    EXPECT_EQ(tied->AssignedWorkCell, CellCoord(0, 3));

    // A supply haul first walks to its stack.
    auto haul = MakeTaskWithCells(TaskType::HaulResource, {4, 4}, {{4, 5}});
    haul->PickupCell = {-6, 2};
    b.jobs->RemoveTask(tied);
    b.jobs->AddTask(haul);
    // The pawn already stands on the listed work cell, at distance 0, and is still sent to the
    // pickup cell.
    EXPECT_EQ(Claim(b, {4, 5}, 7), haul);
    EXPECT_EQ(haul->AssignedWorkCell, CellCoord(-6, 2));
}

TEST(JobClaim, ReservationHoldsWhileTheHolderIsRegistered) {
    Board b;
    b.jobs->RegisterPawn(7);
    b.jobs->RegisterPawn(8);
    auto task = MakeTask(TaskType::BuildWall, {1, 1});
    b.jobs->AddTask(task);
    // Moves the clock before claiming, so the check below tells an absolute expiry time (now + 10)
    // from a bare duration of 10.
    b.Advance(2.0f);
    ASSERT_EQ(Claim(b, {0, 0}, 7), task);
    EXPECT_EQ(task->ReservedByPawnId, 7);
    EXPECT_FLOAT_EQ(task->ReservedUntilTime, b.Now() + 10.0f);

    b.Advance(20.0f);  // well past the reservation time
    // Pawn 8 stands on the task's own cell, so distance cannot be what stops it. A registered
    // holder keeps its claim against other pawns here even after the time has run out.
    EXPECT_EQ(Claim(b, {1, 1}, 8), nullptr);
    EXPECT_EQ(task->ReservedByPawnId, 7);

    // The holder may take its own expired claim again, renewed.
    ASSERT_EQ(Claim(b, {0, 0}, 7), task);
    EXPECT_FLOAT_EQ(task->ReservedUntilTime, b.Now() + 10.0f);

    b.jobs->UnregisterPawn(7);
    EXPECT_EQ(Claim(b, {1, 1}, 8), task);
    EXPECT_EQ(task->ReservedByPawnId, 8);
}

TEST(JobClaim, ReleaseRules) {
    Board b;
    b.jobs->RegisterPawn(7);
    b.jobs->RegisterPawn(8);
    auto a = MakeTask(TaskType::BuildWall, {1, 1});
    auto c = MakeTask(TaskType::BuildWall, {2, 1});
    auto d = MakeTask(TaskType::BuildWall, {3, 1});
    for (auto& t : {a, c, d}) b.jobs->AddTask(t);
    // Each pawn claims from the task's own cell, which fixes who gets what. At (2, 1) pawn 7 could
    // be offered its own first task again, but that scores 990 against 1000 for the one underfoot.
    ASSERT_NE(Claim(b, {1, 1}, 7), nullptr);
    ASSERT_NE(Claim(b, {2, 1}, 7), nullptr);
    ASSERT_NE(Claim(b, {3, 1}, 8), nullptr);

    b.jobs->Release(a, 8);  // not 8's: unchanged
    EXPECT_EQ(a->ReservedByPawnId, 7);
    b.jobs->Release(a, 7);
    EXPECT_EQ(a->ReservedByPawnId, 0);
    // A release clears both the holder and the time, unlike ClearStaleReservation below, which
    // clears the holder and leaves the time.
    EXPECT_EQ(a->ReservedUntilTime, 0.0f);
    b.jobs->Release(nullptr, 7);

    b.jobs->ReleaseAllByPawnId(7);
    EXPECT_EQ(c->ReservedByPawnId, 0);
    EXPECT_EQ(d->ReservedByPawnId, 8);

    // A reservation of an unregistered pawn is freed, its time left as it was.
    b.jobs->UnregisterPawn(8);
    float until = d->ReservedUntilTime;
    b.jobs->ClearStaleReservation(d);
    EXPECT_EQ(d->ReservedByPawnId, 0);
    EXPECT_EQ(d->ReservedUntilTime, until);
    b.jobs->ClearStaleReservation(nullptr);
}

TEST(JobClaim, CompleteAndCancelledTasksAreNeverOffered) {
    Board b;
    b.jobs->RegisterPawn(7);
    // Priority 5 at distance 0 would score 5000, far above the open task's 1000 - 90 = 910, so the
    // open task can win only if the other two are skipped.
    auto done = MakeTask(TaskType::BuildWall, {0, 0}, 5);
    done->IsComplete = true;
    auto cancelled = MakeTask(TaskType::BuildWall, {1, 0}, 5);
    auto open = MakeTask(TaskType::BuildWall, {9, 0}, 1);
    for (auto& t : {done, cancelled, open}) b.jobs->AddTask(t);
    // Set after posting, so the task is already on the board when it is cancelled and the claim
    // pass has to skip it.
    cancelled->Cancelled = true;
    EXPECT_EQ(Claim(b, {0, 0}, 7), open);
}

TEST(JobClaim, CoolDownsAndWaking) {
    Board b;
    b.jobs->RegisterPawn(7);
    auto task = MakeTask(TaskType::BuildWall, {5, 5});
    b.jobs->AddTask(task);
    ASSERT_EQ(Claim(b, {0, 0}, 7), task);

    // Marking a task unreachable also drops its reservation. The cool-down then applies to every
    // pawn, including 7, who held it: nothing is offered at 2.9 seconds, and the task is back at
    // 3.1.
    b.jobs->MarkUnreachable(task, 3.0f);
    EXPECT_EQ(task->ReservedByPawnId, 0);
    EXPECT_EQ(task->ReservedUntilTime, 0.0f);
    EXPECT_FLOAT_EQ(task->UnreachableUntilTime, b.Now() + 3.0f);
    b.Advance(2.9f);
    EXPECT_EQ(Claim(b, {0, 0}, 7), nullptr);
    b.Advance(0.2f);
    EXPECT_EQ(Claim(b, {0, 0}, 7), task);
    b.jobs->MarkUnreachable(nullptr, 3.0f);

    // Waking reaches exactly `radius` cells and no further.
    auto atRadius = MakeTask(TaskType::BuildFloor, {2, 2});   // 4 from (0, 0)
    auto beyond = MakeTask(TaskType::BuildFloor, {-3, 2});    // 5 from (0, 0)
    b.jobs->AddTask(atRadius);
    b.jobs->AddTask(beyond);
    b.jobs->MarkUnreachable(atRadius, 30.0f);
    b.jobs->MarkUnreachable(beyond, 30.0f);
    // Manhattan saturates at INT_MAX, so a plain "distance <= radius" test would wake every task
    // here. The missing cell has to be ruled out before distances are compared.
    b.jobs->WakeTasksNear(CellCoord::None(), INT_MAX);  // no cell: nothing
    EXPECT_GT(atRadius->UnreachableUntilTime, 0.0f);
    b.jobs->WakeTasksNear({0, 0, 3}, 4);                // z is ignored
    EXPECT_EQ(atRadius->UnreachableUntilTime, 0.0f);
    EXPECT_GT(beyond->UnreachableUntilTime, 0.0f);
}

TEST(JobClaim, PersonalClaim) {
    Board b;
    b.jobs->RegisterPawn(7);
    auto coolingEat = MakePersonal(TaskType::Eat, {1, 1}, 7);
    auto eat = MakePersonal(TaskType::Eat, {2, 1}, 7);
    auto laterEat = MakePersonal(TaskType::Eat, {3, 1}, 7);
    auto othersEat = MakePersonal(TaskType::Eat, {4, 1}, 8);
    for (auto& t : {othersEat, coolingEat, eat, laterEat}) b.jobs->AddTask(t);
    b.jobs->MarkUnreachable(coolingEat, 5.0f);
    // A marker far from every task. It is still there after the claim, which shows that this path
    // leaves the work cell alone, where TryClaimBestTask would choose one.
    eat->AssignedWorkCell = {-9, -9};

    JobTaskPtr claimed;
    // The call takes no position, so distance plays no part. The list is walked in posting order:
    // the first task belongs to 8, the second is cooling down, and the third is taken.
    ASSERT_TRUE(b.jobs->TryClaimPersonalTask(7, TaskType::Eat, claimed));
    EXPECT_EQ(claimed, eat);  // first claimable in list order
    EXPECT_EQ(eat->ReservedByPawnId, 7);
    EXPECT_FLOAT_EQ(eat->ReservedUntilTime, b.Now() + 10.0f);
    EXPECT_EQ(eat->AssignedWorkCell, CellCoord(-9, -9));
    // The pointer still holds the task claimed above, so the null check that follows proves that a
    // failed call resets it.
    EXPECT_FALSE(b.jobs->TryClaimPersonalTask(7, TaskType::Sleep, claimed));
    EXPECT_EQ(claimed, nullptr);
    EXPECT_FALSE(b.jobs->TryClaimPersonalTask(9, TaskType::Eat, claimed));
}

TEST(JobClaim, CountClaimableTasks) {
    Board b;
    b.jobs->RegisterPawn(7);
    b.jobs->RegisterPawn(8);
    auto free = MakeTask(TaskType::BuildWall, {0, 0});
    auto mine = MakeTask(TaskType::BuildWall, {1, 0});
    auto theirs = MakeTask(TaskType::BuildWall, {2, 0});
    auto done = MakeTask(TaskType::BuildWall, {3, 0});
    done->IsComplete = true;
    auto cooling = MakeTask(TaskType::BuildWall, {4, 0});
    for (auto& t : {free, mine, theirs, done, cooling}) b.jobs->AddTask(t);
    b.jobs->MarkUnreachable(cooling, 100.0f);
    // The reservations are written directly rather than claimed, which fixes who holds which task
    // and when both claims run out.
    mine->ReservedByPawnId = 7;
    mine->ReservedUntilTime = 50.0f;
    theirs->ReservedByPawnId = 8;
    theirs->ReservedUntilTime = 50.0f;
    // The free task and pawn 7's own count. The one held by 8, the complete one and the cooling
    // one do not.
    EXPECT_EQ(b.jobs->CountClaimableTasks(7), 2);
    EXPECT_EQ(theirs->ReservedByPawnId, 8);
    b.Advance(51.0f);
    // Both reservations ended at 50, so the task held by 8 now counts as well, while the cooling
    // one waits until 100. Counting changes state here: it clears an expired claim even though its
    // holder is still registered, which TryClaimBestTask does not do.
    EXPECT_EQ(b.jobs->CountClaimableTasks(7), 3);
    EXPECT_EQ(theirs->ReservedByPawnId, 0);  // the expired claim was cleared on the way
}
