#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnFloatLabel.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerSeams.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceDefSO.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"
#include "Grid/GridFixture.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Agents::WorkerTesting {

using Core::ResourceType;
using Core::Resources::ResourceDefSO;
using Core::Resources::ResourceStack;
using Engine::CellCoord;
using Jobs::JobTask;
using Jobs::JobTaskPtr;
using Jobs::TaskType;

// Oxygen per tile by room id; rooms not listed read `otherRooms`.
class RoomOxygenTable : public IRoomOxygen {
public:
    // Looked up with find, so asking about an unlisted room neither adds an entry nor reads as 0.
    // This includes id -1.
    std::map<int, float> perRoom;
    float otherRooms = 1.0f;
    void Initialise(Grid::GridData*, Grid::RoomMap*) override {}
    // Independent of perRoom: listing thin rooms does not lower this average.
    float AverageOxygenPerTile() const override { return otherRooms; }
    float OxygenPerTileForRoom(int roomId) const override {
        auto it = perRoom.find(roomId);
        return it == perRoom.end() ? otherRooms : it->second;
    }
};

// Painted zones as plain cell lists.
class ZoneLists : public WorkerZones {
public:
    std::vector<CellCoord> cargo;
    std::vector<CellCoord> dorm;
    std::vector<CellCoord> forbidden;  // no crew may enter these
    // The crew id is ignored, so a forbidden cell is closed to everyone, and an empty list allows
    // every cell.
    bool IsCellAllowedForCrew(CellCoord cell, int) const override {
        return std::find(forbidden.begin(), forbidden.end(), cell) == forbidden.end();
    }
    bool IsCargoCell(CellCoord cell) const override {
        return std::find(cargo.begin(), cargo.end(), cell) != cargo.end();
    }
    std::vector<CellCoord> CargoCells() const override { return cargo; }
    std::vector<CellCoord> DormitoryCells() const override { return dorm; }
};

// The id doubles as the display name. The limit is the most units one stack may hold.
inline std::shared_ptr<const ResourceDefSO> MakeDef(const char* id, ResourceType type, int limit = 50) {
    auto def = std::make_shared<ResourceDefSO>();
    def->id = id;
    def->displayName = id;
    def->resourceType = type;
    def->stackLimit = limit;
    return def;
}

// A game scene cut down to what workers need: construction (owning the grid), the job board and
// the resource world. Pawns with their workers are added after loading. Frames are 0.05 s.
class WorkerScene {
public:
    static constexpr float kDt = 0.05f;

    // Every map cell is painted; floor cells get room 0 so the air test has a room to read.
    explicit WorkerScene(std::vector<std::string> map, bool loadCatalogue = false, std::uint64_t seed = 1)
        : host(Settings(seed)) {
        // The sink is attached before the scene loads, so messages logged during loading are
        // captured as well. Loading happens in the constructor body, when all members declared
        // below, such as the resource definitions used by Build, already exist.
        host.log.AddSink(log);
        // The callback keeps a pointer to this object, so a WorkerScene has to stay where it was
        // constructed.
        host.scenes.Register("T", [this, map, loadCatalogue](Engine::Scene& scene) { Build(scene, map, loadCatalogue); });
        host.scenes.LoadScene("T");
    }

    // Static because it runs while host, the first member, is still being initialised.
    static Engine::HostSettings Settings(std::uint64_t seed) {
        Engine::HostSettings s;
        s.seed = seed;
        s.consoleLog = false;
        return s;
    }

    Engine::Scene& Scene() { return *host.scenes.ActiveScene(); }
    Grid::GridData& Grid() { return *build->Grid(); }
    // Narrowed to float to match the crew's own timers, such as BreakUntil, which tests compare
    // with it.
    float Now() const { return static_cast<float>(host.time.time); }

    // A crew member with a pawn standing on `cell`; the worker is initialised like the roster does.
    PawnWorker& AddWorker(CellCoord cell, const std::string& name = "Ada") {
        auto member = std::make_unique<CrewMember>();
        member->Name = name;
        CrewMember* m = member.get();
        // The vector owns the member through a unique_ptr, so the raw pointer given to the worker
        // stays valid when more crew are added and the vector grows.
        crew.push_back(std::move(member));
        Engine::SceneObject& object = Scene().CreateObject("Pawn " + name);
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.picture = "pawn";
        auto& pawn = object.AddComponent<PawnAgent>();
        pawn.suitSprite = "pawn_suit";
        // Wandering is off so that the pawn stays on its cell and distances in tests remain
        // predictable. A test that wants idle movement turns it on afterwards.
        pawn.AllowWander = false;
        auto& worker = object.AddComponent<PawnWorker>();
        // The pawn is placed on the grid before the worker receives it through the context.
        pawn.Initialise(layout, floor, build->Grid(), cell);
        WorkerContext context;
        context.pawn = &pawn;
        context.crew = m;
        context.jobs = jobs;
        context.build = build;
        context.zones = &zones;
        context.fireSim = fire;
        context.mission = mission;
        context.resourceWorld = world;
        // A null oxygen source means that the worker treats all air as breathable. Setting
        // withOxygen later has no effect on workers already added.
        context.oxygenSim = withOxygen ? &oxygen : nullptr;
        worker.Initialise(context);
        return worker;
    }

    ResourceStack* Spawn(const std::shared_ptr<const ResourceDefSO>& def, int amount, CellCoord cell) {
        int accepted = 0;
        // Null when the world refuses the spawn, so chaining a call onto the result is only for
        // cells that are sure to accept it.
        if (!world->TrySpawn(def, amount, cell, accepted)) return nullptr;
        return StackAt(cell);
    }

    ResourceStack* StackAt(CellCoord cell) const {
        ResourceStack* stack = nullptr;
        // A stack can still be found after it was destroyed, so that case is reported as no stack
        // too.
        if (!world->TryGetStack(cell, stack) || !stack || stack->IsDestroyed()) return nullptr;
        return stack;
    }

    // The caller shares the task with the board and can go on reading its state after the board
    // has removed it.
    JobTaskPtr Post(TaskType type, CellCoord cell, std::vector<CellCoord> workCells, int priority, float work) {
        auto cells = std::make_shared<Jobs::WorkCellList>(std::move(workCells));
        auto task = std::make_shared<JobTask>(type, cell, cells, priority, work);
        jobs->AddTask(task);
        return task;
    }

    void Step() { host.Step(kDt); }
    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that falls just short of a whole
        // number in float does not lose one: 1 s gives 20 frames.
        int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) Step();
    }
    template <typename Pred>
    bool RunUntil(float maxSeconds, Pred done) {
        int frames = static_cast<int>(maxSeconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Tested before each step, so a condition that already holds costs no frame. The check
            // after the loop covers the last step: 20 s means up to 400 steps and 401 checks.
            if (done()) return true;
            Step();
        }
        return done();
    }

    void SetRoom(CellCoord cell, int roomId) {
        Grid::CellData cd = Grid().GetCell(cell);
        cd.RoomId = roomId;
        Grid().OverwriteCellData(cell, cd);
    }

    Engine::Host host;
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    Engine::GridLayout* layout = nullptr;
    Engine::TileLayer* floor = nullptr;
    RoomOxygenTable oxygen;
    bool withOxygen = false;  // set before AddWorker: workers then read room air from `oxygen`
    ZoneLists zones;
    WorkerFireControl* fire = nullptr;         // set before AddWorker
    WorkerMissionLauncher* mission = nullptr;  // set before AddWorker
    std::vector<std::unique_ptr<CrewMember>> crew;

    std::shared_ptr<const ResourceDefSO> alloys = MakeDef("Alloys", ResourceType::Alloys, 100);
    std::shared_ptr<const ResourceDefSO> electronics = MakeDef("Electronics", ResourceType::Electronics);
    std::shared_ptr<const ResourceDefSO> food = MakeDef("RawFood", ResourceType::RawFood);

private:
    void Build(Engine::Scene& scene, const std::vector<std::string>& map, bool loadCatalogue) {
        auto& layoutObject = scene.CreateObject("Grid");
        layout = &layoutObject.AddComponent<Engine::GridLayout>();
        floor = &scene.CreateObject("Floor", &layoutObject).AddComponent<Engine::TileLayer>();
        floor->layout = layout;
        jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
        build = &scene.CreateObject("Build").AddComponent<Construction::BuildController>();
        int width = 0;
        // The longest row sets the width, so rows may differ in length.
        for (const auto& row : map) width = std::max(width, static_cast<int>(row.size()));
        build->gridSize = {width, static_cast<int>(map.size())};
        build->Tiles().floorLayer = floor;
        build->jobManager = jobs;
        build->autoLoadBuildItems = loadCatalogue;
        // Size, floor layer and job manager are handed over before this call, and the grid is
        // painted after it.
        build->InitialiseGrids();
        Grid::Testing::PaintGrid(*build->Grid(), map, {0, 0, 0});
        for (CellCoord c : build->Grid()->AllCellsInBounds()) {
            Grid::CellData cd = build->Grid()->GetCell(c);
            // Other cells, walls included, get no room here. A test that later turns a wall into
            // floor has to call SetRoom for it.
            if (cd.Type == Grid::CellType::Floor || cd.Type == Grid::CellType::Scaffold) {
                cd.RoomId = 0;
                build->Grid()->OverwriteCellData(c, cd);
            }
        }
        world = &scene.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
        world->gridLayout = layout;
        world->refTileLayer = floor;
        world->grid = build->Grid();
        world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
        // The same definition objects that tests pass to Spawn.
        world->defs = {alloys, electronics, food};
        build->resourceWorld = world;
    }
};

}  // namespace Tolvaran::Agents::WorkerTesting
