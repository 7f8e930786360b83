#pragma once
#include <functional>
#include <vector>

#include "Grid/RoomData.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core {
class ResourceBank;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class Scene;
class SceneObject;
class TileLayer;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::LifeSupport {
class Airlocks;
class CropDatabase;
class OxygenSim;
}  // namespace Tolvaran::Sim::LifeSupport
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
}  // namespace Tolvaran::Sim::Utilities
namespace Tolvaran::Sim::Missions {
class MissionManager;
}
namespace Tolvaran::Sim::Launch {
class CrewLostController;
class LaunchController;
}  // namespace Tolvaran::Sim::Launch
namespace Tolvaran::UI::Missions {
class MissionsPanelUI;
}
namespace Tolvaran::UI::Crew {
class CrewPanelUI;
}
namespace Tolvaran::UI::History {
class HistoryPanelUI;
}
namespace Tolvaran::UI::Launch {
class CrewLostSummaryUI;
class LaunchControlUI;
class LaunchSummaryUI;
}  // namespace Tolvaran::UI::Launch
namespace Tolvaran::Zones {
class ZoneManager;
class ZoneToolController;
}  // namespace Tolvaran::Zones

namespace Tolvaran::UI {

class BuildDockUI;
class ZonePanelUI;
class CameraController2D;
class ContextMenuUI;
class DockTabsUI;
class InspectorPanel;
class MessageLogUI;
class PlacementNoteUI;
class PlacementTool;
class ObjectivesCardUI;
class OverlayController;
class RunStartPause;
class SelectionManager;
class TaskListUI;
class TimeControlsUI;
class TooltipUI;
class TopStripUI;
class UnreachableBlueprintMarks;

// What the game screen reads and drives, handed in by the game scene. A system that does not
// exist stays nullptr and the part of the screen that needs it does without.
struct GameScreenSystems {
    Engine::Camera2D* camera = nullptr;
    Engine::GridLayout* gridLayout = nullptr;
    Engine::SceneObject* layerParent = nullptr;  // the overlay layer goes under it
    const Grid::GridData* grid = nullptr;
    Construction::BuildController* build = nullptr;
    Engine::TileLayer* previewLayer = nullptr;  // the ghosts of the placement and zone tools
    Jobs::JobManager* jobs = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    Agents::CrewManager* crewManager = nullptr;
    Core::ResourceBank* resourceBank = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Zones::ZoneManager* zones = nullptr;
    const Sim::LifeSupport::OxygenSim* oxygenSim = nullptr;
    const Sim::LifeSupport::CropDatabase* cropDb = nullptr;
    const Grid::RoomMap* rooms = nullptr;  // the ship's rooms as the room rebuild keeps them
    Sim::LifeSupport::Airlocks* airlocks = nullptr;
    const Sim::Utilities::PowerSystem* powerSystem = nullptr;
    const Sim::Utilities::WaterSystem* waterSystem = nullptr;
    const Sim::Utilities::WasteSystem* wasteSystem = nullptr;
    Sim::Missions::MissionManager* missionManager = nullptr;
    Sim::Launch::LaunchController* launch = nullptr;
    Sim::Launch::CrewLostController* crewLost = nullptr;
};

// The parts of the screen, as made.
struct GameScreen {
    Zones::ZoneToolController* zoneTool = nullptr;
    PlacementTool* placement = nullptr;
    TopStripUI* topStrip = nullptr;
    TimeControlsUI* timeControls = nullptr;
    TaskListUI* taskList = nullptr;
    ObjectivesCardUI* objectives = nullptr;
    RunStartPause* startPause = nullptr;
    MessageLogUI* messages = nullptr;
    TooltipUI* tooltip = nullptr;
    DockTabsUI* dockTabs = nullptr;
    BuildDockUI* buildDock = nullptr;
    ZonePanelUI* zonePanel = nullptr;
    PlacementNoteUI* placementNote = nullptr;
    ContextMenuUI* contextMenu = nullptr;
    SelectionManager* selection = nullptr;
    CameraController2D* cameraController = nullptr;
    OverlayController* overlays = nullptr;
    InspectorPanel* inspector = nullptr;
    Missions::MissionsPanelUI* missionsPanel = nullptr;
    Crew::CrewPanelUI* crewPanel = nullptr;        // its life-support record is handed in by the scene
    History::HistoryPanelUI* historyPanel = nullptr;  // its history is handed in by the scene
    Launch::LaunchControlUI* launchControl = nullptr;
    Launch::LaunchSummaryUI* launchSummary = nullptr;
    Launch::CrewLostSummaryUI* crewLostSummary = nullptr;  // the in-game menu is handed to it later
    UnreachableBlueprintMarks* unreachableMarks = nullptr;
};

// Makes the game screen's objects in the game scene and connects them to each other and to
// the systems handed in: the top strip, time controls, task list, tooltips, the bottom dock
// with its tab panels, the zone tool, the context menu, selection, the camera controller and
// the overlays with their room labels. Systems that need a part of the screen are handed it
// by the game scene from the returned parts.
GameScreen BuildGameScreen(Engine::Scene& scene, const GameScreenSystems& systems);

// What Escape closes before the in-game menu opens, nearest first: the context menu, the item
// in hand, the build palette, then the open dock tab. Each returns true when it closed something.
std::vector<std::function<bool()>> EscapeClosers(const GameScreen& screen);

}  // namespace Tolvaran::UI
