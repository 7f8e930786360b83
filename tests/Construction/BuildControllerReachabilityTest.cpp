#include <gtest/gtest.h>

#include <vector>

#include "Agents/Pathing/Pathfinder.h"
#include "Construction/CrewReachability.h"
#include "Engine/Random.h"
#include "Grid/GridData.h"

namespace Tolvaran::Construction {
namespace {

using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;

// A grid of mixed floor, scaffold, walls, void, closed doors and blocking objects.
Grid::GridData RandomShip(std::uint64_t seed) {
    Engine::Random random(seed);
    Grid::GridData grid({24, 18}, {-3, 2, 0});
    for (CellCoord c : grid.AllCellsInBounds()) {
        CellData cd;
        cd.RoomId = -1;
        const int roll = random.Range(0, 100);
        cd.Type = roll < 55 ? CellType::Floor : roll < 65 ? CellType::Scaffold : roll < 85 ? CellType::Wall : CellType::Void;
        if (cd.Type == CellType::Floor && random.Range(0, 10) == 0) {
            cd.Object = Grid::ObjectType::Door;
            cd.DoorSealed = random.Range(0, 2) == 0;
        } else if (cd.Type == CellType::Floor && random.Range(0, 12) == 0) {
            cd.Object = Grid::ObjectType::Bed;
            cd.ObjectBlocksWalk = true;
        }
        grid.OverwriteCellData(c, cd);
    }
    return grid;
}

// The flood fill answers exactly what a path search from any of the crew's cells would.
TEST(BuildCrewReachability, MatchesAPathSearchFromEveryStart) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        const Grid::GridData grid = RandomShip(seed);
        Engine::Random random(seed + 100);
        std::vector<CellCoord> starts;
        for (int i = 0; i < 3; ++i) starts.push_back({random.Range(-3, 21), random.Range(2, 20), 0});
        starts.push_back({-4, 5, 0});  // one pawn just off the grid's edge

        CrewReachability reach;
        reach.Rebuild(grid, starts);
        std::vector<CellCoord> goals(grid.AllCellsInBounds().begin(), grid.AllCellsInBounds().end());
        goals.push_back({-4, 5, 0});
        goals.push_back({40, 40, 0});
        int reachable = 0;
        for (CellCoord goal : goals) {
            bool literal = false;
            std::vector<CellCoord> path;
            for (CellCoord s : starts) literal = literal || Agents::Pathing::Pathfinder::TryFindPath(grid, s, goal, path);
            ASSERT_EQ(reach.CanReach(goal), literal) << "seed " << seed << " goal " << goal.x << "," << goal.y;
            reachable += literal;
        }
        EXPECT_GT(reachable, 4) << "the maps should give the flood fill something to do";
    }
}

void ExpectSameAnswers(const CrewReachability& kept, const CrewReachability& fresh, const Grid::GridData& grid,
                       int step) {
    for (CellCoord goal : grid.AllCellsInBounds())
        ASSERT_EQ(kept.CanReach(goal), fresh.CanReach(goal)) << "step " << step << " goal " << goal.x << "," << goal.y;
}

// A fill kept from one rebuild to the next answers as a fresh one does, and lists its changes
// since the last one, whatever changed in between: walls and floors, doors, blueprint marks that
// leave walkability alone, the starts, or another grid of the same shape.
TEST(BuildCrewReachability, AKeptFillFollowsEveryChange) {
    Grid::GridData grid = RandomShip(5);
    Engine::Random random(55);
    std::vector<CellCoord> starts{{0, 5, 0}, {10, 10, 0}};
    CrewReachability kept;
    for (int step = 0; step < 60; ++step) {
        const CellCoord cell{random.Range(-3, 21), random.Range(2, 20), 0};
        CellData cd = grid.GetCell(cell);
        switch (step % 5) {
            case 0: cd.Type = cd.Type == CellType::Wall ? CellType::Floor : CellType::Wall; break;
            case 1: cd.HasBlueprint = !cd.HasBlueprint; break;
            case 2: cd.Object = Grid::ObjectType::Door, cd.DoorSealed = !cd.DoorSealed; break;
            case 3: starts[1] = cell; break;
            case 4: grid = RandomShip(static_cast<std::uint64_t>(step)); break;
        }
        if (step % 5 < 3) grid.OverwriteCellData(cell, cd);
        const CrewReachability previous = kept;
        kept.Rebuild(grid, starts);
        kept.Rebuild(grid, starts);  // nothing changed: the fill is kept
        CrewReachability fresh;
        fresh.Rebuild(grid, starts);
        ExpectSameAnswers(kept, fresh, grid, step);
        if (step == 0) continue;
        std::vector<int> changed, expected;
        ASSERT_TRUE(kept.TryListChanges(previous, changed));
        for (int index = 0; index < grid.Size().x * grid.Size().y; ++index)
            if (kept.CanReach(grid.CellAtIndex(index)) != previous.CanReach(grid.CellAtIndex(index)))
                expected.push_back(index);
        EXPECT_EQ(changed, expected) << "step " << step;
    }
}

}  // namespace
}  // namespace Tolvaran::Construction
