#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStackTemplate.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Jobs/JobManager.h"

using namespace Tolvaran;
using Engine::CellCoord;

namespace {

constexpr int kSide = 120;
constexpr int kBlueprints = 1000;
constexpr int kCrew = 5;

struct PendingSave : IPendingSaveLoader {
    bool HasPendingSave() const override { return true; }
    bool ApplyPendingSave(std::string&) override { return true; }
};

// Construction, the job board, alloy stacks and a crew roster on a `side` x `side` floor grid:
// the systems both benchmark ships below are made of.
struct BenchSystems {
    PendingSave pendingSave;
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    Agents::CrewManager* crew = nullptr;

    void Add(Engine::Scene& scene, int side) {
        auto& gridObject = scene.CreateObject("Grid");
        auto& layout = gridObject.AddComponent<Engine::GridLayout>();
        auto& floor = scene.CreateObject("Floor", &gridObject).AddComponent<Engine::TileLayer>();
        auto& blueprints = scene.CreateObject("Blueprints", &gridObject).AddComponent<Engine::TileLayer>();
        jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
        build = &scene.CreateObject("Build").AddComponent<Construction::BuildController>();
        build->gridSize = {side, side};
        build->Tiles().floorLayer = &floor;
        build->Tiles().wallLayer = &floor;
        build->Tiles().blueprintLayer = &blueprints;
        build->tileSetId = "basic";
        build->jobManager = jobs;
        build->InitialiseGrids();

        world = &scene.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
        world->gridLayout = &layout;
        world->grid = build->Grid();
        world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
        auto alloys = std::make_shared<Core::Resources::ResourceDefSO>();
        alloys->id = "alloys";
        world->defs = {alloys};
        build->resourceWorld = world;

        crew = &scene.CreateObject("Crew").AddComponent<Agents::CrewManager>();
        crew->startingCrew = kCrew;
        crew->gridLayout = &layout;
        crew->grid = build->Grid();
        crew->saveLoader = &pendingSave;
        build->crewManager = crew;
    }
};

// A 120 x 120 ship floored wall to wall, 1,000 wall blueprints on a grid pattern, alloy stacks
// for all of them and five crew members standing in the middle. With `sealedCrew` the crew
// stand in a walled room, so that every blueprint is searched for and found unreachable.
struct BuildBenchScene : BenchSystems {
    explicit BuildBenchScene(bool sealedCrew) : host(Settings()) {
        host.scenes.Register("B", [this](Engine::Scene& scene) {
            Add(scene, kSide);
        });
        host.scenes.LoadScene("B");
        Lay(sealedCrew);
    }

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }

    void Lay(bool sealedCrew) {
        Grid::GridData& grid = *build->Grid();
        Grid::CellData floorCell;
        floorCell.Type = Grid::CellType::Floor;
        floorCell.RoomId = -1;
        for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, floorCell);
        const CellCoord centre{kSide / 2, kSide / 2, 0};
        if (sealedCrew) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (dx == -2 || dx == 2 || dy == -2 || dy == 2)
                        grid.SetCell({centre.x + dx, centre.y + dy, 0}, Grid::CellType::Wall);
        }
        crew->SpawnPawns();
        for (const auto& entry : crew->CrewRuntime()) {
            entry.Pawn->AllowWander = false;
            entry.Pawn->TeleportTo(centre);
        }

        // Stacks along the bottom row, blueprints on every third cell of the rows above.
        int accepted = 0;
        for (int x = 0; x < 50; ++x) world->TrySpawn(world->GetDef(Core::ResourceType::Alloys), 50, {x * 2, 0, 0}, accepted);
        // Marked as a loaded save marks them, then validated once, which posts every haul.
        int placed = 0;
        for (int y = 4; y < kSide - 2 && placed < kBlueprints; y += 3)
            for (int x = 2; x < kSide - 2 && placed < kBlueprints; x += 3) {
                if (std::abs(x - centre.x) <= 3 && std::abs(y - centre.y) <= 3) continue;
                Grid::CellData cd = grid.GetCell({x, y, 0});
                cd.HasBlueprint = true;
                cd.BlueprintType = Jobs::TaskType::BuildWall;
                cd.BlueprintPriority = 2;
                cd.BlueprintItemId = "wall";
                grid.OverwriteCellData({x, y, 0}, cd);
                build->RecreateSupplyForLoadedBlueprint({x, y, 0}, cd);
                ++placed;
            }
        build->NotifyGridChanged();
    }

    Engine::Host host;
};

// The steady state after a grid change: every blueprint reachable, its haul already posted.
void BM_ValidateBlueprintJobs_Reachable(benchmark::State& state) {
    BuildBenchScene scene(false);
    for (auto _ : state) scene.build->ValidateBlueprintJobs();
    state.counters["tasks"] = static_cast<double>(scene.jobs->Tasks().size());
}
BENCHMARK(BM_ValidateBlueprintJobs_Reachable)->Unit(benchmark::kMillisecond);

// Every blueprint tried by all five crew members at all its work cells, and refused.
void BM_ValidateBlueprintJobs_CrewSealedIn(benchmark::State& state) {
    BuildBenchScene scene(true);
    for (auto _ : state) scene.build->ValidateBlueprintJobs();
    state.counters["tasks"] = static_cast<double>(scene.jobs->Tasks().size());
}
BENCHMARK(BM_ValidateBlueprintJobs_CrewSealedIn)->Unit(benchmark::kMillisecond);

// An 80 x 80 ship floored wall to wall, as the largest grid the game offers, with the starting
// alloys in twelve stacks along the bottom row and five crew members in the middle.
struct WallRectangleScene : BenchSystems {
    static constexpr int kGrid = 80;

    WallRectangleScene() : host(BuildBenchScene::Settings()) {
        host.scenes.Register("W", [this](Engine::Scene& scene) {
            Add(scene, kGrid);
        });
        host.scenes.LoadScene("W");
        Grid::GridData& grid = *build->Grid();
        for (CellCoord c : grid.AllCellsInBounds()) grid.SetCell(c, Grid::CellType::Floor);
        crew->SpawnPawns();
        for (const auto& entry : crew->CrewRuntime()) {
            entry.Pawn->AllowWander = false;
            entry.Pawn->TeleportTo({kGrid / 2, kGrid / 2, 0});
        }
        int accepted = 0;
        for (int x = 0; x < 12; ++x) world->TrySpawn(world->GetDef(Core::ResourceType::Alloys), 50, {x * 2, 0, 0}, accepted);
        wall = build->Catalogue().FindBuildItemById("wall");
    }

    Engine::Host host;
    const Construction::BuildItemSO* wall = nullptr;
};

// One scripted action over the whole grid: 6,400 wall placements in one stroke, each announced,
// the blueprints revalidated once at its end. Goal: under 50 ms.
void BM_PlaceWallRectangle80x80(benchmark::State& state) {
    std::size_t tasks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<WallRectangleScene>();
        state.ResumeTiming();
        {
            Construction::BuildStroke stroke(*scene->build);
            for (int y = 0; y < WallRectangleScene::kGrid; ++y)
                for (int x = 0; x < WallRectangleScene::kGrid; ++x) scene->build->PlaceItemAt(*scene->wall, {x, y, 0}, Construction::Rot4::R0);
        }
        state.PauseTiming();
        tasks = scene->jobs->Tasks().size();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["tasks"] = static_cast<double>(tasks);
}
BENCHMARK(BM_PlaceWallRectangle80x80)->Unit(benchmark::kMillisecond);

}  // namespace
