// Runs the room rebuild, enclosure test and adjacency step by step with plain hash sets and
// queues beside the dense implementations, on random ships, and requires identical results.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Random.h"
#include "Grid/RoomAdjacency.h"
#include "Grid/RoomDetector.h"
#include "Grid/ShipEnclosureChecker.h"
#include "GridFixture.h"

namespace Tolvaran::Grid {
namespace {

// The order decides the sequence in which a fill adds cells to a room, and with it the order of
// the float sum for oxygen. That sum is compared exactly, so reordering these can change its last
// bits.
constexpr CellCoord kNeighbours[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// Void, scaffold and open doors all let air through. The air-tight flag seals whether the door is
// open or closed, and is tested without looking at the object.
bool Sealing(const CellData& cd) {
    return cd.Type == CellType::Wall || cd.DoorAirTight || (cd.Object == ObjectType::Door && cd.DoorSealed);
}

// Oxygen is the total for the room, not an amount per cell.
struct LiteralRoom {
    std::vector<CellCoord> cells;  // insertion order
    float oxygen = 0.0f;
    int leaks = 0;
};
using LiteralRooms = std::map<int, LiteralRoom>;

// Floods inward from the unsealed rim cells. Void and scaffold carry the flood, but only floor is
// recorded as exposed.
std::unordered_set<CellCoord> LiteralExposed(const GridData& g) {
    std::unordered_set<CellCoord> result, visited;
    std::deque<CellCoord> queue;
    for (CellCoord c : g.BoundaryCells()) {
        // BoundaryCells can yield a cell twice on one-row or one-column grids, which queues it
        // twice. That is harmless: its neighbours are already visited the second time, and the
        // result is a set.
        if (!Sealing(g.GetCell(c))) {
            visited.insert(c);
            queue.push_back(c);
        }
    }
    while (!queue.empty()) {
        CellCoord c = queue.front();
        queue.pop_front();
        if (g.GetCell(c).Type == CellType::Floor) result.insert(c);
        for (CellCoord d : kNeighbours) {
            CellCoord n = c + d;
            if (g.IsInsideBounds(n) && !visited.count(n) && !Sealing(g.GetCell(n))) {
                visited.insert(n);
                queue.push_back(n);
            }
        }
    }
    return result;
}

// Counts sides, not cells: one open cell touching two room cells adds 2. Exposed cells of the same
// room count as well, so two adjacent exposed cells add an edge from each side.
int LiteralLeaks(const GridData& g, const std::vector<CellCoord>& cells,
                 const std::unordered_set<CellCoord>& exposed) {
    int edges = 0;
    for (CellCoord c : cells) {
        for (CellCoord d : kNeighbours) {
            CellCoord n = c + d;
            if (!g.IsInsideBounds(n)) { ++edges; continue; }
            CellData nd = g.GetCell(n);
            if (Sealing(nd)) continue;
            if (nd.Type == CellType::Floor && exposed.count(n)) { ++edges; continue; }
            if (nd.Type == CellType::Void) { ++edges; continue; }
            if (nd.Object == ObjectType::Door) {
                // Reached only for an open door that is not itself exposed floor. The look goes
                // one cell straight on: from (1, 1) through a door at (2, 1) it tests (3, 1).
                // Scaffold or unexposed floor there adds nothing.
                CellCoord b = c + d + d;
                if (!g.IsInsideBounds(b)) { ++edges; continue; }
                CellData bd = g.GetCell(b);
                if (bd.Type == CellType::Void) ++edges;
                else if (bd.Type == CellType::Floor && exposed.count(b)) ++edges;
            }
        }
    }
    return edges;
}

// Rewrites the room ids in the grid and returns the new rooms. The old layout supplies two things:
// the oxygen per cell, and the set of cells that may stay roomed although they are now exposed.
LiteralRooms LiteralRebuild(GridData& g, const LiteralRooms* old) {
    std::unordered_map<CellCoord, float> carry;
    std::unordered_set<CellCoord> roomed;
    if (old) {
        for (const auto& [id, r] : *old) {
            // A room without cells would otherwise divide by zero.
            float perTile = r.cells.size() < 1 ? 0.0f : r.oxygen / static_cast<float>(r.cells.size());
            for (CellCoord c : r.cells) {
                carry[c] = perTile;
                roomed.insert(c);
            }
        }
    }
    auto exposed = LiteralExposed(g);
    // Every cell is written back with room id -1, which also drops stored records that held
    // nothing but a room id. Missing cells stay missing, since their record becomes empty too.
    for (CellCoord c : g.AllCellsInBounds()) {
        CellData cd = g.GetCell(c);
        cd.RoomId = -1;
        g.OverwriteCellData(c, cd);
    }
    // Doors belong to no room and so divide them. Exposed floor is refused unless it was in a room
    // before, which is how a breached room survives while fresh floor in the open never becomes
    // one.
    auto eligible = [&](CellCoord c) {
        CellData cd = g.GetCell(c);
        if (cd.Type != CellType::Floor || cd.DoorAirTight || cd.Object == ObjectType::Door) return false;
        return !exposed.count(c) || roomed.count(c);
    };
    LiteralRooms result;
    std::unordered_set<CellCoord> visited;
    int counter = 0;
    // Seeds come in row order from the bottom, so ids run from 0 without gaps in the order of each
    // room's first cell.
    for (CellCoord seed : g.AllCellsInBounds()) {
        if (visited.count(seed) || !eligible(seed)) continue;
        LiteralRoom room;
        std::deque<CellCoord> queue{seed};
        visited.insert(seed);
        while (!queue.empty()) {
            CellCoord p = queue.front();
            queue.pop_front();
            room.cells.push_back(p);
            CellData cd = g.GetCell(p);
            cd.RoomId = counter;
            g.OverwriteCellData(p, cd);
            for (CellCoord d : kNeighbours) {
                CellCoord n = p + d;
                if (g.IsInsideBounds(n) && !visited.count(n) && eligible(n)) {
                    visited.insert(n);
                    queue.push_back(n);
                }
            }
        }
        // Adds the share each cell brings. A room of 4 cells holding 2.0 gives 0.5 per cell, so a
        // split into 3 and 1 yields 1.5 and 0.5. Newly built floor has no share and adds nothing.
        float sum = 0.0f;
        int found = 0;
        for (CellCoord c : room.cells) {
            auto it = carry.find(c);
            if (it != carry.end()) { sum += it->second; ++found; }
        }
        room.oxygen = found > 0 ? sum : 0.0f;
        room.leaks = LiteralLeaks(g, room.cells, exposed);
        result[counter] = room;
        ++counter;
    }
    return result;
}

// The same flood as LiteralExposed, but it stops at the first floor cell reached. A grid without
// floor is therefore enclosed, however open its rim.
bool LiteralEnclosed(const GridData& g) {
    std::unordered_set<CellCoord> visited;
    std::deque<CellCoord> queue;
    for (CellCoord c : g.BoundaryCells()) {
        if (!Sealing(g.GetCell(c))) { visited.insert(c); queue.push_back(c); }
    }
    while (!queue.empty()) {
        CellCoord c = queue.front();
        queue.pop_front();
        if (g.GetCell(c).Type == CellType::Floor) return false;
        for (CellCoord d : kNeighbours) {
            CellCoord n = c + d;
            if (g.IsInsideBounds(n) && !visited.count(n) && !Sealing(g.GetCell(n))) {
                visited.insert(n);
                queue.push_back(n);
            }
        }
    }
    return true;
}

// Reads the room ids stored in the grid, so it must run after the rebuild that produced these
// rooms.
RoomGraph LiteralAdjacency(const GridData& g, const LiteralRooms& rooms) {
    RoomGraph graph;
    // Indexing creates the node, so a room without links still appears with an empty set.
    for (const auto& [id, r] : rooms) graph[id];
    for (CellCoord c : g.AllCellsInBounds()) {
        CellData cd = g.GetCell(c);
        if (cd.Object != ObjectType::Door || cd.DoorSealed || cd.DoorAirTight) continue;
        // A set, so a door with the same room on two sides yields one id and no link.
        std::set<int> ids;
        for (CellCoord d : kNeighbours) {
            CellCoord n = c + d;
            if (!g.IsInsideBounds(n)) continue;
            CellData nd = g.GetCell(n);
            // The floor test matters: a missing cell reads as room id 0 and would otherwise pass
            // for room 0.
            if (nd.Type == CellType::Floor && nd.RoomId >= 0) ids.insert(nd.RoomId);
        }
        for (int a : ids) {
            for (int b : ids) {
                // Checking both ids first keeps the indexing below from adding rooms that are not
                // in the map.
                if (a != b && graph.count(a) && graph.count(b)) {
                    graph[a].insert(b);
                    graph[b].insert(a);
                }
            }
        }
    }
    return graph;
}

CellData RandomCell(Engine::Random& rng) {
    const int roll = rng.Range(0, 100);
    char c = '.';
    // The limits are cumulative: a roll of 30 to 44 gives scaffold, and 55 or more leaves plain
    // floor.
    if (roll < 6) c = ' ';
    else if (roll < 30) c = '#';
    else if (roll < 45) c = ',';
    else if (roll < 50) c = 'D';
    else if (roll < 53) c = 'S';
    else if (roll < 55) c = 'A';
    return Testing::CellFromChar(c);
}

void ExpectSame(const RoomMap& fast, const LiteralRooms& literal, const GridData& fastGrid,
                const GridData& literalGrid, int step) {
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // checks.
    ASSERT_EQ(fast.size(), literal.size()) << "step " << step;
    for (const auto& [id, lr] : literal) {
        const RoomData& fr = fast.at(id);
        std::vector<CellCoord> sorted = lr.cells;
        // The rebuilt rooms list their cells in row order, while the literal ones are in fill
        // order, so a copy is sorted for the comparison.
        std::sort(sorted.begin(), sorted.end(), CellRowOrderLess{});
        EXPECT_EQ(fr.Id, id);
        EXPECT_EQ(fr.Cells, sorted) << "step " << step << " room " << id;
        EXPECT_EQ(fr.Oxygen, lr.oxygen) << "step " << step << " room " << id;  // bit-identical
        EXPECT_EQ(fr.LeakEdges, lr.leaks) << "step " << step << " room " << id;
        EXPECT_EQ(fr.LeaksToSpace, lr.leaks > 0);
    }
    // Catches what the cell comparison below cannot: a stored zero record and a missing entry read
    // alike.
    EXPECT_EQ(fastGrid.EntryCount(), literalGrid.EntryCount()) << "step " << step;
    for (CellCoord c : fastGrid.AllCellsInBounds()) {
        EXPECT_EQ(fastGrid.GetCell(c), literalGrid.GetCell(c)) << "step " << step;
    }
}

TEST(RoomReferenceTest, DenseRebuildMatchesTheLiteralAlgorithmOnRandomShips) {
    int roomsSeen = 0, leakingRoomsSeen = 0, carriedOxygenSeen = 0;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        Engine::Random rng(seed);
        const GridSize size{rng.Range(1, 16), rng.Range(1, 14)};
        const CellCoord origin{rng.Range(-5, 5), rng.Range(-5, 5), 0};
        GridData fastGrid(size, origin);
        for (CellCoord c : fastGrid.AllCellsInBounds()) {
            // Leave some cells without entries at all, and some stored with RoomId 0.
            if (rng.Range(0, 10) == 0) continue;
            // A mostly walled hull, so rooms form and breaches open them.
            const bool rim = c.x == origin.x || c.y == origin.y || c.x == origin.x + size.x - 1 ||
                             c.y == origin.y + size.y - 1;
            CellData d = (rim && rng.Range(0, 10) != 0) ? Testing::CellFromChar('#') : RandomCell(rng);
            if (rng.Range(0, 4) == 0) d.RoomId = 0;
            fastGrid.OverwriteCellData(c, d);
        }
        // Each algorithm writes room ids into its own copy, so neither sees the other's results.
        GridData literalGrid = fastGrid;
        RoomMap fast;
        LiteralRooms literal;
        for (int step = 0; step < 6; ++step) {
            const RoomMap* oldFast = step == 0 ? nullptr : &fast;
            const LiteralRooms* oldLiteral = step == 0 ? nullptr : &literal;
            // Both rebuilds finish before the old rooms are replaced, because the old pointers
            // refer to the very maps assigned below.
            RoomMap nextFast = RoomDetector::RebuildRooms(fastGrid, oldFast);
            LiteralRooms nextLiteral = LiteralRebuild(literalGrid, oldLiteral);
            fast = std::move(nextFast);
            literal = std::move(nextLiteral);
            ExpectSame(fast, literal, fastGrid, literalGrid, step);
            for (const auto& [id, room] : fast) {
                ++roomsSeen;
                leakingRoomsSeen += room.LeaksToSpace ? 1 : 0;
                carriedOxygenSeen += room.Oxygen > 0.0f ? 1 : 0;
            }
            EXPECT_EQ(ShipEnclosureChecker::IsFullyEnclosed(fastGrid), LiteralEnclosed(literalGrid));
            EXPECT_EQ(RoomAdjacency::BuildAdjacency(fastGrid, fast), LiteralAdjacency(literalGrid, literal));

            // Oxygen as the air simulation would leave it, then a burst of building.
            for (auto& [id, room] : fast) {
                // Set after the comparison and given to both sides alike, so it becomes the old
                // oxygen that the next step has to share out.
                const float o2 = rng.Range(0.0f, 1.2f) * static_cast<float>(room.Volume());
                room.Oxygen = o2;
                literal[id].oxygen = o2;
            }
            for (int k = 0; k < 6; ++k) {
                CellCoord c{origin.x + rng.Range(0, size.x), origin.y + rng.Range(0, size.y), 0};
                CellData d = RandomCell(rng);
                // Keeps the id from the last rebuild, so the next one meets stale ids on changed
                // cells. The room maps stay untouched and still describe the layout before these
                // edits, which lets breached rooms persist.
                d.RoomId = fastGrid.GetCell(c).RoomId;
                fastGrid.OverwriteCellData(c, d);
                literalGrid.OverwriteCellData(c, d);
            }
        }
    }
    // The random ships must exercise the interesting paths, or the comparison proves little.
    EXPECT_GT(roomsSeen, 200);
    EXPECT_GT(leakingRoomsSeen, 50);
    // Step 0 adds nothing to this count, since rooms built without an old layout start with no
    // oxygen.
    EXPECT_GT(carriedOxygenSeen, 100);
}

}  // namespace
}  // namespace Tolvaran::Grid
