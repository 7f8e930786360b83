/*
 * Builds the player's screen for a running game: it creates scene objects, puts UI components on
 * them and links these by plain pointers to the simulation systems and to each other.
 * BuildGameScreen runs the sequence and fills a GameScreen as it goes. AddDock and AddLaunch read
 * from that struct what earlier steps stored, so a step moved ahead of its source would copy a
 * null pointer. Links back to a component made later are set once both exist. Afterwards this code
 * acts only through two callbacks it leaves behind, which hide the missions panel and queue zone
 * commands.
 */
#include "UI/GameScreen.h"

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "UI/BuildDockUI.h"
#include "UI/CameraController2D.h"
#include "UI/ContextMenuUI.h"
#include "UI/Crew/CrewPanelUI.h"
#include "UI/DockTabsUI.h"
#include "UI/History/HistoryPanelUI.h"
#include "UI/InspectorPanel.h"
#include "UI/Launch/LaunchControlUI.h"
#include "UI/Launch/CrewLostSummaryUI.h"
#include "UI/Launch/LaunchSummaryUI.h"
#include "UI/Missions/MissionsPanelUI.h"
#include "UI/MessageLogUI.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/OverlayController.h"
#include "UI/OverlayPanelUI.h"
#include "UI/PlacementNoteUI.h"
#include "UI/PixelPerfectCamera.h"
#include "UI/RoomOxygenLabels.h"
#include "UI/RunStartPause.h"
#include "UI/SelectionManager.h"
#include "UI/SideColumnFit.h"
#include "UI/TaskListUI.h"
#include "UI/TimeControlsUI.h"
#include "UI/TooltipUI.h"
#include "UI/PlacementTool.h"
#include "UI/PlayerCommands.h"
#include "UI/TopStripUI.h"
#include "UI/UnreachableBlueprintMarks.h"
#include "UI/ZonePanelUI.h"
#include "Zones/ZoneToolController.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// Drawing order of the overlay tint: above structure, objects, conduits, resource stacks (38),
// ghosts (40) and zones, below crew (200).
constexpr int kOverlayLayerOrder = 55;
// Unreachable-blueprint marks: over the ghosts (40), under the placement preview (50).
constexpr int kUnreachableMarkLayerOrder = 45;
// The grid's edge is drawn under everything, as a faint band just outside the last cells.
constexpr int kGridBoundsLayerOrder = -10;
constexpr Color kGridBoundsColor{0.55f, 0.75f, 1.0f, 0.16f};
// How far past the ship grid the view may go, in cells, so that the corner of the grid can
// still be brought to the middle of the screen.
constexpr float kViewMarginCells = 32.0f;

// The new object goes under layerParent, and the layout is handed on as it is, null included. The
// returned pointer refers to a component on a scene object, so callers keep it but must not delete
// it.
TileLayer* AddLayer(Scene& scene, const GameScreenSystems& systems, const char* name, int order) {
    TileLayer& layer = scene.CreateObject(name, systems.layerParent).AddComponent<TileLayer>();
    layer.layout = systems.gridLayout;
    layer.sortingOrder = order;
    return &layer;
}

// Without a camera this returns early and screen.cameraController stays null, which is also what
// AddDock then hands to the crew panel.
void AddCamera(Scene& scene, const GameScreenSystems& systems, GameScreen& screen) {
    if (!systems.camera) return;
    systems.camera->Object().AddComponent<PixelPerfectCamera>();
    auto& controller = scene.CreateObject("CameraController").AddComponent<CameraController2D>();
    controller.cam = systems.camera;
    // The scene opens the camera on the ship: Home brings it back there.
    controller.SetHome(systems.camera->Position());
    // The limits need the grid for its size and the layout to turn cells into world units. If
    // either is missing, SetBounds is not called.
    if (systems.grid && systems.gridLayout) {
        const Grid::GridData& grid = *systems.grid;
        Engine::CellCoord origin = grid.OriginCell();
        Vec2 low = systems.gridLayout->CellToWorld(origin);
        // Origin plus size names the cell one past the last: an origin of 0 and a size of 64 give
        // 64, while the last cell is 63. So the upper limit takes in the last row and column.
        Vec2 high = systems.gridLayout->CellToWorld({origin.x + grid.Size().x, origin.y + grid.Size().y, 0});
        // The margin is converted from cells to world units, because the limits are in world
        // units: with a cellSize of 0.5 the 32 cells become 16.
        Vec2 margin{kViewMarginCells * systems.gridLayout->cellSize, kViewMarginCells * systems.gridLayout->cellSize};
        controller.SetBounds(low - margin, high + margin);
    }
    screen.cameraController = &controller;
}

// Where the ship may grow: a faint frame of cells around the grid, so the player sees the
// limits before a placement is refused for being outside them.
void AddGridBounds(Scene& scene, const GameScreenSystems& systems) {
    // Returns before AddLayer, so that no empty layer object is made when there is no grid to
    // frame.
    if (!systems.grid || !systems.gridLayout) return;
    TileLayer* layer = AddLayer(scene, systems, "GridBounds", kGridBoundsLayerOrder);
    const Engine::CellCoord low = systems.grid->OriginCell();
    // Exclusive upper corner: high.x and high.y already lie outside the grid, which is why the
    // frame is drawn at high itself but at low - 1 on the other side.
    const Engine::CellCoord high{low.x + systems.grid->Size().x, low.y + systems.grid->Size().y, 0};
    Tile edge;
    edge.picture = Pictures::Solid();
    edge.color = kGridBoundsColor;
    // The two rows include the corners, so the columns below run only from low.y to high.y - 1 and
    // no frame cell is set twice. A 3 x 2 grid at 0,0 gets two rows of 5 cells (x from -1 to 3)
    // and two columns of 2, 14 cells in all.
    for (int x = low.x - 1; x <= high.x; ++x) {
        layer->SetTile({x, low.y - 1, 0}, edge);
        layer->SetTile({x, high.y, 0}, edge);
    }
    for (int y = low.y; y < high.y; ++y) {
        layer->SetTile({low.x - 1, y, 0}, edge);
        layer->SetTile({high.x, y, 0}, edge);
    }
}

// Makes the tint layer and the room labels, then gives the controller pointers to both. The caller
// must store the result in screen.overlays before AddDock, which passes it to the overlay panel.
OverlayController* AddOverlays(Scene& scene, const GameScreenSystems& systems) {
    // The template is a component on a scene object of its own, not a local value, so the pointer
    // given to RoomOxygenLabels stays good after this function returns.
    auto& labelTemplate = scene.CreateObject("RoomLabelTemplate").AddComponent<TextLabel>();
    labelTemplate.fontSize = 20.0f;
    labelTemplate.color = {0.92f, 0.97f, 1.0f, 1.0f};
    // A dark box keeps the figure readable over stack counts and machines.
    labelTemplate.backdrop = {0.03f, 0.05f, 0.10f, 0.8f};
    auto& labels = scene.CreateObject("RoomOxygenLabels").AddComponent<RoomOxygenLabels>();
    labels.labelTemplate = &labelTemplate;
    auto& overlays = scene.CreateObject("Overlays").AddComponent<OverlayController>();
    overlays.overlayTileLayer = AddLayer(scene, systems, "OverlayTint", kOverlayLayerOrder);
    overlays.roomOxygenLabels = &labels;
    // The pipe and wire layers are the build controller's own, shared here by pointer and not
    // copied, and the controller itself serves as the catalogue. Tiles() and UtilityGrid() are
    // called through the pointer, so the whole group is skipped without a build controller.
    if (systems.build) {
        overlays.waterTileLayer = systems.build->Tiles().waterPipeLayer;
        overlays.wasteTileLayer = systems.build->Tiles().wastePipeLayer;
        overlays.powerTileLayer = systems.build->Tiles().powerWireLayer;
        overlays.utilityGrid = systems.build->UtilityGrid();
        overlays.catalogue = systems.build;
    }
    return &overlays;
}

// Needs the tooltip, placement tool, zone tool, camera controller and overlays already stored in
// screen, since their pointers are copied here once and not looked up again.
void AddDock(Scene& scene, const GameScreenSystems& systems, GameScreen& screen) {
    auto& tabs = scene.CreateObject("DockTabs").AddComponent<DockTabsUI>();
    tabs.tooltip = screen.tooltip;
    auto& buildDock = scene.CreateObject("BuildDock").AddComponent<BuildDockUI>();
    buildDock.tooltip = screen.tooltip;
    buildDock.buildController = systems.build;
    buildDock.placement = screen.placement;
    buildDock.dockTabs = &tabs;
    auto& zonePanel = scene.CreateObject("ZonePanel").AddComponent<ZonePanelUI>();
    zonePanel.tooltip = screen.tooltip;
    zonePanel.zoneTool = screen.zoneTool;
    zonePanel.placement = screen.placement;
    screen.zonePanel = &zonePanel;
    auto& overlayPanel = scene.CreateObject("OverlayPanel").AddComponent<OverlayPanelUI>();
    overlayPanel.tooltip = screen.tooltip;
    overlayPanel.overlays = screen.overlays;

    // The tab bar gets the address of a panel that lives inside another component, here and for
    // the other tabs. Those components must therefore last as long as the tab bar uses them.
    tabs.panelBuild = &buildDock.panel;
    tabs.panelZones = &zonePanel.panel;
    auto& missionsPanel = scene.CreateObject("MissionsPanel").AddComponent<Missions::MissionsPanelUI>();
    missionsPanel.missionManager = systems.missionManager;
    missionsPanel.crewManager = systems.crewManager;
    // Relies on SetTab closing a tab that is already open. The test on Current() comes first
    // because, with another tab showing, the same call would ask for Missions instead of hiding
    // it. Capturing tabs by reference is fine after this function returns, as it names the
    // component in the scene and not a local object.
    missionsPanel.hidePanel = [&tabs] {
        if (tabs.Current() == static_cast<int>(DockTab::Missions)) tabs.SetTab(static_cast<int>(DockTab::Missions));
    };
    tabs.panelMissions = &missionsPanel.panel;
    screen.missionsPanel = &missionsPanel;
    tabs.panelOverlays = &overlayPanel.panel;
    // The crew and history panels sit on the tab bar's object: a scene object of their own
    // would shift the ids of every object made after them.
    auto& crewPanel = tabs.Object().AddComponent<Crew::CrewPanelUI>();
    // The panel's selection link is not set here, because the SelectionManager is made after the
    // dock; BuildGameScreen sets it near its end.
    crewPanel.crewManager = systems.crewManager;
    crewPanel.dayClock = systems.phase1;
    crewPanel.missions = systems.missionManager;
    crewPanel.gridLayout = systems.gridLayout;
    crewPanel.cameraController = screen.cameraController;
    crewPanel.SetControlsText("Orders: right-click a cell (or hold a finger on it) for its orders: inspect it, "
                              "cancel a blueprint, deconstruct what stands there, open or close a door, or change "
                              "a blueprint's priority.\n"
                              "View: WASD or the arrow keys pan, the wheel zooms at the pointer, the middle "
                              "button drags, Home goes back to the ship.\n"
                              "Time: Space pauses, + and - change the speed.\n"
                              "Building: 1 to 6 open the build categories; drag to place, Q and E turn, C or a "
                              "right click puts the item down.\n"
                              "Overlays: F1 none, F2 rooms, F3 oxygen.   F11: full screen.");
    tabs.panelManage = &crewPanel.panel;
    screen.crewPanel = &crewPanel;
    // The history pointer is left null here. Until the scene sets it, the panel's Refresh works on
    // an empty list and shows its texts for no days and no alerts.
    auto& historyPanel = tabs.Object().AddComponent<History::HistoryPanelUI>();
    tabs.panelHistory = &historyPanel.panel;
    screen.historyPanel = &historyPanel;
    screen.dockTabs = &tabs;
    screen.buildDock = &buildDock;
    // A link backwards: the zone tool is made before the tab bar, so it can learn of the bar only
    // now.
    if (screen.zoneTool) screen.zoneTool->dockTabs = &tabs;
}

// The launch control beside the dock, and the screens that end the run: the launch's fade and
// summary, and the summary of a lost crew (the game scene hands them to their controllers).
void AddLaunch(Scene& scene, const GameScreenSystems& systems, GameScreen& screen) {
    // Reads screen.topStrip, so the top strip must be made first. SideColumnFit in turn needs the
    // launch control stored here.
    auto& control = scene.CreateObject("LaunchControl").AddComponent<Launch::LaunchControlUI>();
    control.build = systems.build;
    control.launch = systems.launch;
    auto& summary = scene.CreateObject("LaunchSummary").AddComponent<Launch::LaunchSummaryUI>();
    summary.launch = systems.launch;
    // The lost-crew summary is a second component on the launch summary's object, so removing that
    // object would take both end screens with it.
    auto& crewLost = summary.Object().AddComponent<Launch::CrewLostSummaryUI>();
    crewLost.crewLost = systems.crewLost;
    crewLost.strip = screen.topStrip;
    screen.launchControl = &control;
    screen.launchSummary = &summary;
    screen.crewLostSummary = &crewLost;
}

}  // namespace

// The returned struct holds plain pointers to components in the scene and does not own them. The
// pointers in systems are copied into those components, so the systems must outlive them. Null
// checks stand here only where this code itself reads through a system pointer or lays out tiles;
// elsewhere a null is passed on as it is.
GameScreen BuildGameScreen(Scene& scene, const GameScreenSystems& systems) {
    GameScreen screen;
    // First, so that every panel made below is handed it.
    screen.tooltip = &scene.CreateObject("Tooltip").AddComponent<TooltipUI>();
    screen.tooltip->camera = systems.camera;

    screen.zoneTool = &scene.CreateObject("ZoneTool").AddComponent<Zones::ZoneToolController>();
    screen.zoneTool->camera = systems.camera;
    screen.zoneTool->gridLayout = systems.gridLayout;
    screen.zoneTool->zones = systems.zones;
    // A painted rectangle becomes a command in the player's queue instead of a direct change to
    // the zones. The two corners go in as received, without sorting, and the zone travels by name,
    // for erasing too. The callback holds the scene by reference, so it must not be called once
    // the scene is gone.
    screen.zoneTool->paintRectangle = [&scene](Engine::CellCoord from, Engine::CellCoord to, Zones::ZoneType zone, bool paint) {
        Commands::Command command;
        command.kind = paint ? Commands::CommandKind::PaintZone : Commands::CommandKind::EraseZone;
        command.zone = Zones::ZoneTypeName(zone);
        command.from = from;
        command.to = to;
        QueuePlayerCommand(scene, command);
    };
    // The placement tool below is given this same layer, so the two tools share one set of preview
    // tiles.
    screen.zoneTool->previewLayer = systems.previewLayer;
    // The placement tool shares the zone tool's object: both are the player's hands on the map
    // (one more object would shift every later object id).
    screen.placement = &screen.zoneTool->Object().AddComponent<PlacementTool>();
    screen.placement->build = systems.build;
    screen.placement->camera = systems.camera;
    screen.placement->gridLayout = systems.gridLayout;
    screen.placement->previewLayer = systems.previewLayer;
    // Points into the zone tool's own drag state, so the placement tool sees it live. The zone
    // tool has to exist first and must not be removed on its own.
    screen.placement->zoneDrag = &screen.zoneTool->Drag();

    // The camera controller and the overlays are made ahead of AddDock, whose crew and overlay
    // panels copy these pointers.
    AddCamera(scene, systems, screen);
    AddGridBounds(scene, systems);
    screen.overlays = AddOverlays(scene, systems);

    // Made this early because the task list, the inspector and the selection are all handed it
    // further down.
    screen.unreachableMarks = &scene.CreateObject("UnreachableBlueprints").AddComponent<UnreachableBlueprintMarks>();
    screen.unreachableMarks->build = systems.build;
    // Without a layout there is no grid to place marks on, so the layer is not made and markLayer
    // keeps its default. The component itself exists either way.
    if (systems.gridLayout)
        screen.unreachableMarks->markLayer = AddLayer(scene, systems, "UnreachableMarks", kUnreachableMarkLayerOrder);

    screen.topStrip = &scene.CreateObject("TopStrip").AddComponent<TopStripUI>();
    screen.topStrip->build = systems.build;
    screen.topStrip->phase1 = systems.phase1;
    screen.topStrip->crewManager = systems.crewManager;
    screen.topStrip->resourceBank = systems.resourceBank;
    screen.topStrip->resourceWorld = systems.resourceWorld;
    screen.topStrip->oxygenSim = systems.oxygenSim;
    screen.topStrip->powerSystem = systems.powerSystem;
    screen.topStrip->waterSystem = systems.waterSystem;
    screen.topStrip->wasteSystem = systems.wasteSystem;
    screen.topStrip->oxygenSim = systems.oxygenSim;
    screen.timeControls = &scene.CreateObject("TimeControls").AddComponent<TimeControlsUI>();
    screen.timeControls->tooltip = screen.tooltip;
    screen.taskList = &scene.CreateObject("TaskList").AddComponent<TaskListUI>();
    screen.taskList->jobs = systems.jobs;
    screen.taskList->build = systems.build;
    screen.taskList->crewManager = systems.crewManager;
    screen.taskList->unreachable = screen.unreachableMarks;
    screen.objectives = &scene.CreateObject("Objectives").AddComponent<ObjectivesCardUI>();
    screen.objectives->build = systems.build;
    screen.objectives->phase1 = systems.phase1;
    screen.objectives->rooms = systems.rooms;
    // Comes after the objectives card and the top strip, as it takes pointers to both.
    screen.startPause = &scene.CreateObject("RunStartPause").AddComponent<RunStartPause>();
    screen.startPause->objectives = screen.objectives;
    screen.startPause->crew = systems.crewManager;
    screen.startPause->topStrip = screen.topStrip;
    screen.objectives->waterSystem = systems.waterSystem;
    screen.messages = &scene.CreateObject("Messages").AddComponent<MessageLogUI>();
    screen.messages->crewManager = systems.crewManager;
    screen.messages->phase1 = systems.phase1;

    // The dock and launch parts come only now, when the tools, overlays, camera controller and top
    // strip they copy from screen are in place.
    AddDock(scene, systems, screen);
    AddLaunch(scene, systems, screen);
    // Takes the launch control that AddLaunch has just stored. This component is not part of the
    // returned struct; it lives on in the scene alone.
    auto& sideColumn = scene.CreateObject("SideColumnFit").AddComponent<SideColumnFit>();
    sideColumn.tasks = screen.taskList;
    sideColumn.objectives = screen.objectives;
    sideColumn.launch = screen.launchControl;

    // Opening a panel never moves the view: the player's next drag lands where they aimed.
    screen.placementNote = &scene.CreateObject("PlacementNote").AddComponent<PlacementNoteUI>();
    screen.placementNote->placement = screen.placement;

    screen.inspector = &scene.CreateObject("Inspector").AddComponent<InspectorPanel>();
    screen.inspector->build = systems.build;
    screen.inspector->jobs = systems.jobs;
    screen.inspector->phase1 = systems.phase1;
    screen.inspector->crewManager = systems.crewManager;
    screen.inspector->oxygenSim = systems.oxygenSim;
    screen.inspector->cropDb = systems.cropDb;
    screen.inspector->airlocks = systems.airlocks;
    screen.inspector->powerSystem = systems.powerSystem;
    screen.inspector->waterSystem = systems.waterSystem;
    screen.inspector->wasteSystem = systems.wasteSystem;
    screen.inspector->unreachable = screen.unreachableMarks;

    screen.contextMenu = &scene.CreateObject("ContextMenu").AddComponent<ContextMenuUI>();
    screen.contextMenu->tooltip = screen.tooltip;
    screen.selection = &scene.CreateObject("Selection").AddComponent<SelectionManager>();
    screen.selection->camera = systems.camera;
    screen.selection->gridLayout = systems.gridLayout;
    screen.selection->contextMenu = screen.contextMenu;
    // The menu and the selection point at each other, so the menu is made first, the selection is
    // given the menu, and only then can Initialise hand the menu a selection that exists.
    screen.contextMenu->Initialise(systems.build, screen.selection, systems.jobs);
    // The placement tool was made long before the menu, so this link has to wait until here.
    screen.placement->contextMenu = screen.contextMenu;
    screen.selection->inspector = screen.inspector;
    screen.selection->tooltip = screen.tooltip;
    screen.selection->unreachable = screen.unreachableMarks;
    // Turns the crew's hit layer number into a mask with that single bit set: layer 8, also used
    // when there is no crew manager, gives 1 << 8 = 256. The number must lie from 0 to 31 for the
    // shift to be valid on a 32-bit unsigned. It is read once, so a later change to the template's
    // hitLayer does not reach the mask.
    screen.selection->pawnLayerMask = 1u << (systems.crewManager ? systems.crewManager->pawnTemplate.hitLayer : 8);
    // Closes the link AddDock left open. No null check is needed, since AddDock sets crewPanel on
    // every call.
    screen.crewPanel->selection = screen.selection;
    // The floor layer is read through the build controller. The placement tool is handed over
    // under the same condition, so without a build controller the selection gets none of the
    // three.
    if (systems.build) {
        screen.selection->build = systems.build;
        screen.selection->placement = screen.placement;
        screen.selection->floorTileLayer = systems.build->Tiles().floorLayer;
    }
    return screen;
}

}  // namespace Tolvaran::UI
