#include <string>

#include "Agents/CrewManager.h"
#include "Build/BuildController.h"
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
#include "Scenes/GameSceneCrew.h"
#include "Scenes/GameSceneMissions.h"
#include "Scenes/Scenes.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Bootstrapper.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"
#include "UI/GameScreen.h"

namespace Tolvaran::Scenes {

namespace {

Engine::TileLayer& AddTileLayer(Engine::Scene& scene, Engine::SceneObject& grid, const std::string& name, int order) {
    auto& layer = scene.CreateObject(name, &grid).AddComponent<Engine::TileLayer>();
    layer.layout = grid.GetComponent<Engine::GridLayout>();
    layer.sortingOrder = order;
    return layer;
}

// The ship's tile layers, the construction controller that owns the grid, and the resources:
// bank, stack registry and the spawner of the starting stacks.
Build::BuildController& BuildConstruction(Engine::Scene& scene, const GameSceneSettings& settings,
                                          Jobs::JobManager& jobs,
                                          Core::Resources::StartingResourcesSpawner*& spawner) {
    auto& gridObject = scene.CreateObject("Grid");
    auto& layout = gridObject.AddComponent<Engine::GridLayout>();
    // Draw order, bottom to top: floor, scaffold, walls, utilities, objects, blueprints, preview.
    auto& floor = AddTileLayer(scene, gridObject, "Floor", 0);
    auto& scaffold = AddTileLayer(scene, gridObject, "Scaffold", 5);
    auto& walls = AddTileLayer(scene, gridObject, "Walls", 10);
    auto& water = AddTileLayer(scene, gridObject, "WaterPipes", 20);
    auto& waste = AddTileLayer(scene, gridObject, "WastePipes", 21);
    auto& power = AddTileLayer(scene, gridObject, "PowerWires", 22);
    auto& objects = AddTileLayer(scene, gridObject, "Objects", 30);
    auto& blueprints = AddTileLayer(scene, gridObject, "Blueprints", 40);
    auto& preview = AddTileLayer(scene, gridObject, "Preview", 50);

    auto& bank = scene.CreateObject("ResourceBank").AddComponent<Core::ResourceBank>();

    auto& build = scene.CreateObject("BuildController").AddComponent<Build::BuildController>();
    build.gridLayout = &layout;
    build.floorLayer = &floor;
    build.scaffoldLayer = &scaffold;
    build.wallLayer = &walls;
    build.waterPipeLayer = &water;
    build.wastePipeLayer = &waste;
    build.powerWireLayer = &power;
    build.objectLayer = &objects;
    build.blueprintLayer = &blueprints;
    build.previewLayer = &preview;
    build.tileSetId = "basic";
    build.blueprintTile = "ghost";
    build.buildCostsId = "default";
    build.jobManager = &jobs;
    build.resourceBank = &bank;
    build.gridSize = {settings.gridWidth, settings.gridHeight};
    build.InitialiseGrids();  // the grid exists from here on, so the others can be handed it

    Engine::Host& host = scene.GetHost();
    const auto defs = Core::Resources::LoadResourceDefs(host.assets, host.log);
    auto& world = scene.CreateObject("ResourceWorld").AddComponent<Core::Resources::ResourceWorld>();
    world.gridLayout = &layout;
    world.refTileLayer = &floor;
    world.grid = build.Grid();
    world.stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
    world.defs = defs;
    build.resourceWorld = &world;

    spawner = &scene.CreateObject("StartingResources").AddComponent<Core::Resources::StartingResourcesSpawner>();
    spawner->grid = build.Grid();
    spawner->resourceWorld = &world;
    spawner->alloys = Core::Resources::FindDefOfType(defs, Core::ResourceType::Alloys);
    spawner->electronics = Core::Resources::FindDefOfType(defs, Core::ResourceType::Electronics);
    spawner->substrate = Core::Resources::FindDefOfType(defs, Core::ResourceType::Substrate);
    spawner->fuel = Core::Resources::FindDefOfType(defs, Core::ResourceType::Fuel);
    spawner->food = Core::Resources::FindDefOfType(defs, Core::ResourceType::RawFood);

    return build;
}

}  // namespace

// The "Main" scene takes the map size the run setup chose; without a run context it is the default.
void BuildMainScene(Engine::Scene& scene) {
    GameSceneSettings settings;
    if (const GameRunContext* context = GameRunContext::Instance(scene.GetHost())) {
        settings.gridWidth = context->Config().mapSize.x;
        settings.gridHeight = context->Config().mapSize.y;
    }
    BuildGameScene(scene, settings);
}

// The game scene. Every manager is one scene object, wired to its collaborators here; a
// reference left at nullptr is a system that does not exist yet and is skipped by its user.
void BuildGameScene(Engine::Scene& scene, const GameSceneSettings& settings) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>().SetPosition({3.5f, 3.5f});  // the starting floor

    // Game speed: the global time scale every other part of the scene runs on.
    scene.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();

    // The job board: posters and workers are handed this reference.
    auto& jobs = scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();

    Core::Resources::StartingResourcesSpawner* startingResources = nullptr;
    Build::BuildController& build = BuildConstruction(scene, settings, jobs, startingResources);

    // The crew roster: one pawn and one worker per crew member, placed 0.1 s after the start.
    Agents::CrewManager& crew = AddCrew(scene, build, jobs, *build.resourceWorld, *build.gridLayout, *build.floorLayer);
    if (settings.defaultCrewSize > 0) crew.startingCrew = settings.defaultCrewSize;

    // The day clock. Daily systems, in the order it calls them:
    //   powerSystem, waterSystem, wasteSystem, hydroponicsManager, foodSim, crewManager,
    //   collapseEvents, hullBreachEvent, fireSim, missionManager  (crew and missions exist yet)
    auto& phase1 = scene.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();
    phase1.crewManager = &crew;

    // Scene start: Phase1, then the pending save or a new ship.
    //   saveLoader        the save service's pending load (not yet)
    auto& bootstrap = scene.CreateObject("Bootstrap").AddComponent<Sim::Phase1Bootstrapper>();
    bootstrap.build = &build;
    bootstrap.startingResources = startingResources;

    // Rooms, oxygen and overlays follow the grid, rebuilt after a quiet interval.
    //   oxygenSim          oxygen model (not yet)
    //   overlayController  the game screen's overlays (below)
    auto& shipSim = scene.CreateObject("ShipSim").AddComponent<Sim::ShipSimBootstrap>();
    shipSim.grid = build.Grid();
    shipSim.gridChanged = &build.OnGridChanged;

    // Missions, last on the day clock, and the launch on its forced-launch event.
    GameSceneMissions missions = AddMissionsAndLaunch(scene, build, crew, jobs, phase1, shipSim);

    // The game screen: top strip, time controls, task list, dock, context menu, selection,
    // camera control, overlays and the zones. It hands construction its context menu and
    // selection, the room rebuild its overlays and the crew roster its zones.
    UI::GameScreenSystems screen;
    screen.build = &build;
    screen.jobs = &jobs;
    screen.phase1 = &phase1;
    screen.shipSim = &shipSim;
    screen.crewManager = &crew;
    screen.resourceBank = build.resourceBank;
    screen.resourceWorld = build.resourceWorld;
    screen.missionManager = missions.missions;
    screen.launch = missions.launch;
    UI::BuildGameScreen(scene, screen);
}

}  // namespace Tolvaran::Scenes
