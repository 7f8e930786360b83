// Missions and the launch on a big ship: a day with five missions ending (rewards searched for
// room over the whole grid), a launch score, and the checklist the launch control reads twice
// a second.
#include <benchmark/benchmark.h>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Jobs/JobTask.h"
#include "Scenes/Scenes.h"
#include "Sim/Launch/LaunchChecklist.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Missions/MissionManager.h"

using namespace Tolvaran;

namespace {

// The game scene on a 120 x 120 floored grid with a Command Core and 30 crew.
struct BigShip {
    // Owns the scene and its components; the pointers below only borrow from it and are valid as
    // long as this struct lives.
    Engine::Host host;
    Engine::Scene* scene = nullptr;
    Construction::BuildController* build = nullptr;

    BigShip() : host(Settings()) {
        host.scenes.Register("Big", [](Engine::Scene& s) {
            Scenes::GameSceneSettings settings;
            settings.gridWidth = 120;
            settings.gridHeight = 120;
            settings.defaultCrewSize = 30;
            Scenes::BuildGameScene(s, settings);
        });
        host.scenes.LoadScene("Big");
        // The lambda captures nothing, so the scene and its controller are looked up here, once
        // loading has built them.
        scene = host.scenes.ActiveScene();
        build = scene->FindComponent<Construction::BuildController>();
        for (Engine::CellCoord c : build->Grid()->AllCellsInBounds()) build->Grid()->SetCell(c, Grid::CellType::Floor);
        // A 2 x 2 block, cells (60, 60) to (61, 61), set after the floor pass so that it lies on
        // floored cells.
        for (int y = 60; y <= 61; ++y)
            for (int x = 60; x <= 61; ++x) build->Grid()->SetObject({x, y, 0}, Grid::ObjectType::Command);
        for (int i = 0; i < 30; ++i) host.Step(1.0f / 60.0f);  // stacks and pawns
    }

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 3;
        s.consoleLog = false;
        s.dataDir = "/tmp/skyvane-bench";
        return s;
    }
};

void BM_MissionDayWithFiveCompletions(benchmark::State& state) {
    BigShip ship;
    auto* missions = ship.scene->FindComponent<Sim::Missions::MissionManager>();
    auto* crew = ship.scene->FindComponent<Agents::CrewManager>();
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Launches five one-day missions with the clock stopped, focus values 0 to 4, each led by
        // a different crew member. The tasks go straight to the manager, so no pawn has to work
        // them off the job board first.
        for (int i = 0; i < 5; ++i) {
            Jobs::JobTask task(Jobs::TaskType::LaunchMission, {}, nullptr, 8, 2.0f);
            task.MissionDurationDays = 1;
            task.MissionFocus = static_cast<Sim::MissionFocus>(i);
            missions->LaunchFromTask(task, *crew->Crew()[static_cast<std::size_t>(i)]);
        }
        // Sets the day to 0 before each timed call, which then passes 1 in the first iteration and
        // 20 in the last.
        missions->SetCurrentDay(0);
        state.ResumeTiming();
        missions->OnNewDay(++day % 100);
    }
}
// The count is fixed because all iterations share one ship and its state carries over: 20 rounds
// launch 100 missions in total.
BENCHMARK(BM_MissionDayWithFiveCompletions)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LaunchScore(benchmark::State& state) {
    BigShip ship;
    auto* launch = ship.scene->FindComponent<Sim::Launch::LaunchController>();
    // The summary is otherwise unused; handing it to DoNotOptimize keeps the compiler from
    // dropping the work.
    for (auto _ : state) benchmark::DoNotOptimize(launch->CalculateSummary(false));
}
BENCHMARK(BM_LaunchScore)->Unit(benchmark::kMicrosecond);

void BM_LaunchChecklist(benchmark::State& state) {
    BigShip ship;
    // Evaluate gets only the grid, and the host is not stepped here, so each iteration reads the
    // same cells.
    for (auto _ : state) benchmark::DoNotOptimize(Sim::Launch::LaunchChecklist::Evaluate(*ship.build->Grid()));
}
BENCHMARK(BM_LaunchChecklist)->Unit(benchmark::kMicrosecond);

}  // namespace
