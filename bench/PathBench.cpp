#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "Agents/Pathing/LiteralPathfinder.h"
#include "Agents/Pathing/Pathfinder.h"

using namespace Tolvaran;
using Agents::Pathing::CellFilter;
using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::GridData;

namespace {

constexpr int kSide = 120;

CellData Cell(CellType type) {
    CellData d;
    d.RoomId = -1;
    d.Type = type;
    return d;
}

GridData OpenGrid() {
    GridData grid({kSide, kSide}, {0, 0, 0});
    for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, Cell(CellType::Floor));
    return grid;
}

// A perfect maze carved by a depth-first walk: rooms on odd coordinates, walls between them,
// so the way from corner to corner winds through most of the grid.
GridData MazeGrid() {
    GridData grid({kSide, kSide}, {0, 0, 0});
    for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, Cell(CellType::Wall));
    std::mt19937 rng(12345u);
    std::vector<CellCoord> stack{{1, 1, 0}};
    grid.SetCell({1, 1, 0}, CellType::Floor);
    const CellCoord steps[4] = {{2, 0, 0}, {-2, 0, 0}, {0, 2, 0}, {0, -2, 0}};
    while (!stack.empty()) {
        const CellCoord at = stack.back();
        std::vector<CellCoord> open;
        for (CellCoord s : steps) {
            const CellCoord next = at + s;
            if (next.x > 0 && next.y > 0 && next.x < kSide - 1 && next.y < kSide - 1 &&
                grid.GetCell(next).Type == CellType::Wall)
                open.push_back(next);
        }
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        const CellCoord next = open[rng() % open.size()];
        grid.SetCell({(at.x + next.x) / 2, (at.y + next.y) / 2, 0}, CellType::Floor);
        grid.SetCell(next, CellType::Floor);
        stack.push_back(next);
    }
    return grid;
}

// The open grid with the goal walled in: nothing the search does can reach it.
GridData WalledGoalGrid(CellCoord goal) {
    GridData grid = OpenGrid();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) grid.SetCell({goal.x + dx, goal.y + dy, 0}, CellType::Wall);
    return grid;
}

// The same cut-off made by a restricted zone: walkability alone does not show it, so the fast
// search has to flood everything too.
CellFilter ZoneRingAround(CellCoord goal) {
    return [goal](CellCoord c) {
        const int dx = c.x - goal.x, dy = c.y - goal.y;
        return !((dx || dy) && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1);
    };
}

const CellCoord kStart{0, 0, 0};
const CellCoord kFarCorner{kSide - 1, kSide - 1, 0};
const CellCoord kMazeStart{1, 1, 0};
const CellCoord kMazeGoal{kSide - 3, kSide - 3, 0};
const CellCoord kWalledGoal{kSide - 10, kSide - 10, 0};

template <bool Literal>
bool Search(const GridData& grid, CellCoord start, CellCoord goal, const CellFilter& filter, std::vector<CellCoord>& path) {
    if constexpr (Literal) return Agents::Pathing::Literal::TryFindPath(grid, start, goal, filter, path);
    else return Agents::Pathing::Pathfinder::TryFindPath(grid, start, goal, filter, path);
}

template <bool Literal>
void Run(benchmark::State& state, const GridData& grid, CellCoord start, CellCoord goal, const CellFilter& filter,
         bool expectFound) {
    std::vector<CellCoord> path;
    if (Search<Literal>(grid, start, goal, filter, path) != expectFound) {
        state.SkipWithError("unexpected search result");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search<Literal>(grid, start, goal, filter, path));
        benchmark::ClobberMemory();
    }
    state.counters["pathCells"] = static_cast<double>(path.size());
}

template <bool Literal>
void BM_PathOpenGrid(benchmark::State& state) {
    static const GridData grid = OpenGrid();
    Run<Literal>(state, grid, kStart, kFarCorner, {}, true);
}

template <bool Literal>
void BM_PathMaze(benchmark::State& state) {
    static const GridData grid = MazeGrid();
    Run<Literal>(state, grid, kMazeStart, kMazeGoal, {}, true);
}

template <bool Literal>
void BM_PathUnreachableWalledGoal(benchmark::State& state) {
    static const GridData grid = WalledGoalGrid(kWalledGoal);
    Run<Literal>(state, grid, kStart, kWalledGoal, {}, false);
}

template <bool Literal>
void BM_PathUnreachableZonedGoal(benchmark::State& state) {
    static const GridData grid = OpenGrid();
    Run<Literal>(state, grid, kStart, kWalledGoal, ZoneRingAround(kWalledGoal), false);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_PathOpenGrid, false)->Name("Path/OpenGrid120/Fast");
BENCHMARK_TEMPLATE(BM_PathOpenGrid, true)->Name("Path/OpenGrid120/Literal");
BENCHMARK_TEMPLATE(BM_PathMaze, false)->Name("Path/Maze120/Fast");
BENCHMARK_TEMPLATE(BM_PathMaze, true)->Name("Path/Maze120/Literal");
BENCHMARK_TEMPLATE(BM_PathUnreachableWalledGoal, false)->Name("Path/UnreachableWalledGoal120/Fast");
BENCHMARK_TEMPLATE(BM_PathUnreachableWalledGoal, true)->Name("Path/UnreachableWalledGoal120/Literal");
BENCHMARK_TEMPLATE(BM_PathUnreachableZonedGoal, false)->Name("Path/UnreachableZonedGoal120/Fast");
BENCHMARK_TEMPLATE(BM_PathUnreachableZonedGoal, true)->Name("Path/UnreachableZonedGoal120/Literal");
