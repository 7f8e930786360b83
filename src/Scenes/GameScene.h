#pragma once
#include "Engine/CellCoord.h"
#include "UI/GameScreen.h"

namespace Tolvaran::UI {
class MainMenu;
}

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class Scene;
class TileLayer;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core {
class ResourceBank;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
class StartingResourcesSpawner;
}  // namespace Tolvaran::Core::Resources
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Zones {
class ZoneManager;
}
namespace Tolvaran::Sim {
class GameTimeController;
class CargoZoneHaulPlanner;
class Phase1Bootstrapper;
class Phase1Manager;
class ShipSimBootstrap;
}  // namespace Tolvaran::Sim
namespace Tolvaran::Sim::Missions {
class MissionManager;
}
namespace Tolvaran::Sim::Launch {
class CrewLostController;
class LaunchController;
}  // namespace Tolvaran::Sim::Launch
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
class PoweredDoorRecord;
}  // namespace Tolvaran::Sim::Utilities
namespace Tolvaran::Sim::Hazards {
class CollapseEventManager;
class FireSystem;
class HullBreachEvent;
}  // namespace Tolvaran::Sim::Hazards
namespace Tolvaran::Sim::Alerts {
class ShipConditionAlerts;
}
namespace Tolvaran::Sim::History {
class DailyHistory;
}
namespace Tolvaran::UI::Alerts {
class AlertDebugHotkeys;
class AlertStackUI;
}  // namespace Tolvaran::UI::Alerts
namespace Tolvaran::Sim::LifeSupport {
class Airlocks;
class CropDatabase;
class FoodSim;
class HydroponicsSim;
class LifeSupportRecord;
class OxygenSim;
}  // namespace Tolvaran::Sim::LifeSupport
namespace Tolvaran::Run {
class RunStateList;
}
namespace Tolvaran::Save {
class GameSceneSave;
}
namespace Tolvaran::Commands {
class CommandQueue;
}

namespace Tolvaran::Scenes {

// What a game scene may differ in; the defaults make the "Main" scene. Benchmarks and tests
// use other ships and crews with the same wiring.
struct GameSceneSettings {
    int gridWidth = 80;
    int gridHeight = 80;
    // The starting floor. The grid is laid around it, so the ship starts in the middle of the
    // map with room to grow on every side, and cell coordinates (scenarios, saves) keep meaning
    // the same cells whatever the map size.
    Engine::CellCoord startFloorCorner{0, 0, 0};
    int startFloorWidth = 7;
    int startFloorHeight = 7;
    int defaultCrewSize = 0;  // 0: the roster's own default when run setup chose no crew
};

// The systems of a built game scene, for the code that built it (tests, benchmarks). The
// scene owns them all; they live as long as the scene.
struct GameScene {
    Engine::Camera2D* camera = nullptr;
    Sim::GameTimeController* gameTime = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Engine::GridLayout* gridLayout = nullptr;
    Grid::GridData* grid = nullptr;
    Core::ResourceBank* bank = nullptr;
    Construction::BuildController* build = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Core::Resources::StartingResourcesSpawner* startingResources = nullptr;
    Sim::Utilities::PowerSystem* powerSystem = nullptr;
    Sim::Utilities::WaterSystem* waterSystem = nullptr;
    Sim::Utilities::WasteSystem* wasteSystem = nullptr;
    Sim::Utilities::PoweredDoorRecord* poweredDoorRecord = nullptr;
    Agents::CrewManager* crew = nullptr;
    Sim::Phase1Manager* dayClock = nullptr;
    Sim::Phase1Bootstrapper* bootstrap = nullptr;
    Sim::ShipSimBootstrap* shipSim = nullptr;
    Sim::Missions::MissionManager* missions = nullptr;
    Sim::Launch::LaunchController* launch = nullptr;
    Sim::Launch::CrewLostController* crewLost = nullptr;
    Sim::LifeSupport::CropDatabase* crops = nullptr;
    Sim::LifeSupport::OxygenSim* oxygen = nullptr;
    Sim::LifeSupport::HydroponicsSim* hydroponics = nullptr;
    Sim::LifeSupport::FoodSim* food = nullptr;
    Sim::LifeSupport::Airlocks* airlocks = nullptr;
    Sim::LifeSupport::LifeSupportRecord* lifeSupportRecord = nullptr;
    Zones::ZoneManager* zones = nullptr;
    Sim::CargoZoneHaulPlanner* cargoPlanner = nullptr;
    UI::GameScreen screen;  // the screen's parts
    Sim::Hazards::CollapseEventManager* collapseEvents = nullptr;
    Sim::Hazards::HullBreachEvent* hullBreach = nullptr;
    Sim::Hazards::FireSystem* fire = nullptr;
    UI::Alerts::AlertStackUI* alerts = nullptr;
    UI::Alerts::AlertDebugHotkeys* alertDebugKeys = nullptr;
    Sim::Alerts::ShipConditionAlerts* shipConditionAlerts = nullptr;
    Sim::History::DailyHistory* history = nullptr;
    Run::RunStateList* runState = nullptr;
    Save::GameSceneSave* save = nullptr;
    Commands::CommandQueue* commands = nullptr;
    Engine::TileLayer* previewLayer = nullptr;  // the ghosts of the placement and zone tools
    UI::MainMenu* menu = nullptr;
};

// The composition root of the game: makes every system of the game scene, hands each its
// collaborators, fixes the update order and fills the run-state list. The desktop program,
// the headless runner, the benchmarks and the end-to-end tests all build the scene here.
GameScene BuildGameScene(Engine::Scene& scene, const GameSceneSettings& settings);

// The grid's first cell that puts the starting floor's centre in the middle of the grid.
Engine::CellCoord CentredGridOrigin(const GameSceneSettings& settings);

}  // namespace Tolvaran::Scenes
