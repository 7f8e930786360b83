// Whole-run benchmarks: the starter ship over a whole run, one frame of a big ship, and the big
// ship over whole game days with its slowest frame taken apart.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Jobs/JobManager.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/UpdateTimer.h"
#include "Grid/GridData.h"
#include "Headless/HeadlessRunner.h"
#include "Scenes/Scenes.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Manager.h"

using namespace Tolvaran;

namespace {

Engine::HostSettings QuietHost(std::uint64_t seed) {
    Engine::HostSettings s;
    s.seed = seed;
    s.consoleLog = false;
    s.dataDir = "/tmp/skyvane-bench";
    return s;
}

// The process's resident memory now, and the most it has held so far, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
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

// A shipped scenario over up to 300 game days (the starter launches on day 222, the idle ship is
// launched by force on day 300) with its resident memory taken as each day begins: a run that
// kept growing would leak over a long game. The peak is the process's so far (run one of these
// benchmarks alone for the run's own).
void BM_Soak300DaysMemory(benchmark::State& state, const char* scenario) {
    std::vector<double> daily;
    for (auto _ : state) {
        Engine::Host host(QuietHost(1));
        Scenes::RegisterAllScenes(host.scenes);
        Headless::HeadlessRunOptions options;
        options.scenarioPath = Engine::DefaultAssetDir() + "/Scenarios/" + scenario + ".json";
        options.daysOverride = 300;
        options.out = nullptr;
        options.onNewDay = [&daily](int) { daily.push_back(ResidentMiB()); };
        if (Headless::RunScenario(host, options) != 0) state.SkipWithError("the scenario did not run");
    }
    if (daily.empty()) return;
    state.counters["days"] = static_cast<double>(daily.size());
    state.counters["firstDayRssMiB"] = daily.front();
    state.counters["lastDayRssMiB"] = daily.back();
    state.counters["growthPercent"] = (daily.back() - daily.front()) / daily.front() * 100.0;
    state.counters["peakRssMiB"] = PeakResidentMiB();
}
BENCHMARK_CAPTURE(BM_Soak300DaysMemory, starter, "starter")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Soak300DaysMemory, idle, "idle")->Unit(benchmark::kMillisecond)->Iterations(1);

// The big ship's size: its crew, the most walls and blueprints in all (devices, conduits and
// walls) ordered, and the lattice the walls stand on, from its first cell.
struct ScaledShip {
    int crew;
    int maxWalls;
    int maxBlueprints;
    int wallSpacing;
    int firstWallX;
    int firstWallY;
};
constexpr ScaledShip kShip50Crew{50, 1000, 1 << 30, 3, 16, 10};
// Walls every other cell on both axes still leave a walkable lane between any two.
constexpr ScaledShip kShip200Crew{200, 1 << 30, 3000, 2, 14, 8};

// A 120 x 120 ship of floor with the ship's crew and wall blueprints, with a corner of utility,
// life-support and farming devices ordered too so every daily system has something to settle.
// Walls stand on a lattice with walkable lanes between them. Returns the number of blueprints
// placed.
int SetUpScaledShip(Engine::Host& host, const ScaledShip& ship = kShip50Crew) {
    host.scenes.Register("Scaled", [crew = ship.crew](Engine::Scene& scene) {
        Scenes::GameSceneSettings settings;
        settings.gridWidth = 120;
        settings.gridHeight = 120;
        settings.defaultCrewSize = crew;
        Scenes::BuildGameScene(scene, settings);
    });
    host.scenes.LoadScene("Scaled");
    Engine::Scene& scene = *host.scenes.ActiveScene();
    auto* build = scene.FindComponent<Construction::BuildController>();
    for (Engine::CellCoord c : build->Grid()->AllCellsInBounds()) build->Grid()->SetCell(c, Grid::CellType::Floor);
    for (int i = 0; i < 30; ++i) host.Step(1.0f / 60.0f);  // starting floor, stacks and pawns
    // The grid is laid around the crew's start, so everything is placed from its corner.
    const Engine::CellCoord corner = build->Grid()->OriginCell();
    auto at = [corner](int x, int y) { return Engine::CellCoord{corner.x + x, corner.y + y, 0}; };
    int placed = 0;
    auto place = [&](const char* item, Engine::CellCoord cell) {
        if (build->Designate(*build->Catalogue().FindBuildItemById(item), cell, Construction::Rot4::R0)) ++placed;
    };
    const char* devices[] = {"fuel_generator", "battery",      "solar_panel",      "water_pump",       "water_tank",
                             "waste_tank",     "waste_purifier", "oxygen_generator", "hydroponics_tray", "bed"};
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k) place(devices[i], at(1 + 3 * k, 1 + 3 * i));
    for (int y = 1; y < 32; ++y) {
        place("power_wire", at(10, y));
        place("supply_pipe", at(11, y));
        place("waste_pipe", at(12, y));
    }
    int walls = 0;
    const Construction::BuildItemSO& wall = *build->Catalogue().FindBuildItemById("wall");
    const auto more = [&] { return walls < ship.maxWalls && placed + walls < ship.maxBlueprints; };
    for (int y = ship.firstWallY; y < 120 && more(); y += ship.wallSpacing)
        for (int x = ship.firstWallX; x < 120 && more(); x += ship.wallSpacing)
            if (build->Designate(wall, at(x, y), Construction::Rot4::R0)) ++walls;
    build->NotifyGridChanged();
    for (int i = 0; i < 120; ++i) host.Step(1.0f / 60.0f);  // the first claims and hauls
    return placed + walls;
}

// One frame of the whole game scene (workers, board, construction, day clock, every system,
// interface refreshes) at 1x speed, early in the first day while the crew is at work.
void BM_ScaledShipFrame(benchmark::State& state) {
    Engine::Host host(QuietHost(7));
    const int placed = SetUpScaledShip(host);
    Engine::Scene& scene = *host.scenes.ActiveScene();
    for (auto _ : state) host.Step(1.0f / 60.0f);
    state.counters["blueprints"] = placed;
    if (auto* jobs = scene.FindComponent<Jobs::JobManager>()) state.counters["tasks"] = static_cast<double>(jobs->Tasks().size());
    if (auto* crew = scene.FindComponent<Agents::CrewManager>()) state.counters["crew"] = crew->AliveCount();
}
// A fixed count keeps the measured frames within the first game day, while the crew is at work.
BENCHMARK(BM_ScaledShipFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

// Where one frame's time went, by component type; the scheduler's delayed calls are one entry.
class FrameBreakdown : public Engine::UpdateTimer {
public:
    void ComponentUpdated(const Engine::Component& component, double seconds) override {
        _seconds[std::type_index(typeid(component))] += seconds;
    }
    void SchedulerTicked(double seconds) override { _scheduled += seconds; }
    void Clear() {
        _seconds.clear();
        _scheduled = 0.0;
    }

    // The most expensive entries, largest first, one per line.
    std::string Top(std::size_t count) const {
        std::vector<std::pair<double, std::string>> parts{{_scheduled, "scheduled calls"}};
        for (const auto& [type, seconds] : _seconds) parts.push_back({seconds, Demangle(type.name())});
        std::sort(parts.begin(), parts.end(), std::greater<>());
        std::string text;
        for (std::size_t i = 0; i < parts.size() && i < count; ++i)
            text += "    " + std::to_string(static_cast<long long>(parts[i].first * 1e6)) + " us  " + parts[i].second + "\n";
        return text;
    }

private:
    static std::string Demangle(const char* name) {
        int status = 0;
        char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
        std::string result = status == 0 && plain ? plain : name;
        std::free(plain);
        return result;
    }

    std::unordered_map<std::type_index, double> _seconds;
    double _scheduled = 0.0;
};

// The scaled ship over three day turnovers at 1x speed (or `frameCount` frames when it is not
// negative). Returns each frame's wall time. With `breakdown`, frame `brokenDown` is also taken
// apart by component (timing every component update costs time itself, so only that frame is).
struct ShipDaysRun {
    std::vector<double> seconds;
    int placed = 0;
    int crew = 0;
    int firstDay = 0;
    int lastDay = 0;
};

ShipDaysRun RunScaledShipDays(const ScaledShip& ship, int frameCount = -1, FrameBreakdown* breakdown = nullptr,
                              int brokenDown = -1) {
    ShipDaysRun run;
    Engine::Host host(QuietHost(7));
    run.placed = SetUpScaledShip(host, ship);
    Engine::Scene& scene = *host.scenes.ActiveScene();
    auto* dayClock = scene.FindComponent<Sim::Phase1Manager>();
    run.firstDay = dayClock ? dayClock->Day() : 0;
    for (int frame = 0;
         frameCount < 0 ? frame < 4000 && (!dayClock || dayClock->Day() < run.firstDay + 3) : frame < frameCount;
         ++frame) {
        if (breakdown && frame == brokenDown) scene.SetUpdateTimer(breakdown);
        const auto start = std::chrono::steady_clock::now();
        host.Step(1.0f / 60.0f);
        run.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        scene.SetUpdateTimer(nullptr);
    }
    run.lastDay = dayClock ? dayClock->Day() : 0;
    if (auto* crew = scene.FindComponent<Agents::CrewManager>()) run.crew = crew->AliveCount();
    return run;
}

// The scaled ship over three day turnovers: the mean, the worst frame (day turnovers included)
// and what that frame spent its time on, printed after the run. The run is deterministic, so
// a second run up to the worst frame times that frame's parts.
void MeasureScaledShipDays(benchmark::State& state, const ScaledShip& ship) {
    for (auto _ : state) {
        const ShipDaysRun run = RunScaledShipDays(ship);
        if (run.seconds.empty()) {
            state.SkipWithError("no frame ran");
            return;
        }
        const auto worst = std::max_element(run.seconds.begin(), run.seconds.end());
        const int worstFrame = static_cast<int>(worst - run.seconds.begin());
        double total = 0.0;
        for (double s : run.seconds) total += s;
        const double mean = total / static_cast<double>(run.seconds.size());

        state.PauseTiming();
        FrameBreakdown breakdown;
        const ShipDaysRun replay = RunScaledShipDays(ship, worstFrame + 1, &breakdown, worstFrame);
        state.ResumeTiming();

        state.counters["frames"] = static_cast<double>(run.seconds.size());
        state.counters["crew"] = run.crew;
        state.counters["blueprints"] = run.placed;
        state.counters["meanFrameUs"] = mean * 1e6;
        state.counters["worstFrameUs"] = *worst * 1e6;
        state.counters["peakRssMiB"] = PeakResidentMiB();  // the process's so far
        std::printf("Scaled ship (%d crew), %zu frames over days %d to %d: mean %.0f us, worst %.0f us (frame %d); "
                    "that frame again with its parts timed, %.0f us:\n%s",
                    ship.crew, run.seconds.size(), run.firstDay, run.lastDay, mean * 1e6, *worst * 1e6, worstFrame,
                    replay.seconds.back() * 1e6, breakdown.Top(8).c_str());
    }
}

void BM_ScaledShipDays(benchmark::State& state) { MeasureScaledShipDays(state, kShip50Crew); }
BENCHMARK(BM_ScaledShipDays)->Unit(benchmark::kMillisecond)->Iterations(1);

// Four times the crew and three times the blueprints, on walls every other cell.
void BM_ScaledShip200CrewDays(benchmark::State& state) { MeasureScaledShipDays(state, kShip200Crew); }
BENCHMARK(BM_ScaledShip200CrewDays)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
