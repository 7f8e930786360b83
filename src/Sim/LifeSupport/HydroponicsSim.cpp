/*
 * Runs the hydroponics trays one day at a time, keeping each tray's whole state in its grid cell.
 * TickDay finds the tray cells and gives TickTray a copy of each; TickTray settles supplies first,
 * then either waits for planting or lets Grow advance the crop, and writes the copy back. Requests
 * to the crew go through EnsureJob, while matching flags on the cell show the same needs to
 * readers of the grid.
 */
#include "Sim/LifeSupport/HydroponicsSim.h"

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Run/RunDifficulty.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/TrayTasks.h"

namespace Tolvaran::Sim::LifeSupport {

using Jobs::TaskType;

// The multiplier is read once here; a later change of difficulty does not reach it unless Awake
// runs again.
void HydroponicsSim::Awake() { _waterUseMultiplier = RunDifficulty::Current(GetHost()).HydroWaterUseMultiplier; }

Grid::GridData* HydroponicsSim::Grid() const { return build ? build->Grid() : nullptr; }

// Old falls to the default and becomes Dead, and Dead stays Dead.
GrowthStage HydroponicsSim::NextStage(GrowthStage s) {
    switch (s) {
        case GrowthStage::Seed: return GrowthStage::Young;
        case GrowthStage::Young: return GrowthStage::Mature;
        case GrowthStage::Mature: return GrowthStage::Old;
        default: return GrowthStage::Dead;
    }
}

// Without a job manager the day still runs and the flags are still set; only the tasks are
// missing.
void HydroponicsSim::EnsureJob(TaskType type, Engine::CellCoord cell, int priority) {
    if (!jobManager || !build) return;
    TrayTasks::Ensure(*jobManager, *build, type, cell, priority);
}

void HydroponicsSim::TickDay() {
    Grid::GridData* grid = Grid();
    if (!grid) return;
    for (Engine::CellCoord cell : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(cell);
        if (cd.Object != Grid::ObjectType::Hydroponics) continue;
        TickTray(*grid, cell, cd);  // a copy: the tray is read, changed and written on its own
    }
}

// Uses `build` unchecked: TickDay has already reached the grid through it. A tray with no known
// build item needs nothing and counts as supplied.
bool HydroponicsSim::DrawSupplies(Engine::CellCoord cell, const Grid::CellData& cd, float& wasteOut) {
    const Construction::BuildItemSO* item = cd.ObjectItemId.empty() ? nullptr : build->FindBuildItemById(cd.ObjectItemId);
    float power = item ? item->powerUsePerDay : 0.0f;
    float water = item ? item->waterUsePerDay * _waterUseMultiplier : 0.0f;
    wasteOut = item ? item->wasteGenPerDay : 0.0f;
    bool powered = true;
    if (power > 0.0f && utilities.tryConsumePowerNear) powered = utilities.tryConsumePowerNear(cell, power, 1);
    // Water is asked for even when the power was refused.
    bool watered = true;
    if (water > 0.0f && utilities.tryConsumeWaterNear) watered = utilities.tryConsumeWaterNear(cell, water, 1);
    return powered && watered;
}

void HydroponicsSim::TickTray(Grid::GridData& grid, Engine::CellCoord cell, Grid::CellData cd) {
    // A tray with no crop chosen draws no supplies. It is written back only when a stale flag had
    // to be cleared.
    if (cd.HydroCropId.empty()) {
        bool changed = cd.HydroNeedsPlanting || cd.HydroNeedsMaintenance || cd.HydroReadyToHarvest || cd.HydroBlocked;
        cd.HydroNeedsPlanting = cd.HydroNeedsMaintenance = cd.HydroReadyToHarvest = cd.HydroBlocked = false;
        if (changed) grid.OverwriteCellData(cell, cd);
        return;
    }
    float waste = 0.0f;
    // Supplies come before the planting check, so a tray still waiting to be planted uses power
    // and water too.
    if (!DrawSupplies(cell, cd, waste)) {
        cd.HydroBlocked = true;  // timers and needs stand still
        grid.OverwriteCellData(cell, cd);
        return;
    }
    // The amount actually stored is not looked at, so a full waste network does not hold the tray
    // back.
    if (waste > 0.0f && utilities.addWasteNear) utilities.addWasteNear(cell, waste, 1);
    cd.HydroBlocked = false;
    const CropDefSO* crop = cropDb ? cropDb->Get(cd.HydroCropId) : nullptr;
    // A crop id the database does not know gets no growth and no tasks; only the blocked flag is
    // updated.
    if (!crop) {
        grid.OverwriteCellData(cell, cd);
        return;
    }
    if (!cd.HydroPlanted || cd.HydroStage == GrowthStage::Dead) {
        // Waiting for a planting; a dead crop is cleared for the next one of the same kind.
        EnsureJob(TaskType::PlantCrop, cell, TrayTasks::kPlantPriority);
        cd.HydroPlanted = false;
        cd.HydroNeedsPlanting = true;
        grid.OverwriteCellData(cell, cd);
        return;
    }
    Grow(cell, cd, *crop);
    grid.OverwriteCellData(cell, cd);
}

// One day of a planted crop: care, readiness at the best stage, and growth into the next stage.
// The need flags describe this day only.
void HydroponicsSim::Grow(Engine::CellCoord cell, Grid::CellData& cd, const CropDefSO& crop) {
    GrowthStage stage = cd.HydroStage;
    const StageDef def = CropDatabase::GetStage(&crop, stage);
    bool needsMaintenance = false;
    bool ready = false;
    bool needsPlanting = false;
    const bool harvestable = crop.harvestMode != HarvestMode::None;
    const bool autoHarvest = crop.harvestMode == HarvestMode::AutoAtBestStage;

    // An interval of 0 means no care is needed. With tickSeconds 0.5 and an interval of 1.5, care
    // is asked for on the third day. The timer restarts when care is asked for, not when it is
    // done, and it carries on across a change of stage.
    if (def.maintenanceInterval > 0.0f) {
        cd.HydroMaintenanceT += tickSeconds;
        if (cd.HydroMaintenanceT >= def.maintenanceInterval) {
            EnsureJob(TaskType::MaintainHydro, cell, TrayTasks::kCarePriority);
            needsMaintenance = true;
            cd.HydroMaintenanceT = 0.0f;
        }
    }
    if (harvestable && stage == crop.bestHarvestStage) {
        // In the manual mode only the ready flag is set; no harvest task is made.
        if (autoHarvest) EnsureJob(TaskType::HarvestCrop, cell, TrayTasks::kCarePriority);
        ready = true;
    }
    cd.HydroStageT += tickSeconds;
    // A duration of 0 keeps the plant in its stage for good. With tickSeconds 0.5 and a duration
    // of 1.0, the stage ends on the second day.
    if (def.durationSeconds > 0.0f && cd.HydroStageT >= def.durationSeconds) {
        GrowthStage next = NextStage(stage);
        // Checked again for the new stage, so the harvest is offered on the day the best stage is
        // reached, not a day later.
        if (harvestable && next == crop.bestHarvestStage) {
            if (autoHarvest) EnsureJob(TaskType::HarvestCrop, cell, TrayTasks::kCarePriority);
            ready = true;
        }
        stage = next;
        if (next == GrowthStage::Dead) {
            EnsureJob(TaskType::PlantCrop, cell, TrayTasks::kPlantPriority);
            needsPlanting = true;
            // Sends the tray to the waiting branch of TickTray from the next supplied day on.
            cd.HydroPlanted = false;
        }
        // Any overshoot is dropped, so a plant moves at most one stage a day.
        cd.HydroStageT = 0.0f;
    }
    cd.HydroStage = stage;
    cd.HydroNeedsPlanting = needsPlanting;
    cd.HydroNeedsMaintenance = needsMaintenance;
    cd.HydroReadyToHarvest = ready;
}

}  // namespace Tolvaran::Sim::LifeSupport
