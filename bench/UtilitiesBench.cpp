#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Construction/BuildCatalogue.h"
#include "Engine/AssetStore.h"
#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Grid/UtilityGridData.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"

using namespace Tolvaran;
using Grid::CellCoord;
using Sim::Utilities::PowerSystem;
using Sim::Utilities::WasteSystem;
using Sim::Utilities::WaterSystem;

namespace {

constexpr int kSide = 120;
constexpr int kSets = 40;  // 40 networks of each kind, 10 devices per set: 400 devices

// A 120 x 120 utility layer holding 40 sets of three networks built from the shipped catalogue.
// Each set, 25 cells wide and 10 high: a wire at the bottom with a fuel generator, a solar
// panel, a battery and two oxygen generators on it; a supply pipe with two tanks and a pump
// under it; a waste pipe with a waste tank; a purifier between the two pipes, powered by a wire
// that rises from the power line.
struct UtilityShip {
    Construction::BuildCatalogue catalogue;
    Grid::UtilityGridData layer{{kSide, kSide}, {0, 0, 0}};
    PowerSystem power;
    WaterSystem water;
    WasteSystem waste;
    std::vector<CellCoord> consumers;
    std::vector<CellCoord> wasteTanks;

    UtilityShip() {
        Engine::Log log;
        catalogue.LoadFromAssets(Engine::AssetStore(Engine::DefaultAssetDir()), log);
        for (int i = 0; i < kSets; ++i) BuildSet((i % 4) * 30, (i / 4) * 12);
        power.Connect(&layer, &catalogue, nullptr);
        water.Connect(&layer, &catalogue);
        waste.Connect(&layer, &catalogue, &power, &water);
        SettleDay();
    }

    void BuildSet(int x0, int y0) {
        for (int x = x0; x < x0 + 25; ++x) {
            layer.SetWire({x, y0, 0}, "power_wire");
            layer.SetSupplyPipe({x, y0 + 6, 0}, "supply_pipe");
            layer.SetWastePipe({x, y0 + 8, 0}, "waste_pipe");
        }
        for (int y = y0 + 1; y <= y0 + 7; ++y) layer.SetWire({x0 + 16, y, 0}, "power_wire");
        const char* powerDevices[] = {"fuel_generator", "solar_panel", "battery", "oxygen_generator", "oxygen_generator"};
        for (int d = 0; d < 5; ++d) layer.SetDevice({x0 + 3 * d, y0 + 1, 0}, powerDevices[d], 0);
        consumers.push_back({x0 + 9, y0 + 1, 0});
        consumers.push_back({x0 + 12, y0 + 1, 0});
        layer.SetDevice({x0, y0 + 5, 0}, "water_tank", 0);
        layer.SetDevice({x0 + 3, y0 + 5, 0}, "water_pump", 0);
        layer.SetDevice({x0 + 6, y0 + 5, 0}, "water_tank", 0);
        layer.SetDevice({x0, y0 + 9, 0}, "waste_tank", 0);
        layer.SetDevice({x0 + 15, y0 + 7, 0}, "waste_purifier", 0);
        wasteTanks.push_back({x0, y0 + 9, 0});
    }

    // One day of the three systems in the day clock's order, with a day of hydroponics' waste.
    void SettleDay() {
        for (CellCoord tank : wasteTanks) waste.AddWasteNear(tank, 12.0f, 1);
        power.TickDay();
        water.TickDay();
        waste.TickDay();
    }
};

UtilityShip& Ship() {
    static UtilityShip ship;
    return ship;
}

// A typical day: the layer did not change since yesterday.
void BM_UtilitiesDailySettle(benchmark::State& state) {
    UtilityShip& ship = Ship();
    for (auto _ : state) ship.SettleDay();
    benchmark::DoNotOptimize(ship.power.GetGlobalSummary());
}
BENCHMARK(BM_UtilitiesDailySettle)->Unit(benchmark::kMicrosecond);

// A day after building: each system rebuilds its networks from the whole layer first.
void BM_UtilitiesDailySettleAfterLayerChange(benchmark::State& state) {
    UtilityShip& ship = Ship();
    const CellCoord spare{kSide - 1, kSide - 1, 0};
    bool on = false;
    for (auto _ : state) {
        on = !on;
        if (on) ship.layer.SetWire(spare, "power_wire");
        else ship.layer.ClearCell(spare);
        ship.SettleDay();
    }
}
BENCHMARK(BM_UtilitiesDailySettleAfterLayerChange)->Unit(benchmark::kMicrosecond);

// 10,000 draws from the powered devices of the ship, as the oxygen tick makes them.
void BM_TryConsumePowerNear10k(benchmark::State& state) {
    UtilityShip& ship = Ship();
    for (auto _ : state) {
        state.PauseTiming();
        ship.power.TickDay();  // fresh budgets, so every draw is served
        state.ResumeTiming();
        int served = 0;
        for (int i = 0; i < 10000; ++i)
            served += ship.power.TryConsumePowerNear(ship.consumers[i % ship.consumers.size()], 0.003f, 1);
        benchmark::DoNotOptimize(served);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TryConsumePowerNear10k)->Unit(benchmark::kMicrosecond);

// The same draws once the pools are spent, so every draw walks the network's batteries.
void BM_TryConsumePowerNear10kFromBatteries(benchmark::State& state) {
    UtilityShip& ship = Ship();
    for (auto _ : state) {
        state.PauseTiming();
        ship.power.TickDay();
        for (CellCoord c : ship.consumers) ship.power.TryConsumePowerNear(c, 19.0f, 1);  // 38 per network
        state.ResumeTiming();
        int served = 0;
        for (int i = 0; i < 10000; ++i)
            served += ship.power.TryConsumePowerNear(ship.consumers[i % ship.consumers.size()], 0.003f, 1);
        benchmark::DoNotOptimize(served);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TryConsumePowerNear10kFromBatteries)->Unit(benchmark::kMicrosecond);

}  // namespace
