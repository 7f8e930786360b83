/*
 * Times one fire tick on a ship where many cells burn at once. The scene's constructor builds
 * grid, job board and fire system, lays the floor, lights the fires and runs one untimed tick. The
 * benchmark then calls the tick repeatedly on that same scene, so the burning set has to stay
 * constant for the iterations to be comparable.
 */
#include <benchmark/benchmark.h>

#include "Construction/BuildController.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Sim/Hazards/FireSystem.h"

using namespace Tolvaran;
using Engine::CellCoord;

namespace {

constexpr int kSide = 120;
constexpr int kBurning = 200;

// A 120 x 120 ship floored wall to wall with 200 burning cells scattered over it, each with its
// extinguishing task on the board, and the fire overlay layer.
struct FireBenchScene {
    FireBenchScene() : host(Settings()) {
        host.scenes.Register("B", [this](Engine::Scene& scene) {
            auto& gridObject = scene.CreateObject("Grid");
            gridObject.AddComponent<Engine::GridLayout>();
            auto& floor = scene.CreateObject("Floor", &gridObject).AddComponent<Engine::TileLayer>();
            auto& overlay = scene.CreateObject("FireOverlay", &gridObject).AddComponent<Engine::TileLayer>();
            jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            build = &scene.CreateObject("Build").AddComponent<Construction::BuildController>();
            build->gridSize = {kSide, kSide};
            build->Tiles().floorLayer = &floor;
            build->tileSetId = "basic";
            build->jobManager = jobs;
            build->InitialiseGrids();
            fire = &scene.CreateObject("Fire").AddComponent<Sim::Hazards::FireSystem>();
            fire->build = build;
            fire->jobs = jobs;
            fire->overlayTileLayer = &overlay;
        });
        // Runs the lambda above, which fills the three pointers; they are used from the next line
        // on.
        host.scenes.LoadScene("B");
        build->PlaceInitialFloorRect({0, 0, 0}, kSide, kSide);
        fire->currentDay = 300;
        fire->strengthLossPerTick = 0.0f;  // the same 200 fires tick after tick
        // 37 shares no factor with 120, so x repeats only after 120 steps. The i / 7 term then
        // shifts y: i = 0 gives (0, 0) and i = 120 gives (0, 17). Without it the last 80 picks
        // would fall on cells already chosen.
        for (int i = 0; i < kBurning; ++i) fire->TryIgnite({(i * 37) % kSide, (i * 53 + i / 7) % kSide, 0});
        fire->TickFire();  // posts the tasks
    }
    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 3;
        s.consoleLog = false;
        return s;
    }

    Engine::Host host;
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Sim::Hazards::FireSystem* fire = nullptr;
};

void BM_FireTick200BurningOn120Ship(benchmark::State& state) {
    FireBenchScene scene;
    // An error set before the loop makes the library skip all iterations, so no time is reported
    // for a smaller fire.
    if (scene.fire->BurningCount() < kBurning) state.SkipWithError("fewer fires than asked for");
    for (auto _ : state) {
        scene.fire->TickFire();
        benchmark::DoNotOptimize(scene.fire->BurningCount());
    }
    state.counters["burning"] = scene.fire->BurningCount();
}
BENCHMARK(BM_FireTick200BurningOn120Ship)->Unit(benchmark::kMicrosecond);

}  // namespace
