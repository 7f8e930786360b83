/*
 * Times whole-grid passes over synthetic 120 x 120 layouts: reading cells, joining wires into
 * networks, finding rooms, linking them and checking the hull. Each benchmark builds its grid
 * before the timing loop, so only the pass itself is measured, and hands a result to DoNotOptimize
 * so that the compiler can't drop the work. Two of them also compare a size with a known answer
 * and report an error if it differs.
 */
#include <benchmark/benchmark.h>

#include "Grid/GridData.h"
#include "Grid/RoomAdjacency.h"
#include "Grid/RoomDetector.h"
#include "Grid/ShipEnclosureChecker.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityComponentMap.h"

using namespace Tolvaran;
using Grid::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::GridData;

namespace {

constexpr int kSide = 120;
constexpr int kRoomPitch = 12;  // 11 floor cells and one wall line per room

CellData Cell(CellType type) {
    CellData d;
    d.RoomId = -1;
    d.Type = type;
    return d;
}

// 10 x 10 rooms: a wall line every 12 cells (x or y = 0, 12, ..., 108) plus the far rim at 119,
// so rooms are 11 x 11 floor cells (10 wide in the last column or row). Every inner wall
// segment has an open door in its middle, joining neighbouring rooms.
GridData HundredRoomShip() {
    // The wall tests below count from 0 to kSide - 1, so the grid's cells have to start at 0.
    GridData grid({kSide, kSide}, {0, 0, 0});
    for (CellCoord c : grid.AllCellsInBounds()) {
        const bool wallX = c.x % kRoomPitch == 0 || c.x == kSide - 1;
        const bool wallY = c.y % kRoomPitch == 0 || c.y == kSide - 1;
        CellData d = Cell(wallX || wallY ? CellType::Wall : CellType::Floor);
        const bool inner = c.x > 0 && c.y > 0 && c.x < kSide - 1 && c.y < kSide - 1;
        // Exactly one wall test may hold, so crossings of wall lines stay solid. For example (12,
        // 6) becomes a door, (12, 12) stays wall, and (0, 6) is turned down by `inner`, which
        // keeps the rim closed.
        const bool doorOnX = wallX && !wallY && c.y % kRoomPitch == 6;
        const bool doorOnY = wallY && !wallX && c.x % kRoomPitch == 6;
        if (inner && (doorOnX || doorOnY)) {
            d.Type = CellType::Floor;
            d.Object = Grid::ObjectType::Door;
        }
        grid.OverwriteCellData(c, d);
    }
    return grid;
}

void BM_GridAllCellsInBoundsGetCell(benchmark::State& state) {
    GridData grid = HundredRoomShip();
    for (auto _ : state) {
        int floors = 0;
        // Doors count too, as their Type is Floor: 109 x 109 = 11,881 room cells plus 180 doors
        // give 12,061.
        for (CellCoord c : grid.AllCellsInBounds()) floors += grid.GetCell(c).Type == CellType::Floor;
        benchmark::DoNotOptimize(floors);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GridAllCellsInBoundsGetCell);

// Same walk and count as the GetCell benchmark, so the two timings differ only by the accessor.
void BM_GridAllCellsInBoundsPeekCell(benchmark::State& state) {
    GridData grid = HundredRoomShip();
    for (auto _ : state) {
        int floors = 0;
        for (CellCoord c : grid.AllCellsInBounds()) floors += grid.PeekCell(c).Type == CellType::Floor;
        benchmark::DoNotOptimize(floors);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GridAllCellsInBoundsPeekCell);

void BM_UtilityRebuildComponentsFullWire(benchmark::State& state) {
    Grid::UtilityGridData layer({kSide, kSide}, {0, 0, 0});
    for (CellCoord c : layer.AllCellsInBounds()) layer.SetWire(c, "wire_basic");
    Sim::UtilityComponentMap power(Sim::UtilityNetworkUtil::NetKind::Power);
    for (auto _ : state) {
        power.RebuildComponents(&layer, nullptr);
        benchmark::DoNotOptimize(power.Components().data());
    }
    // Every cell carries the same wire, so all 14,400 must join into a single network.
    if (power.Components().size() != 1) state.SkipWithError("expected one network");
}
BENCHMARK(BM_UtilityRebuildComponentsFullWire);

void BM_RoomDetectorRebuildHundredRooms(benchmark::State& state) {
    GridData grid = HundredRoomShip();
    Grid::RoomMap rooms = Grid::RoomDetector::RebuildRooms(grid, nullptr);
    // Bound by reference so that the oxygen lands in the map itself, which every timed rebuild
    // then receives as the previous rooms.
    for (auto& [id, room] : rooms) room.Oxygen = 0.9f * static_cast<float>(room.Volume());
    for (auto _ : state) {
        Grid::RoomMap next = Grid::RoomDetector::RebuildRooms(grid, &rooms);
        benchmark::DoNotOptimize(next.size());
    }
    if (rooms.size() != 100) state.SkipWithError("expected 100 rooms");
}
BENCHMARK(BM_RoomDetectorRebuildHundredRooms);

void BM_RoomAdjacencyHundredRooms(benchmark::State& state) {
    GridData grid = HundredRoomShip();
    // Built once outside the loop, which keeps room detection out of the adjacency timing.
    const Grid::RoomMap rooms = Grid::RoomDetector::RebuildRooms(grid, nullptr);
    for (auto _ : state) {
        Grid::RoomGraph graph = Grid::RoomAdjacency::BuildAdjacency(grid, rooms);
        benchmark::DoNotOptimize(graph.size());
    }
}
BENCHMARK(BM_RoomAdjacencyHundredRooms);

void BM_ShipEnclosureHundredRooms(benchmark::State& state) {
    GridData grid = HundredRoomShip();
    for (auto _ : state) benchmark::DoNotOptimize(Grid::ShipEnclosureChecker::IsFullyEnclosed(grid));
}
BENCHMARK(BM_ShipEnclosureHundredRooms);

}  // namespace
