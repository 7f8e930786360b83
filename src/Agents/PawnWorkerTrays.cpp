#include <cmath>

#include "Agents/CrewMember.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerSkills.h"
#include "Agents/PawnWorkerText.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobTask.h"

// Planting, tending and harvesting a hydroponics tray. Each rolls against agriculture; a botch
// still changes the tray, but leaves it needing care (or halves the harvest).

namespace Tolvaran::Agents {

using Jobs::TaskType;

namespace {

constexpr float kTrayBaseFailChance = 0.35f;
constexpr float kNeglectedMaintenanceT = 999.0f;
constexpr int kHarvestSpawnRadius = 2;

struct TrayXP {
    int botched;
    int done;
};

TrayXP XPFor(TaskType type) {
    if (type == TaskType::PlantCrop) return {3, 12};
    if (type == TaskType::MaintainHydro) return {2, 8};
    return {2, 10};  // harvest
}

}  // namespace

bool PawnWorker::CompleteTrayTask(const Jobs::JobTask& t) {
    int skill = _crew ? _crew->Agriculture : 0;
    bool botched = !SkillCheck::Roll(GetHost().random, skill, kTrayBaseFailChance);
    if (botched) ShowBotchLabel();
    bool result = false;
    if (t.Type == TaskType::PlantCrop) result = PlantTray(t.Cell, botched);
    else if (t.Type == TaskType::MaintainHydro) result = MaintainTray(t.Cell, botched);
    else result = HarvestTray(t.Cell, botched);
    TrayXP xp = XPFor(t.Type);
    AwardAgricultureXP(botched ? xp.botched : xp.done);
    return result;
}

bool PawnWorker::PlantTray(Engine::CellCoord cell, bool botched) {
    Grid::GridData* grid = ShipGrid();
    if (!grid) return false;
    Grid::CellData cd = grid->GetCell(cell);
    if (cd.Object != Grid::ObjectType::Hydroponics) return false;
    GetHost().log.Info(Engine::Format("PLANT check cell:{0} obj:{1} cropId:'{2}' planted:{3}",
                                      {WorkerText::Cell(cell), Grid::ObjectTypeName(cd.Object), cd.HydroCropId,
                                       cd.HydroPlanted}));
    if (cd.HydroCropId.empty()) return false;
    cd.HydroPlanted = true;
    cd.HydroStage = Sim::GrowthStage::Seed;
    cd.HydroStageT = 0.0f;
    cd.HydroMaintenanceT = botched ? kNeglectedMaintenanceT : 0.0f;
    cd.HydroNeedsPlanting = false;
    cd.HydroNeedsMaintenance = botched;
    cd.HydroReadyToHarvest = false;
    grid->OverwriteCellData(cell, cd);
    return true;
}

bool PawnWorker::MaintainTray(Engine::CellCoord cell, bool botched) {
    Grid::GridData* grid = ShipGrid();
    if (!grid) return false;
    Grid::CellData cd = grid->GetCell(cell);
    if (cd.Object != Grid::ObjectType::Hydroponics || !cd.HydroPlanted) return false;
    cd.HydroMaintenanceT = botched ? kNeglectedMaintenanceT : 0.0f;
    cd.HydroNeedsMaintenance = botched;
    grid->OverwriteCellData(cell, cd);
    return true;
}

// Spawns the crop's yield for its current stage next to the tray, a stack at a time until it is
// all placed (a nearly full stack beside the tray takes only part of it); what finds no room
// within reach is lost. A crop that ends with the harvest leaves the tray waiting for a new
// planting.
bool PawnWorker::HarvestTray(Engine::CellCoord cell, bool botched) {
    Grid::GridData* grid = ShipGrid();
    if (!grid || !_resourceWorld || !cropDb) return false;
    Grid::CellData cd = grid->GetCell(cell);
    if (cd.Object != Grid::ObjectType::Hydroponics || !cd.HydroPlanted) return false;
    WorkerCropYield crop;
    if (!cropDb->TryGetYield(cd.HydroCropId, cd.HydroStage, crop)) return false;

    int yield = crop.stageYieldAmount > 0 ? crop.stageYieldAmount : crop.baseYieldAmount;
    if (yield < 0) yield = 0;
    if (botched) yield = static_cast<int>(std::floor(yield * 0.5f));
    const auto def = _resourceWorld->GetDef(crop.yieldType);
    for (int left = yield, accepted = 0; left > 0; left -= accepted)
        if (!_resourceWorld->TrySpawnNear(def, left, cell, kHarvestSpawnRadius, accepted) || accepted <= 0) break;
    if (harvestLog) harvestLog->RecordHarvest(yield);

    cd.HydroReadyToHarvest = false;
    if (crop.harvestEndsPlant) {
        cd.HydroPlanted = false;
        cd.HydroStage = Sim::GrowthStage::Seed;
        cd.HydroStageT = 0.0f;
        cd.HydroMaintenanceT = 0.0f;
        cd.HydroNeedsPlanting = true;
    }
    grid->OverwriteCellData(cell, cd);
    return true;
}

}  // namespace Tolvaran::Agents
