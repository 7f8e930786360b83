/*
 * Checks what a JobTask holds right after construction and the exact text it prints for debugging.
 */
#include "JobBoardFixture.h"

using namespace JobsTest;

TEST(JobTask, ConstructionDefaults) {
    auto cells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{{4, 5}, {6, 7}});
    JobTask withCells(TaskType::BuildWall, {1, 2}, cells, 3, 2.5f);
    // The first listed work cell is chosen. With an empty or null list the task falls back to its
    // target, (1,2) below.
    EXPECT_EQ(withCells.AssignedWorkCell, CellCoord(4, 5));
    EXPECT_EQ(withCells.WorkCells, cells);  // the poster's list itself, not a copy
    EXPECT_EQ(withCells.MissionPlanId, -1);
    EXPECT_EQ(withCells.OwnerPawnId, -1);
    // "Nobody" is 0 for a reservation but -1 for an owner.
    EXPECT_EQ(withCells.ReservedByPawnId, 0);
    EXPECT_FALSE(withCells.IsComplete || withCells.IsPersonal || withCells.Cancelled);

    JobTask emptyList(TaskType::BuildWall, {1, 2}, std::make_shared<Jobs::WorkCellList>(), 3, 2.5f);
    EXPECT_EQ(emptyList.AssignedWorkCell, CellCoord(1, 2));
    JobTask noList(TaskType::BuildWall, {1, 2}, nullptr, 3, 2.5f);
    EXPECT_EQ(noList.AssignedWorkCell, CellCoord(1, 2));
}

TEST(JobTask, DebugStringFormat) {
    JobTask t(TaskType::HarvestCrop, {-3, 4}, std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{{-2, 4}, {-4, 4}}),
              3, 2.25f);
    t.ReservedByPawnId = 17;
    t.UnreachableUntilTime = 12.5f;
    // The cooldown is 12.5 - 8.0 = 4.5 seconds. 2.25 is exact in binary and must print as 2.3, so
    // halves round away from zero.
    EXPECT_EQ(t.DebugString(8.0f), "HarvestCrop tgt:-3,4 work:-2,4 (opts:2) P3 WL:2.3 Res:17 CD:4.5s Done:False");

    JobTask bare(TaskType::Sleep, {0, 0}, nullptr, -1, 0.0f);
    bare.IsComplete = true;
    bare.UnreachableUntilTime = 3.0f;
    // The time has passed, 3.0 - 10.0, and the cooldown is held at 0.0 instead of going negative.
    EXPECT_EQ(bare.DebugString(10.0f), "Sleep tgt:0,0 work:0,0 (opts:0) P-1 WL:0.0 Res:0 CD:0.0s Done:True");
}
