/*
 * Keeps a hydroponics tray's cell data and the crew tasks posted for it in step. Choosing a crop
 * rewrites the cell first and posts the planting task after that, so the board follows the stored
 * state. Posting first looks for an open task of the same type at the same cell, which keeps
 * repeated calls from stacking duplicates.
 */
#include "Sim/LifeSupport/TrayTasks.h"

#include <memory>

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Sim/LifeSupport/CropDefSO.h"

namespace Tolvaran::Sim::LifeSupport {

namespace TrayTasks {

bool IsTrayTask(Jobs::TaskType type) {
    return type == Jobs::TaskType::PlantCrop || type == Jobs::TaskType::MaintainHydro ||
           type == Jobs::TaskType::HarvestCrop;
}

bool HasOpenTask(const Jobs::JobManager& jobs, Jobs::TaskType type, Engine::CellCoord cell) {
    for (const auto& task : jobs.Tasks())
        if (task && task->Type == type && task->Cell == cell && !task->Cancelled && !task->IsComplete) return true;
    return false;
}

bool Ensure(Jobs::JobManager& jobs, const Construction::BuildController& build, Jobs::TaskType type, Engine::CellCoord cell,
            int priority) {
    if (HasOpenTask(jobs, type, cell)) return false;
    auto workCells = build.GetPotentialWorkCells(cell);
    if (workCells.empty()) return false;
    jobs.AddTask(std::make_shared<Jobs::JobTask>(type, cell,
                                                 std::make_shared<Jobs::WorkCellList>(std::move(workCells)),
                                                 priority, kTrayWork));
    return true;
}

void CancelOpenTasks(Jobs::JobManager& jobs, Engine::CellCoord cell) {
    const auto tasks = jobs.Tasks();  // a copy: removal changes the list
    for (const auto& task : tasks) {
        // Tasks of other types at the same cell are left alone.
        if (!task || task->Cell != cell || !IsTrayTask(task->Type)) continue;
        // The task is shared, so whoever still holds it after the removal can see that it was
        // cancelled.
        task->Cancelled = true;
        jobs.RemoveTask(task);
    }
}

}  // namespace TrayTasks

bool AssignCropToTray(Construction::BuildController& build, Jobs::JobManager* jobs, Engine::CellCoord cell,
                      const CropDefSO* crop) {
    Grid::GridData* grid = build.Grid();
    if (!grid || !grid->IsInsideBounds(cell)) return false;
    // The changes go into a local copy and reach the grid together in OverwriteCellData.
    Grid::CellData cd = grid->GetCell(cell);
    if (cd.Object != Grid::ObjectType::Hydroponics) return false;
    cd.HydroCropId = crop ? crop->cropId : std::string();
    cd.HydroPlanted = false;
    cd.HydroStage = GrowthStage::Seed;
    cd.HydroStageT = 0.0f;
    cd.HydroMaintenanceT = 0.0f;
    cd.HydroNeedsPlanting = crop != nullptr;
    cd.HydroNeedsMaintenance = false;
    cd.HydroReadyToHarvest = false;
    grid->OverwriteCellData(cell, cd);
    // A cleared tray has nothing left to plant, tend or harvest: its open tasks go too.
    if (!crop && jobs) TrayTasks::CancelOpenTasks(*jobs, cell);
    // The crew is woken only when a task was really posted; one already open makes Ensure return
    // false.
    if (crop && jobs && TrayTasks::Ensure(*jobs, build, Jobs::TaskType::PlantCrop, cell, TrayTasks::kPlantPriority))
        jobs->WakeTasksNear(cell, 2);
    build.NotifyGridChanged();
    return true;
}

}  // namespace Tolvaran::Sim::LifeSupport
