#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Grid/CellData.h"
#include "Jobs/TaskType.h"
#include "Run/DailySystem.h"
#include "Sim/GrowthStageType.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Sim::LifeSupport {

class CropDatabase;
struct CropDefSO;

// The hydroponics trays, once a day: every tray with a crop draws its power and water, gives
// off its waste, grows its crop through the stages and asks the crew for planting, care and
// harvest. A tray without power or water that day is blocked: it stands still.
class HydroponicsSim : public Engine::Component, public Run::IDailySystem {
public:
    Construction::BuildController* build = nullptr;  // its grid holds the trays
    Jobs::JobManager* jobManager = nullptr;
    float tickSeconds = 0.5f;  // what one day adds to the stage and maintenance timers
    const CropDatabase* cropDb = nullptr;
    LifeSupportUtilities utilities;

    void Awake() override;

    Grid::GridData* Grid() const;
    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }
    static GrowthStage NextStage(GrowthStage s);
    void EnsureJob(Jobs::TaskType type, Engine::CellCoord cell, int priority);

    float WaterUseMultiplier() const { return _waterUseMultiplier; }

private:
    void TickTray(Grid::GridData& grid, Engine::CellCoord cell, Grid::CellData cd);
    // Draws the tray's daily power and water; false when either was refused.
    bool DrawSupplies(Engine::CellCoord cell, const Grid::CellData& cd, float& wasteOut);
    void Grow(Engine::CellCoord cell, Grid::CellData& cd, const CropDefSO& crop);

    float _waterUseMultiplier = 1.0f;
};

}  // namespace Tolvaran::Sim::LifeSupport
