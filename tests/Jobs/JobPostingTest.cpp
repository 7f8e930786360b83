/*
 * Exercises how tasks enter and leave the job board's list: which new tasks AddTask turns away as
 * duplicates, what each kind of removal does to a task, and how the list keeps its order. Tasks
 * are shared pointers, so a test can still inspect one after the board has dropped it. The
 * Cancelled flag is what tells a holder that its task is gone: the bulk removals set it, while
 * RemoveTask frees the reservation and leaves the flag unset. The last test pins the distance
 * function.
 */
#include <climits>

#include "JobBoardFixture.h"

using namespace JobsTest;
using Tolvaran::Core::ResourceType;

namespace {

// The target is the blueprint cell. For HaulResource tasks the resource and the drop cell also
// count when duplicates are compared, so both are parameters here.
JobTaskPtr Haul(CellCoord blueprint, ResourceType type, CellCoord drop) {
    auto t = MakeTask(TaskType::HaulResource, blueprint);
    t->HaulType = type;
    t->DropCell = drop;
    return t;
}

}  // namespace

TEST(JobPosting, DuplicateRule) {
    struct Case {
        const char* name;
        JobTaskPtr first;
        JobTaskPtr second;
        bool secondAdded;
    };
    auto ownedByNobody = MakeTask(TaskType::Eat, {2, 2});
    ownedByNobody->IsPersonal = true;  // personal but unowned: never a duplicate of anything
    auto ownedByNobodyToo = MakeTask(TaskType::Eat, {2, 2});
    ownedByNobodyToo->IsPersonal = true;
    const Case cases[] = {
        {"public wall twice", MakeTask(TaskType::BuildWall, {1, 1}), MakeTask(TaskType::BuildWall, {1, 1}), false},
        {"other cell", MakeTask(TaskType::BuildWall, {1, 1}), MakeTask(TaskType::BuildWall, {1, 2}), true},
        {"other z", MakeTask(TaskType::BuildWall, {1, 1, 0}), MakeTask(TaskType::BuildWall, {1, 1, 1}), true},
        {"other type", MakeTask(TaskType::BuildWall, {1, 1}), MakeTask(TaskType::Deconstruct, {1, 1}), true},
        {"haul other resource", Haul({3, 3}, ResourceType::Alloys, {4, 3}), Haul({3, 3}, ResourceType::Electronics, {4, 3}), true},
        {"haul other drop", Haul({3, 3}, ResourceType::Alloys, {4, 3}), Haul({3, 3}, ResourceType::Alloys, {2, 3}), true},
        {"haul same", Haul({3, 3}, ResourceType::Alloys, {4, 3}), Haul({3, 3}, ResourceType::Alloys, {4, 3}), false},
        {"cargo haul other resource", MakeTask(TaskType::HaulToCargoZone, {5, 5}), [] {
             // Only the second task is given Fuel, and it is still rejected. The resource tells
             // two HaulResource tasks apart, but not two hauls to the cargo zone.
             auto t = MakeTask(TaskType::HaulToCargoZone, {5, 5});
             t->HaulType = ResourceType::Fuel;
             return t;
         }(), false},
        {"personal same owner", MakePersonal(TaskType::Eat, {2, 2}, 7), MakePersonal(TaskType::Eat, {2, 2}, 7), false},
        {"personal other owner", MakePersonal(TaskType::Eat, {2, 2}, 7), MakePersonal(TaskType::Eat, {2, 2}, 8), true},
        {"personal beside public", MakeTask(TaskType::Eat, {2, 2}), MakePersonal(TaskType::Eat, {2, 2}, 7), true},
        {"public beside personal", MakePersonal(TaskType::Eat, {2, 2}, 7), MakeTask(TaskType::Eat, {2, 2}), true},
        {"personal without owner", ownedByNobody, ownedByNobodyToo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board per case keeps tasks from one case from blocking those of the next.
        Board b;
        b.jobs->AddTask(c.first);
        b.jobs->AddTask(c.second);
        // When two tasks clash, the one already posted stays and the newcomer is dropped, so the
        // first task is at index 0 in every case.
        ASSERT_EQ(b.jobs->Tasks().size(), c.secondAdded ? 2u : 1u);
        EXPECT_EQ(b.jobs->Tasks()[0], c.first);
    }
}

TEST(JobPosting, CancelledTaskDoesNotBlockAndNullIsIgnored) {
    Board b;
    auto first = MakeTask(TaskType::BuildWall, {1, 1});
    b.jobs->AddTask(first);
    // Setting the flag directly leaves the task in the list, so the size of 2 below counts it. The
    // duplicate check has to look past cancelled entries, or a cell could not be given new work
    // until they were purged.
    first->Cancelled = true;
    auto second = MakeTask(TaskType::BuildWall, {1, 1});
    b.jobs->AddTask(second);
    b.jobs->AddTask(nullptr);
    ASSERT_EQ(b.jobs->Tasks().size(), 2u);
    EXPECT_EQ(b.jobs->Tasks()[1], second);
}

TEST(JobPosting, RemoveTaskFreesWithoutCancelling) {
    Board b;
    b.jobs->RegisterPawn(7);
    auto t = MakeTask(TaskType::BuildFloor, {1, 1});
    auto other = MakeTask(TaskType::BuildFloor, {2, 1});
    b.jobs->AddTask(t);
    b.jobs->AddTask(other);
    JobTaskPtr claimed;
    // The claim gives the task a holder and an expiry time, so the zero checks after RemoveTask
    // have something to prove. Standing on (1, 1) puts this task 10 points ahead of the other.
    ASSERT_TRUE(b.jobs->TryClaimBestTask({1, 1}, 7, claimed));
    ASSERT_EQ(claimed, t);
    b.jobs->RemoveTask(t);
    EXPECT_EQ(t->ReservedByPawnId, 0);
    EXPECT_EQ(t->ReservedUntilTime, 0.0f);
    EXPECT_FALSE(t->Cancelled);
    ASSERT_EQ(b.jobs->Tasks().size(), 1u);
    EXPECT_EQ(b.jobs->Tasks()[0], other);
    b.jobs->RemoveTask(t);  // no longer posted: nothing more happens
    b.jobs->RemoveTask(nullptr);
    EXPECT_EQ(b.jobs->Tasks().size(), 1u);
}

TEST(JobPosting, RemoveAndReprioritiseAtCell) {
    Board b;
    auto a = MakeTask(TaskType::BuildWall, {1, 1});
    auto haul = Haul({1, 1}, ResourceType::Alloys, {2, 1});
    auto otherZ = MakeTask(TaskType::BuildWall, {1, 1, 1});
    auto elsewhere = MakeTask(TaskType::BuildWall, {5, 1});
    for (auto& t : {a, haul, otherZ, elsewhere}) b.jobs->AddTask(t);

    // Matches on the full target cell, z included, whatever the task type. The haul is changed
    // because it targets (1, 1); its drop cell is (2, 1).
    b.jobs->SetPriorityAtCell({1, 1}, 4);
    EXPECT_EQ(a->Priority, 4);
    EXPECT_EQ(haul->Priority, 4);
    EXPECT_EQ(otherZ->Priority, 1);

    b.jobs->RemoveTasksAtCell({1, 1});
    EXPECT_TRUE(a->Cancelled && haul->Cancelled);
    EXPECT_FALSE(otherZ->Cancelled || elsewhere->Cancelled);
    // Compares pointers in sequence, so the survivors must also keep their posting order.
    EXPECT_EQ(b.jobs->Tasks(), (Jobs::JobManager::TaskList{otherZ, elsewhere}));
}

TEST(JobPosting, PersonalTaskCleanups) {
    Board b;
    b.jobs->RegisterPawn(7);
    b.jobs->RegisterPawn(8);
    auto eat7 = MakePersonal(TaskType::Eat, {1, 1}, 7);
    auto sleep7 = MakePersonal(TaskType::Sleep, {2, 1}, 7);
    auto eat8 = MakePersonal(TaskType::Eat, {1, 1}, 8);
    auto unowned = MakeTask(TaskType::Recreate, {3, 1});
    unowned->IsPersonal = true;
    // A public task has owner -1 by default, just like the unowned personal one. When the cleanup
    // is asked for -1, the IsPersonal flag is all that separates them.
    auto wall = MakeTask(TaskType::BuildWall, {4, 1});
    for (auto& t : {eat7, sleep7, eat8, unowned, wall}) b.jobs->AddTask(t);

    EXPECT_TRUE(b.jobs->HasPersonalTaskFor(7, TaskType::Eat));
    EXPECT_FALSE(b.jobs->HasPersonalTaskFor(7, TaskType::LaunchMission));
    // A finished task no longer counts as one the pawn has, although it is still in the list.
    sleep7->IsComplete = true;
    EXPECT_FALSE(b.jobs->HasPersonalTaskFor(7, TaskType::Sleep));

    // A disabled worker's tasks go at the next claim pass, flagged for whoever still holds them.
    b.jobs->UnregisterPawn(7);
    JobTaskPtr claimed;
    // The purge happens inside the claim pass, whichever pawn asks, so the returned task is not
    // checked. The completed sleep task goes too, and the unowned one stays, since -1 is not
    // treated as a missing worker.
    b.jobs->TryClaimBestTask({0, 0}, 8, claimed);
    EXPECT_TRUE(eat7->Cancelled && sleep7->Cancelled);
    EXPECT_EQ(b.jobs->Tasks(), (Jobs::JobManager::TaskList{eat8, unowned, wall}));

    // -1 takes only unowned tasks flagged personal, never public work.
    b.jobs->RemovePersonalTasksForPawn(-1);
    EXPECT_TRUE(unowned->Cancelled);
    EXPECT_EQ(b.jobs->Tasks(), (Jobs::JobManager::TaskList{eat8, wall}));
    // Pawn 8 took this task in the claim above (1000 - 20 + 1000 = 1980 is the best score), so it
    // is removed while reserved and the flag is what informs its holder.
    b.jobs->RemovePersonalTasksForPawn(8);
    EXPECT_TRUE(eat8->Cancelled);
    EXPECT_FALSE(wall->Cancelled);
    EXPECT_EQ(b.jobs->Tasks(), (Jobs::JobManager::TaskList{wall}));

    b.jobs->ClearAllTasks();
    EXPECT_TRUE(wall->Cancelled);
    EXPECT_TRUE(b.jobs->Tasks().empty());
}

TEST(JobPosting, Manhattan) {
    // |1 + 3| + |2 - 5| = 4 + 3 = 7; the z difference of 9 adds nothing.
    EXPECT_EQ(Jobs::JobManager::Manhattan({1, 2, 0}, {-3, 5, 9}), 7);
    // Far-apart coordinates saturate rather than wrap to a small or negative distance.
    EXPECT_EQ(Jobs::JobManager::Manhattan(CellCoord::None(), {INT_MAX, INT_MAX}), INT_MAX);
}
