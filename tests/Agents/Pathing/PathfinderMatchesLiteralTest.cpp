#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Agents/Pathing/LiteralPathfinder.h"
#include "Agents/Pathing/Pathfinder.h"
#include "Engine/Format.h"

using namespace Tolvaran;
using Agents::Pathing::CellFilter;
using Agents::Pathing::CrewZoneAccess;
using Agents::Pathing::Pathfinder;
using Engine::CellCoord;
using Grid::CellData;
using Grid::CellType;
using Grid::GridData;
using Grid::ObjectType;

namespace {

// Random grids and queries for comparing the fast search with the literal one. The test's own
// generator, so failures replay.
class RandomGrids {
public:
    explicit RandomGrids(std::uint32_t seed) : _rng(seed) {}

    int Int(int lo, int hiInclusive) { return std::uniform_int_distribution<int>(lo, hiInclusive)(_rng); }
    bool Chance(int percent) { return Int(0, 99) < percent; }

    CellData RandomCell() {
        CellData d;
        d.RoomId = -1;
        const int roll = Int(0, 99);
        if (roll < 8) return d;  // void
        if (roll < 30) d.Type = CellType::Wall;
        else if (roll < 36) d.Type = CellType::Scaffold;
        else d.Type = CellType::Floor;
        if (d.Type != CellType::Wall && Chance(12)) {
            d.Object = ObjectType::Door;
            d.DoorSealed = Chance(50);
        } else if (d.Type != CellType::Wall && Chance(5)) {
            d.Object = ObjectType::Hydroponics;
            d.ObjectBlocksWalk = Chance(70);
        }
        return d;
    }

    void Fill(GridData& grid) {
        for (CellCoord c : grid.AllCellsInBounds()) grid.OverwriteCellData(c, RandomCell());
    }

    // Mostly open cells with a few walls, or a dense field: both kinds of maze matter.
    void FillWithDensity(GridData& grid, int wallPercent) {
        for (CellCoord c : grid.AllCellsInBounds()) {
            CellData d;
            d.RoomId = -1;
            d.Type = Chance(wallPercent) ? CellType::Wall : CellType::Floor;
            grid.OverwriteCellData(c, d);
        }
    }

    // Mostly walkable cells, else cells in and a little around the grid; now and then a
    // far-away cell or another z.
    CellCoord Query(const GridData& grid) {
        if (Chance(60)) {
            std::vector<CellCoord> walkable;
            for (CellCoord c : grid.AllCellsInBounds())
                if (grid.PeekCell(c).IsWalkable()) walkable.push_back(c);
            if (!walkable.empty()) return walkable[Int(0, static_cast<int>(walkable.size()) - 1)];
        }
        if (Chance(3)) return CellCoord::None();
        const CellCoord o = grid.OriginCell();
        CellCoord c{o.x + Int(-2, grid.Size().x + 1), o.y + Int(-2, grid.Size().y + 1), 0};
        if (Chance(3)) c.z = 1;
        return c;
    }

    // No filter, or one that forbids a random set of cells.
    CellFilter Filter(const GridData& grid) {
        if (Chance(50)) return {};
        std::set<std::pair<int, int>> forbidden;
        const int count = Int(1, 1 + grid.Size().x * grid.Size().y / 6);
        for (int i = 0; i < count; ++i) {
            const CellCoord o = grid.OriginCell();
            forbidden.insert({o.x + Int(0, grid.Size().x - 1), o.y + Int(0, grid.Size().y - 1)});
        }
        return [forbidden](CellCoord c) { return forbidden.count({c.x, c.y}) == 0; };
    }

    void Mutate(GridData& grid, int changes) {
        const CellCoord o = grid.OriginCell();
        for (int i = 0; i < changes; ++i) {
            CellCoord c{o.x + Int(0, grid.Size().x - 1), o.y + Int(0, grid.Size().y - 1), 0};
            switch (Int(0, 3)) {
                case 0: grid.SetCell(c, CellType::Floor); break;
                case 1: grid.SetCell(c, CellType::Wall); break;
                case 2: grid.ToggleDoor(c); break;
                default: grid.OverwriteCellData(c, RandomCell()); break;
            }
        }
    }

private:
    std::mt19937 _rng;
};

std::string Describe(CellCoord c) { return Engine::Format("({0}, {1}, {2})", {c.x, c.y, c.z}); }

// Returns the number of queries that found a path, so callers can check the mix is sensible.
int CompareQueries(RandomGrids& random, const GridData& grid, int queries, const std::string& label) {
    int found = 0;
    for (int q = 0; q < queries; ++q) {
        const CellCoord start = random.Query(grid);
        const CellCoord goal = random.Query(grid);
        const CellFilter filter = random.Filter(grid);
        std::vector<CellCoord> literalPath, fastPath;
        const bool literal = Agents::Pathing::Literal::TryFindPath(grid, start, goal, filter, literalPath);
        const bool fast = Pathfinder::TryFindPath(grid, start, goal, filter, fastPath);
        EXPECT_EQ(fast, literal) << label << " query " << q << " " << Describe(start) << " -> " << Describe(goal);
        EXPECT_EQ(fastPath, literalPath) << label << " query " << q << " " << Describe(start) << " -> " << Describe(goal);
        if (fast != literal || fastPath != literalPath) return -1;
        found += literal ? 1 : 0;
    }
    return found;
}

// Restricted cells, each with the crew ids allowed in, that can list what a crew member may not
// enter the way the zone manager does.
class PaintedZones : public CrewZoneAccess {
public:
    std::map<std::pair<int, int>, std::set<int>> restricted;  // (y, x) -> allowed crew ids

    bool IsCellAllowedForCrew(CellCoord c, int crewId) const override {
        auto it = restricted.find({c.y, c.x});
        return it == restricted.end() || it->second.count(crewId) > 0;
    }
    bool TryListBarredCells(int crewId, std::vector<CellCoord>& barred) const override {
        barred.clear();
        for (const auto& [yx, allowed] : restricted)
            if (!allowed.count(crewId)) barred.push_back({yx.second, yx.first, 0});
        return true;  // the map's (y, x) order is row order
    }
    std::uint64_t PermissionVersion() const override { return _version; }
    void Changed() {
        static std::uint64_t next = 1u << 20;  // never a version another keeper had
        _version = ++next;
    }

private:
    std::uint64_t _version = 0;
};

}  // namespace

TEST(PathfinderMatchesLiteral, GridsChangedBetweenEveryQuery) {
    // One wall, door or blocking object changes before each query, so every answer comes from
    // region labels that were just updated for that one change.
    RandomGrids random(991u);
    for (int wallPercent : {15, 35}) {
        GridData grid({24, 24}, {3, -7, 0});
        random.FillWithDensity(grid, wallPercent);
        for (int q = 0; q < 150; ++q) {
            random.Mutate(grid, 1);
            ASSERT_GE(CompareQueries(random, grid, 1, "walls " + std::to_string(wallPercent) + "% query " + std::to_string(q)), 0);
        }
    }
}

TEST(PathfinderMatchesLiteral, CrewPathsUnderPaintedZonesAndGridChanges) {
    RandomGrids random(31337u);
    GridData grid({20, 20}, {0, 0, 0});
    random.FillWithDensity(grid, 20);
    PaintedZones zones;
    const int crews[] = {-1, 11, 12, 13};
    int cutOffByZones = 0;
    for (int step = 0; step < 600; ++step) {
        const int roll = random.Int(0, 9);
        if (roll == 0) {
            random.Mutate(grid, 1);
        } else if (roll == 1) {
            // Paint or erase a small restricted block; some crew are let in.
            const int x0 = random.Int(0, 17), y0 = random.Int(0, 17);
            const bool erase = random.Chance(30);
            std::set<int> allowed;
            for (int crew : {11, 12, 13})
                if (random.Chance(40)) allowed.insert(crew);
            for (int y = y0; y < y0 + 3; ++y)
                for (int x = x0; x < x0 + 3; ++x) {
                    if (erase) zones.restricted.erase({y, x});
                    else zones.restricted[{y, x}] = allowed;
                }
            zones.Changed();
        } else {
            const int crew = crews[random.Int(0, 3)];
            const CellCoord start = random.Query(grid), goal = random.Query(grid);
            CellFilter filter;
            if (crew != -1) filter = [&zones, crew](CellCoord c) { return zones.IsCellAllowedForCrew(c, crew); };
            std::vector<CellCoord> literalPath, fastPath, unzoned;
            const bool literal = Agents::Pathing::Literal::TryFindPath(grid, start, goal, filter, literalPath);
            const bool fast = Pathfinder::TryFindPath(grid, start, goal, &zones, crew, fastPath);
            ASSERT_EQ(fast, literal) << "step " << step << " crew " << crew << " " << Describe(start) << " -> " << Describe(goal);
            ASSERT_EQ(fastPath, literalPath) << "step " << step << " crew " << crew;
            if (!literal && Agents::Pathing::Literal::TryFindPath(grid, start, goal, {}, unzoned)) ++cutOffByZones;
        }
    }
    // The zones must actually have cut some goals off for the comparison to mean anything.
    EXPECT_GT(cutOffByZones, 5);
}

TEST(PathfinderMatchesLiteral, SmallRandomGridsWithDoorsZonesAndChanges) {
    RandomGrids random(20240611u);
    int found = 0, total = 0;
    for (int g = 0; g < 300; ++g) {
        GridData grid({random.Int(1, 12), random.Int(1, 12)}, {random.Int(-4, 4), random.Int(-4, 4), 0});
        random.Fill(grid);
        // The same grid, changed between rounds: stale region labels must never refuse a path.
        for (int round = 0; round < 4; ++round) {
            const int f = CompareQueries(random, grid, 25, "grid " + std::to_string(g) + " round " + std::to_string(round));
            ASSERT_GE(f, 0);
            found += f;
            total += 25;
            random.Mutate(grid, random.Int(1, 6));
        }
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(found, total / 4);
    EXPECT_LT(found, total * 3 / 4);
}

TEST(PathfinderMatchesLiteral, LargerOpenAndDenseGrids) {
    RandomGrids random(77u);
    for (int wallPercent : {5, 25, 38, 45}) {
        GridData grid({40, 30}, {-10, 5, 0});
        random.FillWithDensity(grid, wallPercent);
        for (int round = 0; round < 3; ++round) {
            ASSERT_GE(CompareQueries(random, grid, 40, "walls " + std::to_string(wallPercent) + "%"), 0);
            random.Mutate(grid, 10);
        }
    }
}

TEST(PathfinderMatchesLiteral, GridsOfTheSameShapeTakenInTurns) {
    // One set of shared buffers serves every grid; alternating grids must not leak answers.
    RandomGrids random(5u);
    GridData a({10, 10}, {0, 0, 0});
    GridData b({10, 10}, {0, 0, 0});
    random.Fill(a);
    random.Fill(b);
    for (int round = 0; round < 40; ++round) {
        ASSERT_GE(CompareQueries(random, round % 2 ? a : b, 10, "alternating " + std::to_string(round)), 0);
        random.Mutate(round % 2 ? b : a, 3);
    }
}
