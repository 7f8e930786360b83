/*
 * Builds a task with a starting work cell and formats its one-line summary, which also feeds the
 * board's state hash.
 */
#include "Jobs/JobTask.h"

#include <algorithm>

#include "Engine/Format.h"

namespace Tolvaran::Jobs {

// Members initialize in declaration order, so WorkCells must stay declared before
// AssignedWorkCell, which reads it. A missing or empty list falls back to the target cell.
JobTask::JobTask(TaskType type, CellCoord targetCell, WorkCellListPtr workCells, int priority, float workLeft)
    : Type(type),
      Cell(targetCell),
      Priority(priority),
      WorkLeft(workLeft),
      WorkCells(std::move(workCells)),
      AssignedWorkCell(HasWorkCells() ? WorkCells->front() : targetCell) {}

std::string JobTask::DebugString(float now) const {
    int workCellCount = WorkCells ? static_cast<int>(WorkCells->size()) : 0;
    // A cool-down already over shows as 0, not as a negative time.
    float coolDown = std::max(0.0f, UnreachableUntilTime - now);
    return Engine::Format("{0} tgt:{1},{2} work:{3},{4} (opts:{5}) P{6} WL:{7:0.0} Res:{8} CD:{9:0.0}s Done:{10}",
                          {TaskTypeName(Type), Cell.x, Cell.y, AssignedWorkCell.x, AssignedWorkCell.y, workCellCount,
                           Priority, WorkLeft, ReservedByPawnId, coolDown, IsComplete});
}

}  // namespace Tolvaran::Jobs
