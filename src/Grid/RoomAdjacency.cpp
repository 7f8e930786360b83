/*
 * Starts the graph with an entry for every room, then scans the grid for open doors and links each
 * pair of distinct rooms found on a door's four sides, in both directions.
 */
#include "Grid/RoomAdjacency.h"

#include <algorithm>

namespace Tolvaran::Grid {

namespace {

bool IsOpenDoor(const CellData& cd) {
    return cd.Object == ObjectType::Door && !cd.DoorSealed && !cd.DoorAirTight;
}

}  // namespace

RoomGraph RoomAdjacency::BuildAdjacency(const GridData& grid, const RoomMap& rooms) {
    RoomGraph graph;
    for (const auto& entry : rooms) graph[entry.first];

    for (CellCoord c : grid.AllCellsInBounds()) {
        if (!IsOpenDoor(grid.PeekCell(c))) continue;
        // The distinct rooms on the door's four sides; at most four.
        std::array<int, 4> ids{};
        int count = 0;
        for (CellCoord d : Neighbours) {
            const CellCoord n = c + d;
            if (!grid.IsInsideBounds(n)) continue;
            const CellData& cd = grid.PeekCell(n);
            // The floor test is needed beside the id test: a cell without an entry reads as RoomId
            // 0, which is also a real room's id.
            if (cd.Type != CellType::Floor || cd.RoomId < 0) continue;
            // Searches only the filled slots, since unused ones hold 0, a valid id. A door with
            // room 2 on both sides yields one id and so no pair.
            if (std::find(ids.begin(), ids.begin() + count, cd.RoomId) == ids.begin() + count) {
                ids[count++] = cd.RoomId;
            }
        }
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                auto a = graph.find(ids[i]);
                auto b = graph.find(ids[j]);
                if (a == graph.end() || b == graph.end()) continue;
                a->second.insert(ids[j]);
                b->second.insert(ids[i]);
            }
        }
    }
    return graph;
}

}  // namespace Tolvaran::Grid
