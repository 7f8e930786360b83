// Whole-run benchmarks: the starter ship over a whole run, and one frame of a big ship.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Agents/CrewManager.h"
#include "Build/BuildController.h"
#include "Jobs/JobManager.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Headless/HeadlessRunner.h"
#include "Scenes/Scenes.h"
#include "Sim/GameTimeController.h"

using namespace Tolvaran;

namespace {

Engine::HostSettings QuietHost(std::uint64_t seed) {
    Engine::HostSettings s;
    s.seed = seed;
    s.consoleLog = false;
    s.dataDir = "/tmp/skyvane-bench";
    return s;
}

// The starter scenario over 300 game days, as `skyvane --scenario starter.json --days 300` runs it.
void BM_StarterRun300Days(benchmark::State& state) {
    double gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        Engine::Host host(QuietHost(1));
        Scenes::RegisterAllScenes(host.scenes);
        Headless::HeadlessRunOptions options;
        options.scenarioPath = Engine::DefaultAssetDir() + "/Scenarios/starter.json";
        options.daysOverride = 300;
        options.out = nullptr;
        auto start = std::chrono::steady_clock::now();
        int status = Headless::RunScenario(host, options);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += host.time.time;
        if (status != 0) state.SkipWithError("the starter scenario did not run");
    }
    state.counters["gameSecondsPerWallSecond"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_StarterRun300Days)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 120 x 120 ship of floor with 50 crew and 1,000 wall blueprints: one frame of the whole game
// scene (workers, board, construction, day clock, interface refreshes) at 1x speed.
void BM_ScaledShipFrame(benchmark::State& state) {
    Engine::Host host(QuietHost(7));
    host.scenes.Register("Scaled", [](Engine::Scene& scene) {
        Scenes::GameSceneSettings settings;
        settings.gridWidth = 120;
        settings.gridHeight = 120;
        settings.defaultCrewSize = 50;
        Scenes::BuildGameScene(scene, settings);
    });
    host.scenes.LoadScene("Scaled");
    Engine::Scene& scene = *host.scenes.ActiveScene();
    auto* build = scene.FindComponent<Build::BuildController>();
    for (Engine::CellCoord c : build->Grid()->AllCellsInBounds()) build->Grid()->SetCell(c, Grid::CellType::Floor);
    for (int i = 0; i < 30; ++i) host.Step(1.0f / 60.0f);  // starting floor, stacks and pawns
    build->SetActiveBuildItem(build->Catalogue().FindBuildItemById("wall"));
    int placed = 0;
    for (int y = 10; y < 120 && placed < 1000; y += 3)
        for (int x = 10; x < 120 && placed < 1000; x += 3)
            if (build->TryDesignateAtMouseWithActiveItem({x, y, 0})) ++placed;
    build->NotifyGridChanged();
    for (int i = 0; i < 120; ++i) host.Step(1.0f / 60.0f);  // the first claims and hauls
    for (auto _ : state) host.Step(1.0f / 60.0f);
    state.counters["blueprints"] = placed;
    if (auto* jobs = scene.FindComponent<Jobs::JobManager>()) state.counters["tasks"] = static_cast<double>(jobs->Tasks().size());
    if (auto* crew = scene.FindComponent<Agents::CrewManager>()) state.counters["crew"] = crew->AliveCount();
}
// A fixed count keeps the measured frames within the first game day, while the crew is at work.
BENCHMARK(BM_ScaledShipFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

}  // namespace
