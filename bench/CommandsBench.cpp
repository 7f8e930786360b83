// Scale of player input: a scenario of many single-cell placements scattered over the whole map,
// run for ten days as `skyvane --headless --scenario` does. The cost should follow the work the
// placements make, not their number: compare with one drag over the whole grid, which places
// more blueprints in a single action.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Headless/HeadlessRunner.h"
#include "Scenes/Scenes.h"

using namespace Tolvaran;

namespace {

constexpr const char* kBenchDir = "/tmp/skyvane-bench";
// The default 80 x 80 grid, from [-37, -37] to [42, 42].
constexpr int kGridLow = -37;
constexpr int kGridHigh = 42;
constexpr double kLastActionAt = 170.0;  // game seconds: inside ten days at speed 4

std::string ScenarioHeader(const char* name) {
    return std::string("{\"name\":\"") + name +
           "\",\"seed\":7,\"difficulty\":\"UnstableEarth\",\"crew\":\"default\",\"frameTime\":0.05,"
           "\"speed\":4,\"days\":10,\"actions\":[";
}

// `count` placements of structures and conduits on random cells at random times, in time order.
std::string ScatteredPlacements(int count) {
    static const std::vector<std::string> items{"floor", "wall",        "power_wire",     "supply_pipe",
                                                "scaffold", "floor_cargo", "wall_reinforced"};
    std::mt19937 random(27);
    std::uniform_int_distribution<int> cell(kGridLow, kGridHigh);
    std::uniform_int_distribution<std::size_t> item(0, items.size() - 1);
    std::string text = ScenarioHeader("scattered placements");
    for (int i = 0; i < count; ++i) {
        // Evenly spread times keep the file sorted, as a recorded run would be.
        const double at = 0.5 + kLastActionAt * static_cast<double>(i) / static_cast<double>(count);
        const std::string& id = items[item(random)];
        const int x = cell(random), y = cell(random);
        char action[160];
        std::snprintf(action, sizeof action, "%s{\"at\":%.4f,\"do\":\"place\",\"item\":\"%s\",\"cell\":[%d,%d]}",
                      i == 0 ? "" : ",", at, id.c_str(), x, y);
        text += action;
    }
    return text + "]}";
}

std::string WholeGridDrag() {
    char action[160];
    std::snprintf(action, sizeof action, "{\"at\":0.5,\"do\":\"place\",\"item\":\"floor\",\"from\":[%d,%d],\"to\":[%d,%d]}",
                  kGridLow, kGridLow, kGridHigh, kGridHigh);
    return ScenarioHeader("whole grid drag") + action + "]}";
}

void RunScenarioText(benchmark::State& state, const std::string& text, const std::string& fileName) {
    std::filesystem::create_directories(kBenchDir);
    const std::string path = std::string(kBenchDir) + "/" + fileName;
    std::string reason;
    if (!Engine::WriteTextFile(path, text, reason)) {
        state.SkipWithError(("scenario not written: " + reason).c_str());
        return;
    }
    for (auto _ : state) {
        Engine::HostSettings settings;
        settings.seed = 7;
        settings.consoleLog = false;
        settings.dataDir = kBenchDir;
        Engine::Host host(settings);
        Scenes::RegisterAllScenes(host.scenes);
        Headless::HeadlessRunOptions options;
        options.scenarioPath = path;
        options.out = nullptr;
        if (Headless::RunScenario(host, options) != 0) state.SkipWithError("the scenario did not run");
    }
    std::filesystem::remove(path);
}

// Ten days with `range(0)` placements, one cell each.
void BM_ScatteredPlaceCommands(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    RunScenarioText(state, ScatteredPlacements(count), "scattered-placements.json");
    state.counters["commands"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ScatteredPlaceCommands)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten days after one drag of floor over the whole grid.
void BM_WholeGridDragCommand(benchmark::State& state) {
    RunScenarioText(state, WholeGridDrag(), "whole-grid-drag.json");
}
BENCHMARK(BM_WholeGridDragCommand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
