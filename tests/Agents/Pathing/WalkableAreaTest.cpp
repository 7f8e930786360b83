#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Agents/Pathing/WalkableArea.h"
#include "Grid/GridData.h"

using namespace Tolvaran;
using Agents::Pathing::WalkableArea;
using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::GridData;
using Grid::ObjectType;

namespace {

// The regions a plain flood fill finds: per cell (row order) its region number, -1 when the
// cell is unwalkable or barred.
std::vector<int> FloodFillRegions(const GridData& grid, const std::vector<CellCoord>& barred) {
    const int w = grid.Size().x, h = grid.Size().y;
    const CellCoord o = grid.OriginCell();
    auto enterable = [&](int x, int y) {
        const CellCoord c{o.x + x, o.y + y, 0};
        for (CellCoord b : barred)
            if (b == c) return false;
        return grid.PeekCell(c).IsWalkable();
    };
    std::vector<int> region(static_cast<std::size_t>(w * h), -1);
    int next = 0;
    for (int seed = 0; seed < w * h; ++seed) {
        if (region[seed] != -1 || !enterable(seed % w, seed / w)) continue;
        std::vector<int> queue{seed};
        region[seed] = next;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int x = queue[head] % w, y = queue[head] / w;
            const int nx[4] = {x + 1, x - 1, x, x}, ny[4] = {y, y, y + 1, y - 1};
            for (int d = 0; d < 4; ++d) {
                if (nx[d] < 0 || ny[d] < 0 || nx[d] >= w || ny[d] >= h) continue;
                const int n = ny[d] * w + nx[d];
                if (region[n] != -1 || !enterable(nx[d], ny[d])) continue;
                region[n] = next;
                queue.push_back(n);
            }
        }
        ++next;
    }
    return region;
}

// The area's cells must be open exactly where the flood fill found a region, and two cells must
// share an area region exactly when they share a flood-fill region.
void ExpectSamePartition(WalkableArea& area, const GridData& grid, const std::vector<CellCoord>& barred,
                         const std::string& label) {
    const std::vector<int> fresh = FloodFillRegions(grid, barred);
    const int w = grid.Size().x;
    std::map<int, int> areaOfFresh, freshOfArea;
    for (int i = 0; i < static_cast<int>(fresh.size()); ++i) {
        const int p = area.PaddedIndex(i % w, i / w);
        ASSERT_EQ(area.IsOpen(p), fresh[i] != -1) << label << " cell " << i;
        if (fresh[i] == -1) continue;
        const int mine = area.RegionOf(p);
        auto [a, newA] = areaOfFresh.emplace(fresh[i], mine);
        auto [f, newF] = freshOfArea.emplace(mine, fresh[i]);
        ASSERT_EQ(a->second, mine) << label << ": one region split in two labels at cell " << i;
        ASSERT_EQ(f->second, fresh[i]) << label << ": two regions share a label at cell " << i;
    }
}

CellData Cell(CellType type) {
    CellData d;
    d.RoomId = -1;
    d.Type = type;
    return d;
}

}  // namespace

TEST(WalkableArea, RegionsMatchAFreshFloodFillAfterEveryChange) {
    std::mt19937 rng(4242u);
    auto roll = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int g = 0; g < 40; ++g) {
        GridData grid({roll(1, 16), roll(1, 16)}, {roll(-3, 3), roll(-3, 3), 0});
        const CellCoord o = grid.OriginCell();
        auto randomCell = [&] { return CellCoord{o.x + roll(0, grid.Size().x - 1), o.y + roll(0, grid.Size().y - 1), 0}; };
        for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, Cell(roll(0, 99) < 30 ? CellType::Wall : CellType::Floor));
        // Every third grid has restricted cells barred to its walker.
        std::vector<CellCoord> barred;
        if (g % 3 == 2)
            for (CellCoord c : grid.AllCellsInBounds())
                if (roll(0, 99) < 10) barred.push_back(c);
        WalkableArea area(barred);
        area.Sync(grid);
        ExpectSamePartition(area, grid, barred, "grid " + std::to_string(g) + " first build");
        for (int step = 0; step < 60; ++step) {
            // Walls built and taken down, doors placed, closed and opened, objects that block.
            const CellCoord c = randomCell();
            switch (roll(0, 4)) {
                case 0: grid.SetCell(c, CellType::Wall); break;
                case 1: grid.SetCell(c, CellType::Floor); break;
                case 2: grid.SetObject(c, ObjectType::Door); break;
                case 3: grid.ToggleDoor(c); break;
                default: {
                    CellData d = grid.GetCell(c);
                    d.ObjectBlocksWalk = !d.ObjectBlocksWalk;
                    grid.OverwriteCellData(c, d);
                }
            }
            // Sometimes several changes come between two syncs.
            if (roll(0, 3) == 0) continue;
            area.Sync(grid);
            if (HasFatalFailure()) return;
            ExpectSamePartition(area, grid, barred, "grid " + std::to_string(g) + " step " + std::to_string(step));
        }
    }
}

TEST(WalkableArea, FollowsLongBurstsClearedGridsAndOtherGrids) {
    GridData grid({30, 30}, {0, 0, 0});
    for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, Cell(CellType::Floor));
    WalkableArea area;
    area.Sync(grid);
    // More changes than the grid lists: the area starts over instead of missing some.
    for (int i = 0; i < 1500; ++i) grid.SetCell({i % 30, (i / 30) % 30, 0}, i % 7 ? CellType::Wall : CellType::Floor);
    area.Sync(grid);
    ExpectSamePartition(area, grid, {}, "after a long burst");
    grid.ClearAll();
    area.Sync(grid);
    ExpectSamePartition(area, grid, {}, "after clearing");
    // A copy is another grid: after both change once, the area must not take the copy for the
    // grid it has already seen.
    GridData copy = grid;
    grid.OverwriteCellData({3, 3, 0}, Cell(CellType::Floor));
    copy.OverwriteCellData({20, 20, 0}, Cell(CellType::Floor));
    area.Sync(grid);
    ExpectSamePartition(area, grid, {}, "the grid");
    area.Sync(copy);
    ExpectSamePartition(area, copy, {}, "the copy");
}
