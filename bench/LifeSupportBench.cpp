// Life support on a big ship: one oxygen tick and one hydroponics day on a 120 x 120 ship of
// 100 rooms with 400 oxygen devices and 300 planted trays.
#include <benchmark/benchmark.h>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Grid/RoomDetector.h"
#include "Jobs/JobManager.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Sim/LifeSupport/OxygenSim.h"

using namespace Tolvaran;
using Grid::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::GridData;
namespace LS = Sim::LifeSupport;

namespace {

constexpr int kSide = 120;
constexpr int kRoomPitch = 12;  // 11 floor cells and one wall line per room

// 10 x 10 rooms with a wall line every 12 cells and an open door in the middle of every inner
// wall segment; in each room four oxygen generators and three planted trays.
void PaintShip(GridData& grid) {
    for (CellCoord c : grid.AllCellsInBounds()) {
        const bool wallX = c.x % kRoomPitch == 0 || c.x == kSide - 1;
        const bool wallY = c.y % kRoomPitch == 0 || c.y == kSide - 1;
        CellData d;
        d.RoomId = -1;
        d.Type = wallX || wallY ? CellType::Wall : CellType::Floor;
        const bool inner = c.x > 0 && c.y > 0 && c.x < kSide - 1 && c.y < kSide - 1;
        if (inner && ((wallX && !wallY && c.y % kRoomPitch == 6) || (wallY && !wallX && c.x % kRoomPitch == 6))) {
            d.Type = CellType::Floor;
            d.Object = Grid::ObjectType::Door;
        }
        const int rx = c.x % kRoomPitch, ry = c.y % kRoomPitch;
        if (d.Type == CellType::Floor && d.Object == Grid::ObjectType::None && ry == 2 && rx >= 2 && rx <= 5)
            d.ObjectItemId = "oxygen_generator";
        if (d.Type == CellType::Floor && d.Object == Grid::ObjectType::None && ry == 8 && rx >= 2 && rx <= 4) {
            d.Object = Grid::ObjectType::Hydroponics;
            d.ObjectItemId = "hydroponics_tray";
            d.HydroCropId = "lettuce";
            d.HydroPlanted = true;
            d.HydroStage = Sim::GrowthStage::Young;
        }
        grid.OverwriteCellData(c, d);
    }
}

struct BigShip {
    Engine::Host host{Settings()};
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    LS::CropDatabase crops;
    LS::LifeSupportUtilities utilities;
    Grid::RoomMap rooms;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.consoleLog = false;
        return s;
    }
    BigShip() {
        host.scenes.Register("Big", [this](Engine::Scene& scene) {
            jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            build = &scene.CreateObject("Build").AddComponent<Construction::BuildController>();
            build->gridSize = {kSide, kSide};
            build->jobManager = jobs;
            build->InitialiseGrids();
        });
        host.scenes.LoadScene("Big");
        crops.LoadFromAssets(host.assets, host.log);
        PaintShip(*build->Grid());
        rooms = Grid::RoomDetector::RebuildRooms(*build->Grid(), nullptr);
        utilities.tryConsumePowerNear = [](CellCoord, float, int) { return true; };
        utilities.tryConsumeWaterNear = [](CellCoord, float, int) { return true; };
        utilities.addWasteNear = [](CellCoord, float amount, int) { return amount; };
    }
};

// Five crew standing in the first rooms.
struct FiveCrew : LS::ICrewBreathing {
    void CollectBreathingRooms(std::vector<int>& ids) const override { ids.insert(ids.end(), {0, 0, 1, 2, 3}); }
};

void BM_OxygenTick(benchmark::State& state) {
    BigShip ship;
    FiveCrew crew;
    LS::OxygenSim oxygen;
    oxygen.buildController = ship.build;
    oxygen.cropDb = &ship.crops;
    oxygen.crewManager = &crew;
    oxygen.utilities = ship.utilities;
    oxygen.Initialise(ship.build->Grid(), &ship.rooms);
    oxygen.TickOxygen();  // the first tick gathers the lists
    for (auto _ : state) {
        oxygen.TickOxygen();
        benchmark::DoNotOptimize(oxygen.AverageOxygenPerTile());
    }
    state.counters["rooms"] = static_cast<double>(ship.rooms.size());
}
BENCHMARK(BM_OxygenTick)->Unit(benchmark::kMicrosecond);

// The first tick after a grid change, which walks the grid once to gather the lists again.
void BM_OxygenTickAfterGridChange(benchmark::State& state) {
    BigShip ship;
    LS::OxygenSim oxygen;
    oxygen.buildController = ship.build;
    oxygen.cropDb = &ship.crops;
    oxygen.utilities = ship.utilities;
    oxygen.Initialise(ship.build->Grid(), &ship.rooms);
    const CellCoord tray{2, 8, 0};
    for (auto _ : state) {
        CellData cd = ship.build->Grid()->GetCell(tray);
        cd.HydroBlocked = !cd.HydroBlocked;
        ship.build->Grid()->OverwriteCellData(tray, cd);
        oxygen.TickOxygen();
    }
}
BENCHMARK(BM_OxygenTickAfterGridChange)->Unit(benchmark::kMicrosecond);

void BM_HydroponicsDay(benchmark::State& state) {
    BigShip ship;
    auto& hydro = ship.build->Object().AddComponent<LS::HydroponicsSim>();
    hydro.build = ship.build;
    hydro.jobManager = ship.jobs;
    hydro.cropDb = &ship.crops;
    hydro.utilities = ship.utilities;
    for (int day = 0; day < 10; ++day) hydro.TickDay();  // tasks posted and waiting, as in a running game
    for (auto _ : state) hydro.TickDay();
    state.counters["tasks"] = static_cast<double>(ship.jobs->Tasks().size());
}
BENCHMARK(BM_HydroponicsDay)->Unit(benchmark::kMicrosecond);

}  // namespace
