/*
 * Builds a small game scene in memory for tests of the construction controller and gives them
 * short helpers to set it up and look inside it. A test first sets the options it needs
 * (`configure`, `withCrew`, `crewCount`), then calls Load(), which creates the scene, wires the
 * controller to its layers, job board, bank and resource world, and fills the raw pointers the
 * helpers use. After that the test writes grid cells, stacks and pawns directly, gives orders
 * through the controller, and reads back tasks, tiles, log lines and `gridChanges`. The helpers
 * dereference those pointers without a check, so Load() has to come first.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Construction/BuildController.h"
#include "Construction/TileSetSO.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridFixture.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction::Testing {

using Core::ResourceType;
using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::ObjectType;
using Jobs::TaskType;

// A save that is always pending, so the crew roster leaves pawn placement to the test.
struct AlwaysPendingSave : IPendingSaveLoader {
    bool HasPendingSave() const override { return true; }
    // Reports success without touching the string, so nothing is restored into the scene.
    bool ApplyPendingSave(std::string&) override { return true; }
};

// Power networks the test controls: a fixed budget per call, with every draw recorded.
struct FakePowerSystem : IBuildPowerSystem {
    float available = 0.0f;  // what any draw may take
    // Shared by all cells: fuel accepted for one cell leaves less room for the next.
    int fuelRoom = 0;        // fuel units the device at any cell still takes
    std::vector<float> draws;

    bool TryConsumePowerNear(CellCoord, float amount, int) override {
        // The small tolerance lets a draw of exactly the remaining budget pass after float
        // rounding. CanConsumePowerNear uses the same one, so that the check and the draw agree.
        if (amount > available + 0.0001f) return false;
        available -= amount;
        draws.push_back(amount);
        return true;
    }
    bool CanConsumePowerNear(CellCoord, float amount, int) override { return amount <= available + 0.0001f; }
    bool TryDeliverFuelToDevice(CellCoord, int amount, int& accepted) override {
        // Takes the smaller of the offer and the room left: with room for 3, an offer of 5 is
        // accepted as 3, and the next offer is accepted as 0 and returns false.
        accepted = amount < fuelRoom ? amount : fuelRoom;
        fuelRoom -= accepted;
        return accepted > 0;
    }
};

// A game-scene slice around the construction controller: camera, grid layout, every tile layer,
// job board, resource world and bank, and optionally a crew roster. The grid is 20 x 20 unless a
// test changes it in `configure`. The shipped catalogue is loaded unless `autoLoad` is false.
struct BuildControllerFixture : ::testing::Test {
    static constexpr float kDt = 1.0f / 60.0f;

    // Settings() is static because it runs here, while the fixture's other members are not yet
    // constructed.
    Engine::Host host{Settings()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    TileSetSO tileSet;
    AlwaysPendingSave pendingSave;
    // Runs inside Load(), so it must be set before that call; later assignments have no effect on
    // the scene already built.
    std::function<void(BuildController&)> configure;
    bool withCrew = false;
    int crewCount = 1;

    // Null until Load() has run. The components belong to the scene, so these pointers only
    // observe them.
    BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    Core::ResourceBank* bank = nullptr;
    Agents::CrewManager* crew = nullptr;
    Engine::Camera2D* camera = nullptr;
    Engine::GridLayout* layout = nullptr;
    Engine::TileLayer* scaffold = nullptr;
    Engine::TileLayer* floor = nullptr;
    Engine::TileLayer* walls = nullptr;
    Engine::TileLayer* objects = nullptr;
    Engine::TileLayer* preview = nullptr;
    Engine::TileLayer* blueprints = nullptr;
    Engine::TileLayer* water = nullptr;
    Engine::TileLayer* waste = nullptr;
    Engine::TileLayer* power = nullptr;
    // Counts OnGridChanged since the end of Load(); a test may reset it to count from a later
    // point.
    int gridChanges = 0;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }

    BuildControllerFixture() {
        // Attached before a scene exists, so messages logged while the controller is being created
        // are captured too.
        host.log.AddSink(log);
        tileSet.id = "test";
        tileSet.ScaffoldTile = "scaffold";
        tileSet.FloorTile = "floor";
        tileSet.WallTile = "wall/plain";
        tileSet.DoorTile = "door/h/closed";
        tileSet.HydroTile = "object/hydroponics_tray";
        tileSet.EngineTile = "object/engine";
        tileSet.CommandTile = "object/command_core";
        tileSet.BlueprintTile = "ghost";
    }

    static std::vector<std::shared_ptr<const Core::Resources::ResourceDefSO>> MaterialDefs() {
        std::vector<std::shared_ptr<const Core::Resources::ResourceDefSO>> defs;
        // A test can spawn stacks of these four types only, because Stack() looks the definition
        // up in the world by type.
        for (ResourceType t : {ResourceType::Alloys, ResourceType::Electronics, ResourceType::Substrate, ResourceType::Fuel}) {
            auto def = std::make_shared<Core::Resources::ResourceDefSO>();
            def->id = Core::ResourceTypeName(t);
            def->resourceType = t;
            defs.push_back(def);
        }
        return defs;
    }

    Engine::TileLayer* Layer(Engine::Scene& scene, Engine::SceneObject& parent, const std::string& name) {
        auto& layer = scene.CreateObject(name, &parent).AddComponent<Engine::TileLayer>();
        // Copies the current value of the `layout` member, so the grid layout has to be created
        // before the first layer.
        layer.layout = layout;
        return &layer;
    }

    void Load() {
        host.scenes.Register("T", [this](Engine::Scene& scene) {
            auto& cameraObject = scene.CreateObject("Camera");
            camera = &cameraObject.AddComponent<Engine::Camera2D>();
            // The middle of the default 20 x 20 grid.
            cameraObject.position = {10.0f, 10.0f};
            auto& gridObject = scene.CreateObject("Grid");
            layout = &gridObject.AddComponent<Engine::GridLayout>();
            scaffold = Layer(scene, gridObject, "Scaffold");
            floor = Layer(scene, gridObject, "Floor");
            walls = Layer(scene, gridObject, "Walls");
            water = Layer(scene, gridObject, "Water");
            waste = Layer(scene, gridObject, "Waste");
            power = Layer(scene, gridObject, "Power");
            objects = Layer(scene, gridObject, "Objects");
            blueprints = Layer(scene, gridObject, "Blueprints");
            preview = Layer(scene, gridObject, "Preview");

            jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            bank = &scene.CreateObject("Bank").AddComponent<Core::ResourceBank>();

            build = &scene.CreateObject("Build").AddComponent<BuildController>();
            // Set ahead of `configure`, which can therefore replace it.
            build->gridSize = {20, 20};
            build->Tiles().scaffoldLayer = scaffold;
            build->Tiles().floorLayer = floor;
            build->Tiles().wallLayer = walls;
            build->Tiles().objectLayer = objects;
            build->Tiles().blueprintLayer = blueprints;
            build->Tiles().waterPipeLayer = water;
            build->Tiles().wastePipeLayer = waste;
            build->Tiles().powerWireLayer = power;
            build->tileSet = &tileSet;
            build->blueprintTile = "ghost";
            build->jobManager = jobs;
            build->resourceBank = bank;
            // Comes after the wiring, so a test can replace or clear any of it, and before
            // InitialiseGrids(), so a changed size takes effect. The resource world and the crew
            // do not exist yet at this point.
            if (configure) configure(*build);
            build->InitialiseGrids();

            world = &scene.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
            world->gridLayout = layout;
            world->refTileLayer = floor;
            // Grid() is read after InitialiseGrids(), so that the world and the controller work on
            // the same cells. The crew roster below depends on the same order.
            world->grid = build->Grid();
            world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
            world->defs = MaterialDefs();
            build->resourceWorld = world;

            if (withCrew) {
                crew = &scene.CreateObject("Crew").AddComponent<Agents::CrewManager>();
                crew->startingCrew = crewCount;
                crew->gridLayout = layout;
                crew->floorTileLayer = floor;
                crew->grid = build->Grid();
                // Must be set before SpawnPawns() is called, since the fake save is what leaves
                // the pawns' cells to PlaceCrew().
                crew->saveLoader = &pendingSave;
                build->crewManager = crew;
            }
        });
        host.scenes.LoadScene("T");
        // Subscribed after loading, so changes announced while the scene is built are not counted.
        build->OnGridChanged.Subscribe([this] { ++gridChanges; });
    }

    // --- grid set-up ---
    Grid::GridData& G() { return *build->Grid(); }
    // Paints an ASCII map (top row first, see GridFixture.h) with its lower-left corner at `origin`.
    void Paint(const std::vector<std::string>& rows, CellCoord origin = {0, 0, 0}) {
        Grid::Testing::PaintGrid(G(), rows, origin);
    }
    // Fills x0..x0+w-1 and y0..y0+h-1, so FloorRect(0, 0, 4, 1) gives the cells x 0..3 of row 0.
    // It writes grid data only: no tiles are painted, and NotifyGridChanged() is left to the test.
    void FloorRect(int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) G().OverwriteCellData({x, y, 0}, Grid::Testing::CellFromChar('.'));
    }

    // --- catalogue ---
    const BuildItemSO* Item(const std::string& id) const {
        const BuildItemSO* item = build->FindBuildItemById(id);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // Callers may therefore get null back, which Designate() below turns into false.
        EXPECT_NE(item, nullptr) << "no catalogue item " << id;
        return item;
    }
    const BuildItemSO* AddItem(BuildItemSO item) {
        // The id is copied first because the item is moved from on the next line. The lookup then
        // returns the catalogue's own item, not the caller's argument.
        const std::string id = item.id;
        build->Catalogue().AddItem(std::move(item));
        return build->FindBuildItemById(id);
    }
    bool Designate(const std::string& id, CellCoord cell, Rot4 rot = Rot4::R0) {
        const BuildItemSO* item = Item(id);
        return item && build->Designate(*item, cell, rot);
    }

    // --- resources ---
    Core::Resources::ResourceStack* Stack(ResourceType type, int amount, CellCoord cell) {
        // The accepted amount is not checked here, so a test that relies on the whole amount
        // should look at the stack or the world's total. The result stays null if no stack is
        // found on the cell.
        int accepted = 0;
        EXPECT_TRUE(world->TrySpawn(world->GetDef(type), amount, cell, accepted));
        Core::Resources::ResourceStack* stack = nullptr;
        world->TryGetStack(cell, stack);
        return stack;
    }

    // --- tasks ---
    std::vector<Jobs::JobTaskPtr> Tasks(TaskType type) const {
        // Keeps the board's order, which tests rely on when they index the result. The shared
        // pointers keep a task readable after it has been removed from the board.
        std::vector<Jobs::JobTaskPtr> found;
        for (const auto& t : jobs->Tasks())
            if (t->Type == type) found.push_back(t);
        return found;
    }
    std::vector<Jobs::JobTaskPtr> TasksAt(CellCoord cell) const {
        // Matches the cell a task is for. A haul for a blueprint carries the blueprint's cell
        // here, not its pickup or drop cell.
        std::vector<Jobs::JobTaskPtr> found;
        for (const auto& t : jobs->Tasks())
            if (t->Cell == cell) found.push_back(t);
        return found;
    }

    // --- crew ---
    // Places the roster's pawns (one per crew member) on the given cells and keeps them there.
    void PlaceCrew(const std::vector<CellCoord>& cells) {
        // Needs `withCrew` set before Load(), otherwise `crew` is null.
        crew->SpawnPawns();
        // Stops at the shorter of the two lists: spare cells are ignored, and spare pawns stay
        // where they were spawned.
        for (std::size_t i = 0; i < cells.size() && i < crew->CrewRuntime().size(); ++i) {
            Agents::PawnAgent* pawn = crew->CrewRuntime()[i].Pawn;
            // Without this an idle pawn could leave its cell during later frames and change what
            // the crew can reach.
            pawn->AllowWander = false;
            pawn->TeleportTo(cells[i]);
        }
    }

    // --- pointer ---
    Engine::Vec2 ScreenOf(CellCoord cell) const { return camera->WorldToScreen(layout->CellCenterWorld(cell)); }
    void Frame() { host.Step(kDt); }

    // --- tiles ---
    static std::string Picture(const Engine::TileLayer* layer, CellCoord cell) {
        const Engine::Tile* t = layer->GetTile(cell);
        // An empty string stands for "no tile", so a test can compare pictures without a null
        // check.
        return t ? t->picture : std::string();
    }
    static int Rotation(const Engine::TileLayer* layer, CellCoord cell) {
        const Engine::Tile* t = layer->GetTile(cell);
        // -1 marks a missing tile, since 0 is a valid rotation.
        return t ? t->rotationDegrees : -1;
    }
};

}  // namespace Tolvaran::Construction::Testing
