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

const CellCoord kMazeStart{1, 1, 0};
const CellCoord kWalledGoal{kSide - 10, kSide - 10, 0};

// Every benchmark turns through this many different queries, so no answer kept from an
// earlier query can serve the next one.
constexpr int kQueries = 32;

using Query = std::pair<CellCoord, CellCoord>;

// Starts along the bottom row, goals along the top row: all about corner to corner.
std::vector<Query> OpenQueries() {
    std::vector<Query> q;
    for (int i = 0; i < kQueries; ++i) q.push_back({{i, 0, 0}, {kSide - 1 - i, kSide - 1, 0}});
    return q;
}

// From one corner of the maze to cells along the far edge (maze cells sit on odd coordinates).
std::vector<Query> MazeQueries() {
    std::vector<Query> q;
    for (int i = 0; i < kQueries; ++i) q.push_back({kMazeStart, {kSide - 3 - 2 * (i % 16), kSide - 3 - 2 * (i / 16), 0}});
    return q;
}

// Different starts, one goal that cannot be reached.
std::vector<Query> QueriesTo(CellCoord goal) {
    std::vector<Query> q;
    for (int i = 0; i < kQueries; ++i) q.push_back({{i * 3, i % 5, 0}, goal});
    return q;
}

// A zone keeper that bars everybody from the ring around a goal, and lists it as the zone
// manager does.
class RingZones : public Agents::Pathing::CrewZoneAccess {
public:
    explicit RingZones(CellCoord goal) : _inRing(ZoneRingAround(goal)) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) _barred.push_back({goal.x + dx, goal.y + dy, 0});
    }
    bool IsCellAllowedForCrew(CellCoord cell, int) const override { return _inRing(cell); }
    bool TryListBarredCells(int, std::vector<CellCoord>& barred) const override {
        barred = _barred;
        return true;
    }
    std::uint64_t PermissionVersion() const override { return 1; }

private:
    CellFilter _inRing;
    std::vector<CellCoord> _barred;
};

constexpr int kCrewId = 5;

template <bool Literal>
bool Search(const GridData& grid, const Query& query, const CellFilter& filter, std::vector<CellCoord>& path) {
    if constexpr (Literal) return Agents::Pathing::Literal::TryFindPath(grid, query.first, query.second, filter, path);
    else return Agents::Pathing::Pathfinder::TryFindPath(grid, query.first, query.second, filter, path);
}

// Runs the queries in turn; `before` is called ahead of each (to change the grid).
template <bool Literal, typename SearchFn, typename BeforeFn>
void RunQueries(benchmark::State& state, const std::vector<Query>& queries, bool expectFound, SearchFn search,
                BeforeFn before) {
    std::vector<CellCoord> path;
    double cells = 0;
    for (const Query& q : queries) {
        if (search(q, path) != expectFound) {
            state.SkipWithError("unexpected search result");
            return;
        }
        cells += static_cast<double>(path.size());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        before(next);
        benchmark::DoNotOptimize(search(queries[next], path));
        benchmark::ClobberMemory();
        next = (next + 1) % queries.size();
    }
    state.counters["meanPathCells"] = cells / static_cast<double>(queries.size());
}

template <bool Literal>
void RunPlain(benchmark::State& state, const GridData& grid, const std::vector<Query>& queries, const CellFilter& filter,
              bool expectFound) {
    RunQueries<Literal>(state, queries, expectFound,
                        [&](const Query& q, std::vector<CellCoord>& path) { return Search<Literal>(grid, q, filter, path); },
                        [](std::size_t) {});
}

template <bool Literal>
void BM_PathOpenGrid(benchmark::State& state) {
    static const GridData grid = OpenGrid();
    RunPlain<Literal>(state, grid, OpenQueries(), {}, true);
}

template <bool Literal>
void BM_PathMaze(benchmark::State& state) {
    static const GridData grid = MazeGrid();
    RunPlain<Literal>(state, grid, MazeQueries(), {}, true);
}

template <bool Literal>
void BM_PathUnreachableWalledGoal(benchmark::State& state) {
    static const GridData grid = WalledGoalGrid(kWalledGoal);
    RunPlain<Literal>(state, grid, QueriesTo(kWalledGoal), {}, false);
}

// A wall is built or taken down somewhere in the open before every query, as construction does
// all the time, so no region labels survive unchanged from one query to the next.
template <bool Literal>
void BM_PathUnreachableAfterGridChange(benchmark::State& state) {
    static GridData grid = WalledGoalGrid(kWalledGoal);
    RunQueries<Literal>(
        state, QueriesTo(kWalledGoal), false,
        [](const Query& q, std::vector<CellCoord>& path) { return Search<Literal>(grid, q, {}, path); },
        [](std::size_t i) {
            const CellCoord c{20 + static_cast<int>(i) * 2, 40, 0};
            grid.SetCell(c, grid.PeekCell(c).Type == CellType::Wall ? CellType::Floor : CellType::Wall);
        });
}

// The goal is cut off by a restricted zone; the fast side asks as a crew member does.
template <bool Literal>
void BM_PathUnreachableZonedGoal(benchmark::State& state) {
    static const GridData grid = OpenGrid();
    static const RingZones zones(kWalledGoal);
    const CellFilter filter = [](CellCoord c) { return zones.IsCellAllowedForCrew(c, kCrewId); };
    RunQueries<Literal>(
        state, QueriesTo(kWalledGoal), false,
        [&filter](const Query& q, std::vector<CellCoord>& path) {
            if constexpr (Literal) return Search<true>(grid, q, filter, path);
            else return Agents::Pathing::Pathfinder::TryFindPath(grid, q.first, q.second, &zones, kCrewId, path);
        },
        [](std::size_t) {});
}

// A crew member's path across the open grid with a restricted zone elsewhere on the ship.
template <bool Literal>
void BM_PathOpenGridWithZones(benchmark::State& state) {
    static const GridData grid = OpenGrid();
    static const RingZones zones(kWalledGoal);
    const CellFilter filter = [](CellCoord c) { return zones.IsCellAllowedForCrew(c, kCrewId); };
    RunQueries<Literal>(
        state, OpenQueries(), true,
        [&filter](const Query& q, std::vector<CellCoord>& path) {
            if constexpr (Literal) return Search<true>(grid, q, filter, path);
            else return Agents::Pathing::Pathfinder::TryFindPath(grid, q.first, q.second, &zones, kCrewId, path);
        },
        [](std::size_t) {});
}

}  // namespace

BENCHMARK_TEMPLATE(BM_PathOpenGrid, false)->Name("Path/OpenGrid120/Fast");
BENCHMARK_TEMPLATE(BM_PathOpenGrid, true)->Name("Path/OpenGrid120/Literal");
BENCHMARK_TEMPLATE(BM_PathMaze, false)->Name("Path/Maze120/Fast");
BENCHMARK_TEMPLATE(BM_PathMaze, true)->Name("Path/Maze120/Literal");
BENCHMARK_TEMPLATE(BM_PathOpenGridWithZones, false)->Name("Path/OpenGrid120WithZones/Fast");
BENCHMARK_TEMPLATE(BM_PathOpenGridWithZones, true)->Name("Path/OpenGrid120WithZones/Literal");
BENCHMARK_TEMPLATE(BM_PathUnreachableWalledGoal, false)->Name("Path/UnreachableWalledGoal120/Fast");
BENCHMARK_TEMPLATE(BM_PathUnreachableWalledGoal, true)->Name("Path/UnreachableWalledGoal120/Literal");
BENCHMARK_TEMPLATE(BM_PathUnreachableAfterGridChange, false)->Name("Path/UnreachableAfterGridChange120/Fast");
BENCHMARK_TEMPLATE(BM_PathUnreachableAfterGridChange, true)->Name("Path/UnreachableAfterGridChange120/Literal");
BENCHMARK_TEMPLATE(BM_PathUnreachableZonedGoal, false)->Name("Path/UnreachableZonedGoal120/Fast");
BENCHMARK_TEMPLATE(BM_PathUnreachableZonedGoal, true)->Name("Path/UnreachableZonedGoal120/Literal");
