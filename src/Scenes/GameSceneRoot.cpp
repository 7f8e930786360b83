#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>

#include "Agents/CrewManager.h"
#include "Agents/CrewRunState.h"
#include "Construction/BuildController.h"
#include "Commands/CommandQueue.h"
#include "Construction/ConstructionRunState.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceDefLoader.h"
#include "Core/Resources/ResourceStackTemplate.h"
#include "Core/Resources/ResourceWorld.h"
#include "Core/Resources/StartingResourcesSpawner.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Jobs/JobManager.h"
#include "Run/GameRunContext.h"
#include "Run/HostClockState.h"
#include "Run/RunStateList.h"
#include "Save/GameSceneSave.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneHazards.h"
#include "Scenes/GameSceneLifeSupport.h"
#include "Scenes/GameSceneMissions.h"
#include "Scenes/Scenes.h"
#include "Sim/Cargo/CargoZoneHaulPlanner.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/GameTimeController.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/PlacementTool.h"
#include "Sim/Hazards/CollapseEventManager.h"
#include "Sim/Hazards/FireSystem.h"
#include "Sim/Hazards/HazardsRunState.h"
#include "Sim/Hazards/HullBreachEvent.h"
#include "Sim/History/DailyHistory.h"
#include "Sim/History/HistoryRunState.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Launch/LaunchRunState.h"
#include "Sim/LifeSupport/FoodSim.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/LifeSupport/LifeSupportRunState.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Missions/MissionRunState.h"
#include "Sim/Phase1Bootstrapper.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"
#include "Sim/Utilities/BuildRefuelHauls.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/PoweredDoorRecord.h"
#include "Sim/Utilities/UtilitiesRunState.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/Alerts/AlertsRunState.h"
#include "UI/ContextMenuUI.h"
#include "UI/Crew/CrewPanelUI.h"
#include "UI/History/HistoryPanelUI.h"
#include "UI/GameScreen.h"
#include "UI/BuildDockUI.h"
#include "UI/RunStartPause.h"
#include "UI/UndoKeys.h"
#include "UI/ZonePanelUI.h"
#include "UI/MainMenu.h"
#include "UI/Launch/CrewLostSummaryUI.h"
#include "UI/Launch/LaunchSummaryUI.h"
#include "UI/OverlayController.h"
#include "UI/SelectionManager.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Scenes {

namespace {

// The game scene's frame: the phases every frame updates in, one after another. Each step of
// BuildGameScene places the objects it makes in one of them, so this list, not the order the
// objects are made in, is the order of every frame (and the state hash pins it). A new system
// goes in the phase after what it reads and before what reads it.
enum class FramePhase {
    Input,              // camera and game speed: the player's view first (the player's commands,
                        // from the panels, the placement tool, scenarios and the monkey, are
                        // carried out before every phase, at the frame's start)
    Construction,       // the job board, construction and the stacks: blueprints placed this
                        // frame are on the board and their stacks known before anyone looks
    Utilities,          // power, water and waste over construction's utility layer
    CrewAndDay,         // the crew roster, then the day clock, which settles the day's systems
    RunStart,           // the run's start (first frame only): a new ship or the pending save
    Rooms,              // the room rebuild, which follows the grid as construction left it
    MissionsAndLaunch,  // missions and the launch
    LifeSupport,        // the air of the rooms just rebuilt, the crops, the airlocks, the record
                        // of life aboard and the end of a run whose crew is lost
    Hazards,            // collapse events, hull breaches and the fire tick
    ZonesAndCargo,      // zones, then the cargo planner, which reads the zones painted this frame
    Screen,             // the game screen: it shows what the frame decided
    Alerts,             // the alert stack and the run's history
    Menu,               // the in-game menu
};
// Objects made while the game runs (pawns with their workers, stacks) update after every phase,
// in the order they were made, so workers act on this frame's board and grid.
constexpr const char* kFramePhaseNames[] = {"input",      "construction", "utilities",  "crew and day", "run start",
                                            "rooms",      "missions and launch", "life support", "hazards",
                                            "zones and cargo", "screen", "alerts", "menu"};
static_assert(std::size(kFramePhaseNames) == static_cast<std::size_t>(FramePhase::Menu) + 1, "a name per phase");

// The scene's update phases, filled step by step: a step's objects go into its phase.
class FrameSchedule {
public:
    explicit FrameSchedule(Engine::Scene& scene) : _scene(scene) {
        for (const char* name : kFramePhaseNames) _scene.Phases().Add(name);
    }

    template <typename Step>
    void Place(FramePhase phase, Step step) {
        std::unordered_set<const Engine::SceneObject*> before;
        for (const auto& object : _scene.Objects()) before.insert(object.get());
        step();
        for (const auto& object : _scene.Objects())
            if (!before.count(object.get())) _scene.Phases().Place(static_cast<int>(phase), *object);
    }

private:
    Engine::Scene& _scene;
};

// Drawing order of the zone tints: above structure, objects, conduits, resource stacks (38)
// and blueprints (40), below the overlays (55) and crew (200).
constexpr int kZoneLayerOrder = 45;

// Refuel hauls go before fire fighting (priority 9), level with a hull repair (10).
constexpr int kRefuelPriority = 10;

Engine::TileLayer& AddTileLayer(Engine::Scene& scene, Engine::GridLayout& layout, const std::string& name, int order) {
    auto& layer = scene.CreateObject(name, &layout.Object()).AddComponent<Engine::TileLayer>();
    layer.layout = &layout;
    layer.sortingOrder = order;
    return layer;
}

// The ship's tile layers and the construction controller that owns the grid, with the bank
// it pays from.
void AddConstruction(Engine::Scene& scene, const GameSceneSettings& settings, GameScene& game) {
    game.gridLayout = &scene.CreateObject("Grid").AddComponent<Engine::GridLayout>();
    Engine::GridLayout& layout = *game.gridLayout;
    // Draw order, bottom to top: floor, scaffold, walls, utilities, objects, blueprints, preview.
    auto& floor = AddTileLayer(scene, layout, "Floor", 0);
    auto& scaffold = AddTileLayer(scene, layout, "Scaffold", 5);
    auto& walls = AddTileLayer(scene, layout, "Walls", 10);
    auto& water = AddTileLayer(scene, layout, "WaterPipes", 20);
    auto& waste = AddTileLayer(scene, layout, "WastePipes", 21);
    auto& power = AddTileLayer(scene, layout, "PowerWires", 22);
    auto& objects = AddTileLayer(scene, layout, "Objects", 30);
    auto& blueprints = AddTileLayer(scene, layout, "Blueprints", 40);
    auto& preview = AddTileLayer(scene, layout, "Preview", 50);

    game.bank = &scene.CreateObject("ResourceBank").AddComponent<Core::ResourceBank>();

    auto& build = scene.CreateObject("BuildController").AddComponent<Construction::BuildController>();
    build.Tiles().floorLayer = &floor;
    build.Tiles().scaffoldLayer = &scaffold;
    build.Tiles().wallLayer = &walls;
    build.Tiles().waterPipeLayer = &water;
    build.Tiles().wastePipeLayer = &waste;
    build.Tiles().powerWireLayer = &power;
    build.Tiles().objectLayer = &objects;
    build.Tiles().blueprintLayer = &blueprints;
    build.tileSetId = "basic";
    build.blueprintTile = "ghost";
    build.buildCostsId = "default";
    build.jobManager = game.jobs;
    build.resourceBank = game.bank;
    build.gridSize = {settings.gridWidth, settings.gridHeight};
    build.originCell = CentredGridOrigin(settings);
    build.InitialiseGrids();  // the grid exists from here on, so the others can be handed it
    game.build = &build;
    game.grid = build.Grid();
    game.previewLayer = &preview;
}

// The view opens on the middle of the starting floor (Home brings it back there).
void OpenCameraOnTheStart(const GameSceneSettings& settings, GameScene& game) {
    const Engine::Vec2 corner = game.gridLayout->CellToWorld(settings.startFloorCorner);
    const float cell = game.gridLayout->cellSize;
    game.camera->SetPosition({corner.x + settings.startFloorWidth * cell * 0.5f,
                              corner.y + settings.startFloorHeight * cell * 0.5f});
}

// The resource stacks on the grid and the spawner of the starting stacks.
void AddResources(Engine::Scene& scene, GameScene& game) {
    Engine::Host& host = scene.GetHost();
    const auto defs = Core::Resources::LoadResourceDefs(host.assets, host.log);
    auto& world = scene.CreateObject("ResourceWorld").AddComponent<Core::Resources::ResourceWorld>();
    world.gridLayout = game.gridLayout;
    world.refTileLayer = game.build->Tiles().floorLayer;
    world.grid = game.grid;
    world.stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
    world.defs = defs;
    game.build->resourceWorld = &world;
    game.resourceWorld = &world;

    auto& spawner = scene.CreateObject("StartingResources").AddComponent<Core::Resources::StartingResourcesSpawner>();
    spawner.grid = game.grid;
    spawner.resourceWorld = &world;
    spawner.alloys = Core::Resources::FindDefOfType(defs, Core::ResourceType::Alloys);
    spawner.electronics = Core::Resources::FindDefOfType(defs, Core::ResourceType::Electronics);
    spawner.substrate = Core::Resources::FindDefOfType(defs, Core::ResourceType::Substrate);
    spawner.fuel = Core::Resources::FindDefOfType(defs, Core::ResourceType::Fuel);
    spawner.food = Core::Resources::FindDefOfType(defs, Core::ResourceType::RawFood);
    game.startingResources = &spawner;
}

// The power, water and waste networks over construction's utility layer. Powered doors draw
// through the power system and delivered fuel ends in its generators; its refuel requests
// become construction's fuel hauls. Made before the crew, whose work draws on them.
void AddUtilities(Engine::Scene& scene, GameScene& game) {
    auto& object = scene.CreateObject("Utilities");
    game.powerSystem = &object.AddComponent<Sim::Utilities::PowerSystem>();
    // Fuel for the generators comes before fire fighting: fires burn nothing down, but a
    // generator that runs dry during one stops the air, the trays and the airlock at once.
    game.powerSystem->autoRefuelPriority = kRefuelPriority;
    game.waterSystem = &object.AddComponent<Sim::Utilities::WaterSystem>();
    game.wasteSystem = &object.AddComponent<Sim::Utilities::WasteSystem>();
    auto& refuel = object.AddComponent<Sim::Utilities::BuildRefuelHauls>();
    refuel.build = game.build;
    const Grid::UtilityGridData* layer = game.build->UtilityGrid();
    game.powerSystem->Connect(layer, game.build, &refuel);
    game.waterSystem->Connect(layer, game.build);
    game.wasteSystem->Connect(layer, game.build, game.powerSystem, game.waterSystem);
    game.build->powerSystem = game.powerSystem;
}

// The crew roster: one pawn and one worker per crew member, placed 0.1 s after the start. The
// run context must already exist: the roster reads the chosen crew and the difficulty when it
// wakes. Life support hands the crew their air and the crop catalogue; the fire and the
// missions hand themselves to the roster in their own steps.
void AddCrew(Engine::Scene& scene, const GameSceneSettings& settings, GameScene& game) {
    auto& crew = scene.CreateObject("Crew").AddComponent<Agents::CrewManager>();
    crew.build = game.build;
    crew.gridLayout = game.gridLayout;
    crew.floorTileLayer = game.build->Tiles().floorLayer;
    crew.jobManager = game.jobs;
    crew.resourceWorld = game.resourceWorld;
    if (settings.defaultCrewSize > 0) crew.startingCrew = settings.defaultCrewSize;
    game.build->crewManager = &crew;
    game.crew = &crew;
}

// The day clock; its daily systems are listed once all are made (ListDailySystems).
void AddDayClock(Engine::Scene& scene, GameScene& game) {
    game.dayClock = &scene.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();
    game.crew->secondsPerDay = game.dayClock->secondsPerDay;  // suits drain by the clock's day

    // After the clock, so that on a new day it reads the budgets the morning settled.
    auto& doors = game.dayClock->Object().AddComponent<Sim::Utilities::PoweredDoorRecord>();
    doors.dayClock = game.dayClock;
    doors.grid = game.grid;
    doors.catalogue = game.build;
    doors.power = game.powerSystem;
    game.poweredDoorRecord = &doors;
}

// Scene start: Phase1, then the pending save (the save service's, not yet) or a new ship.
void AddBootstrap(Engine::Scene& scene, const GameSceneSettings& settings, GameScene& game) {
    game.bootstrap = &scene.CreateObject("Bootstrap").AddComponent<Sim::Phase1Bootstrapper>();
    game.bootstrap->bottomLeft = settings.startFloorCorner;
    game.bootstrap->width = settings.startFloorWidth;
    game.bootstrap->height = settings.startFloorHeight;
    game.bootstrap->build = game.build;
    game.bootstrap->startingResources = game.startingResources;
}

// Rooms (and later the oxygen model) follow the grid, rebuilt after a quiet interval; the
// overlays it refreshes are handed in once the screen exists.
void AddShipSim(Engine::Scene& scene, GameScene& game) {
    game.shipSim = &scene.CreateObject("ShipSim").AddComponent<Sim::ShipSimBootstrap>();
    game.shipSim->grid = game.grid;
    game.shipSim->gridChanged = &game.build->OnGridChanged;
}

// Collapse events, hull breaches and fire on the day clock; the fire ticks every frame after
// the room rebuild, on the grid construction left this frame, and posts its extinguishing tasks
// before the workers look.
void AddHazards(Engine::Scene& scene, GameScene& game) {
    GameSceneHazards made = AddHazardsToScene(scene, *game.build, *game.gridLayout, *game.jobs, *game.dayClock, *game.crew);
    game.collapseEvents = made.collapseEvents;
    game.hullBreach = made.hullBreach;
    game.fire = made.fire;
}

// Missions, last on the day clock, and the launch on its forced-launch event.
void AddMissions(Engine::Scene& scene, GameScene& game) {
    GameSceneMissions made = AddMissionsAndLaunch(scene, *game.build, *game.crew, *game.jobs, *game.dayClock, *game.shipSim);
    game.missions = made.missions;
    game.launch = made.launch;
}

// The end of a run whose crew is lost, right after the record of life aboard whose losses it
// shows (on the record's object: one more object would shift every later object id).
void AddCrewLostEnd(GameScene& game) {
    auto& end = game.lifeSupportRecord->Object().AddComponent<Sim::Launch::CrewLostController>();
    end.crewManager = game.crew;
    end.missionManager = game.missions;
    end.dayClock = game.dayClock;
    end.record = game.lifeSupportRecord;
    end.launch = game.launch;
    game.crewLost = &end;
}

// The painted zones, one tinted layer per zone type.
void AddZones(Engine::Scene& scene, GameScene& game) {
    auto& zones = scene.CreateObject("Zones").AddComponent<Zones::ZoneManager>();
    zones.build = game.build;
    Engine::TileLayer** layers[] = {&zones.tmCargo, &zones.tmRestricted, &zones.tmFood, &zones.tmDorm,
                                    &zones.tmDining, &zones.tmWork, &zones.tmClean, &zones.tmMuster};
    for (Engine::TileLayer** layer : layers) *layer = &AddTileLayer(scene, *game.gridLayout, "ZoneLayer", kZoneLayerOrder);
    game.zones = &zones;
}

// Hauls of loose stacks onto the painted cargo zones, planned once a second after the zones
// the player painted this frame.
void AddCargoPlanner(Engine::Scene& scene, GameScene& game) {
    auto& planner = scene.CreateObject("CargoPlanner").AddComponent<Sim::CargoZoneHaulPlanner>();
    planner.zones = game.zones;
    planner.resourceWorld = game.resourceWorld;
    planner.jobs = game.jobs;
    game.cargoPlanner = &planner;
}

// The game screen: top strip, time controls, task list, dock, context menu, selection, camera
// control and overlays, reading the systems made above.
void AddGameScreen(Engine::Scene& scene, GameScene& game) {
    UI::GameScreenSystems systems;
    systems.camera = game.camera;
    systems.gridLayout = game.gridLayout;
    systems.layerParent = &game.gridLayout->Object();
    systems.grid = game.grid;
    systems.build = game.build;
    systems.previewLayer = game.previewLayer;
    systems.jobs = game.jobs;
    systems.phase1 = game.dayClock;
    systems.crewManager = game.crew;
    systems.resourceBank = game.bank;
    systems.resourceWorld = game.resourceWorld;
    systems.zones = game.zones;
    systems.missionManager = game.missions;
    systems.launch = game.launch;
    systems.crewLost = game.crewLost;
    systems.powerSystem = game.powerSystem;
    systems.waterSystem = game.waterSystem;
    systems.wasteSystem = game.wasteSystem;
    systems.oxygenSim = game.oxygen;
    systems.cropDb = game.crops;
    systems.airlocks = game.airlocks;
    systems.rooms = &game.shipSim->Rooms();
    game.screen = UI::BuildGameScreen(scene, systems);
}

// The save slot of the scene, saving and loading through the run-state list: the bootstrap
// applies a pending save through it, the roster
// waits for the save's crew, the in-game menu and scripted runs save and load through it. It
// sits on the bootstrap's object (one more object would shift every later object id).
void AddSave(GameScene& game) {
    auto& save = game.bootstrap->Object().AddComponent<Save::GameSceneSave>();
    save.runState = game.runState;
    game.bootstrap->saveLoader = &save;
    game.crew->saveLoader = &save;
    game.launch->finishedMark = &save;
    game.crewLost->finishedMark = &save;
    game.save = &save;
}

// The player's commands, carried out at the start of each frame. On the bootstrap's object, as
// the save slot is, so that no later object id moves.
void AddCommands(GameScene& game) {
    game.commands = &game.bootstrap->Object().AddComponent<Commands::CommandQueue>();
    if (game.screen.startPause) game.screen.startPause->commands = game.commands;
    // Ctrl+Z and Ctrl+Y, and the dock's word on what Ctrl+Z undoes; on the dock's object (a new
    // object would move every later object id).
    if (game.screen.buildDock) {
        game.screen.buildDock->undoHistory = &game.commands->History();
        game.screen.buildDock->Object().AddComponent<UI::UndoKeys>();
    }
    if (game.screen.zonePanel) game.screen.zonePanel->undoHistory = &game.commands->History();
}

// The in-game menu, last: it saves and loads through the scene's save slot, and Escape
// (read by the placement tool's keys) opens it.
void AddInGameMenu(Engine::Scene& scene, GameScene& game) {
    auto& menu = scene.CreateObject("InGameMenu").AddComponent<UI::MainMenu>();
    menu.save = game.save;
    menu.escapeClosers = UI::EscapeClosers(game.screen);
    game.screen.placement->mainMenu = &menu;
    game.screen.crewLostSummary->menu = &menu;  // its Load goes the menu's way
    game.menu = &menu;
}

// The alert stack and what feeds it, after the screen whose selection and camera its rows use.
void AddAlerts(Engine::Scene& scene, GameScene& game) {
    GameSceneAlerts made = AddAlertsToScene(scene, game.screen, game.camera, *game.gridLayout, *game.crew);
    game.alerts = made.stack;
    game.alertDebugKeys = made.debugKeys;
    game.shipConditionAlerts = made.shipConditions;
    game.shipConditionAlerts->powerSystem = game.powerSystem;  // the fuel watch
    game.shipConditionAlerts->build = game.build;               // the door watch
}

// The run's history, read from the systems as each day ends, with the alerts the stack
// accepted. It sits on the day clock's object (one more object would shift every later id).
void AddHistory(GameScene& game) {
    auto& history = game.dayClock->Object().AddComponent<Sim::History::DailyHistory>();
    history.dayClock = game.dayClock;
    history.oxygen = game.oxygen;
    history.food = game.food;
    history.power = game.powerSystem;
    history.water = game.waterSystem;
    history.waste = game.wasteSystem;
    history.crew = game.crew;
    history.resourceWorld = game.resourceWorld;
    history.conditions = game.shipConditionAlerts;
    game.dayClock->dayRecorder = &history;
    game.alerts->log = &history;
    game.history = &history;
    if (game.screen.historyPanel) game.screen.historyPanel->history = &history;
}

// The day's systems, in the order the day clock calls them each day. The utilities settle first
// so that the day's consumers draw from the morning's budgets; the crops grow and the food
// record is kept before the crew eat and rest; then the hazards roll their odds on the day's
// collapse level (collapse events, hull breaches, fire); the missions count down last.
void ListDailySystems(GameScene& game) {
    game.dayClock->dailySystems = {game.powerSystem, game.waterSystem, game.wasteSystem, game.hydroponics,
                                   game.food,        game.crew,        game.collapseEvents, game.hullBreach,
                                   game.fire,        game.missions};
}

// The systems made before the alert stack push their alerts into it.
void ConnectAlertSinks(GameScene& game) {
    game.collapseEvents->alerts = game.alerts;
    game.hullBreach->alerts = game.alerts;
    game.fire->alerts = game.alerts;
    game.missions->alerts = game.alerts;
}

// Collaborators that are made after their user: the crew's zones, construction's context menu
// and selection, the overlays the room rebuild refreshes, the launch's summary screen and its
// readings of the ship's air, power and water.
void ConnectLateCollaborators(GameScene& game) {
    game.launch->summaryRoot = game.screen.launchSummary;
    if (game.screen.crewPanel) game.screen.crewPanel->lifeSupportRecord = game.lifeSupportRecord;
    game.launch->fadeOverlay = game.screen.launchSummary;
    game.crewLost->screen = game.screen.crewLostSummary;
    game.crew->zoneManager = game.zones;
    game.shipSim->overlayController = game.screen.overlays;
    ConnectLaunchReadings(*game.launch, game.oxygen, game.powerSystem, game.waterSystem);
}

// The run's state, in the order the state hash reads it. A new system adds one line at the
// end (adding it in the middle reorders the hash of every run). The list sits on the object
// that starts the run, which will also restore a pending save through it. It gets no object
// of its own: pawn ids are object ids, so one more object would shift every later id.
void AddRunState(Engine::Scene& scene, GameScene& game) {
    auto& list = game.bootstrap->Object().AddComponent<Run::RunStateList>();
    list.Add(std::make_unique<Run::HostClockState>(scene.GetHost()));
    list.Add(*game.dayClock);
    list.Add(std::make_unique<Construction::ConstructionRunState>(*game.build));
    list.Add(*game.resourceWorld);
    list.Add(std::make_unique<Agents::CrewRunState>(*game.crew, *game.jobs, *game.grid, *game.gridLayout));
    list.Add(*game.jobs);
    list.Add(*game.bank);
    list.Add(*game.shipSim);
    list.Add(*game.zones);
    list.Add(std::make_unique<Sim::Missions::MissionRunState>(*game.missions, *game.crew));
    list.Add(std::make_unique<Sim::Launch::LaunchRunState>(*game.launch, game.crewLost));
    list.Add(std::make_unique<Sim::Utilities::UtilitiesRunState>(*game.powerSystem, *game.waterSystem,
                                                                  *game.wasteSystem, *game.build,
                                                                  game.poweredDoorRecord));
    list.Add(*game.cargoPlanner);
    list.Add(std::make_unique<Sim::Hazards::HazardsRunState>(*game.fire, *game.hullBreach, *game.collapseEvents,
                                                             *game.build, *game.jobs));
    list.Add(std::make_unique<UI::Alerts::AlertsRunState>(*game.alerts, game.shipConditionAlerts));
    list.Add(std::make_unique<Sim::LifeSupport::OxygenRunState>(*game.oxygen, *game.airlocks, *game.lifeSupportRecord));
    list.Add(std::make_unique<Sim::LifeSupport::FoodRunState>(*game.food));
    list.Add(std::make_unique<Sim::History::HistoryRunState>(*game.history));
    game.runState = &list;
}

}  // namespace

Engine::CellCoord CentredGridOrigin(const GameSceneSettings& settings) {
    const Engine::CellCoord& corner = settings.startFloorCorner;
    return {corner.x + settings.startFloorWidth / 2 - settings.gridWidth / 2,
            corner.y + settings.startFloorHeight / 2 - settings.gridHeight / 2, 0};
}

// The "Main" scene takes the map size the run setup chose; without a run context it is the default.
void BuildMainScene(Engine::Scene& scene) {
    GameSceneSettings settings;
    if (const GameRunContext* context = GameRunContext::Instance(scene.GetHost())) {
        settings.gridWidth = context->Config().mapSize.x;
        settings.gridHeight = context->Config().mapSize.y;
    }
    BuildGameScene(scene, settings);
}

GameScene BuildGameScene(Engine::Scene& scene, const GameSceneSettings& settings) {
    GameScene game;
    FrameSchedule frame(scene);
    frame.Place(FramePhase::Input, [&] {
        game.camera = &scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
        game.gameTime = &scene.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();
    });
    frame.Place(FramePhase::Construction, [&] {
        game.jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
        AddConstruction(scene, settings, game);
        OpenCameraOnTheStart(settings, game);
        AddResources(scene, game);
    });
    frame.Place(FramePhase::Utilities, [&] { AddUtilities(scene, game); });
    frame.Place(FramePhase::CrewAndDay, [&] {
        AddCrew(scene, settings, game);
        AddDayClock(scene, game);
    });
    frame.Place(FramePhase::RunStart, [&] { AddBootstrap(scene, settings, game); });
    frame.Place(FramePhase::Rooms, [&] { AddShipSim(scene, game); });
    frame.Place(FramePhase::MissionsAndLaunch, [&] { AddMissions(scene, game); });
    frame.Place(FramePhase::LifeSupport, [&] {
        AddLifeSupport(scene, game);
        AddCrewLostEnd(game);
    });
    frame.Place(FramePhase::Hazards, [&] { AddHazards(scene, game); });
    frame.Place(FramePhase::ZonesAndCargo, [&] {
        AddZones(scene, game);
        AddCargoPlanner(scene, game);
    });
    frame.Place(FramePhase::Screen, [&] {
        AddGameScreen(scene, game);
        game.screen.objectives->startFloor = {settings.startFloorCorner, settings.startFloorWidth,
                                              settings.startFloorHeight};
    });
    frame.Place(FramePhase::Alerts, [&] {
        AddAlerts(scene, game);
        AddHistory(game);
    });

    ConnectLateCollaborators(game);
    ListDailySystems(game);
    ConnectAlertSinks(game);
    AddRunState(scene, game);
    AddSave(game);
    AddCommands(game);
    frame.Place(FramePhase::Menu, [&] { AddInGameMenu(scene, game); });
    return game;
}

}  // namespace Tolvaran::Scenes
