#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Jobs/TaskType.h"
#include "Sim/MissionFocusType.h"

namespace Tolvaran::Jobs {

using CellCoord = Engine::CellCoord;

// The cells a worker may stand on to do a task. The poster's list object is shared, not copied.
using WorkCellList = std::vector<CellCoord>;
using WorkCellListPtr = std::shared_ptr<WorkCellList>;

// One piece of work on the job board, shared by the poster, the board and the worker holding it.
class JobTask {
public:
    JobTask(TaskType type, CellCoord targetCell, WorkCellListPtr workCells, int priority, float workLeft);

    TaskType Type;
    CellCoord Cell;                   // blueprint, tray, fire, food stack, haul drop or sleep spot
    int Priority;                     // one point outweighs 100 cells of distance
    float WorkLeft;
    int ReservedByPawnId = 0;         // 0: free
    bool IsComplete = false;
    float UnreachableUntilTime = 0;   // game time before which nobody may claim it
    float ReservedUntilTime = 0;      // game time at which the reservation counts as expired
    WorkCellListPtr WorkCells;        // may be absent
    CellCoord AssignedWorkCell;
    int MissionDurationDays = 0;
    Sim::MissionFocus MissionFocus = Sim::MissionFocus::Industrial;
    int MissionPlanId = -1;
    int OwnerPawnId = -1;             // -1: public
    bool IsPersonal = false;
    Core::ResourceType HaulType = Core::ResourceType::Alloys;
    int HaulRemaining = 0;
    int HaulCarrying = 0;
    CellCoord PickupCell;
    CellCoord DropCell;
    bool Cancelled = false;           // dropped by the board while a worker may still hold it
    int SleepSpotKind = 0;            // 0 bed, 1 dormitory tile, 2 bare floor

    // Personal tasks belong to one worker (eat, sleep, launch).
    bool CountsAsPersonal() const { return OwnerPawnId != -1 || IsPersonal; }
    bool HasWorkCells() const { return WorkCells && !WorkCells->empty(); }

    // The one-line summary of the task list panel; `now` is the current game time.
    std::string DebugString(float now) const;
};

using JobTaskPtr = std::shared_ptr<JobTask>;

}  // namespace Tolvaran::Jobs
