#pragma once
#include "Engine/CellCoord.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Sim::LifeSupport {

struct CropDefSO;

// The crew work a tray asks for: planting, care and harvest tasks on the job board.
namespace TrayTasks {

inline constexpr int kPlantPriority = 3;
inline constexpr int kCarePriority = 2;  // maintenance and harvest
inline constexpr float kTrayWork = 2.0f;

bool IsTrayTask(Jobs::TaskType type);
// True when the board holds a task of that kind at that cell that is neither cancelled nor done.
bool HasOpenTask(const Jobs::JobManager& jobs, Jobs::TaskType type, Engine::CellCoord cell);
// Posts a task of that kind for the tray unless one is open; nothing when construction finds
// no cell to work it from. True when a task was posted.
bool Ensure(Jobs::JobManager& jobs, const Construction::BuildController& build, Jobs::TaskType type,
            Engine::CellCoord cell, int priority);

// Cancels and removes the tray's open planting, care and harvest tasks.
void CancelOpenTasks(Jobs::JobManager& jobs, Engine::CellCoord cell);

}  // namespace TrayTasks

// The player's choice of crop for a tray (the inspector's crop picker; scripted players use it
// too). A crop resets the tray to an unplanted seed waiting for a planting task, which is
// posted at once and wakes the crew nearby; nullptr clears the tray. Does nothing on a cell
// that is not a tray. Announces the grid change. True when the tray was changed.
bool AssignCropToTray(Construction::BuildController& build, Jobs::JobManager* jobs, Engine::CellCoord cell,
                      const CropDefSO* crop);

}  // namespace Tolvaran::Sim::LifeSupport
