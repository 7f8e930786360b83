#include "Grid/RoomDetector.h"

#include <algorithm>
#include <vector>

namespace Tolvaran::Grid {

namespace {

// The previous layout's oxygen per tile for every cell that was in a room.
struct CarryOver {
    explicit CarryOver(const GridData& grid)
        : roomed(grid.Size(), grid.OriginCell()),
          perTile(static_cast<std::size_t>(grid.Size().x) * grid.Size().y, 0.0f),
          origin(grid.OriginCell()),
          width(grid.Size().x) {}

    std::size_t IndexOf(CellCoord c) const {
        return static_cast<std::size_t>(c.y - origin.y) * width + static_cast<std::size_t>(c.x - origin.x);
    }
    void Record(CellCoord c, float value) {
        roomed.Insert(c);
        if (roomed.Contains(c)) perTile[IndexOf(c)] = value;
    }
    bool TryGet(CellCoord c, float& value) const {
        if (!roomed.Contains(c)) return false;
        value = perTile[IndexOf(c)];
        return true;
    }

    GridCellMask roomed;
    std::vector<float> perTile;
    CellCoord origin;
    int width;
};

CarryOver BuildCarryOver(const GridData& grid, const RoomMap* oldRooms) {
    CarryOver table(grid);
    if (oldRooms == nullptr) return table;
    for (const auto& [id, room] : *oldRooms) {
        const float perTile = room.Volume() < 1 ? 0.0f : room.Oxygen / static_cast<float>(room.Volume());
        for (CellCoord c : room.Cells) table.Record(c, perTile);
    }
    return table;
}

bool IsRoomEligible(const CellData& cd, CellCoord c, const GridCellMask& exposed,
                    const GridCellMask& previouslyRoomed) {
    if (cd.Type != CellType::Floor || cd.DoorAirTight || cd.Object == ObjectType::Door) return false;
    return !exposed.Contains(c) || previouslyRoomed.Contains(c);
}

void ResetRoomIds(GridData& grid) {
    for (CellCoord c : grid.AllCellsInBounds()) {
        // A cell without an entry reads as RoomId 0 and would write back as empty: nothing to do.
        if (grid.HasEntry(c)) grid.SetRoomId(c, -1);
    }
}

}  // namespace

GridCellMask RoomDetector::FindExposedFloors(const GridData& grid) {
    GridCellMask result(grid.Size(), grid.OriginCell());
    GridCellMask visited(grid.Size(), grid.OriginCell());
    std::vector<CellCoord> queue;
    for (CellCoord c : grid.BoundaryCells()) {
        // Rim cells of one-row or one-column grids come twice; entering them once is the same fill.
        if (!IsTraversalBlocked(grid.PeekCell(c)) && visited.Insert(c)) queue.push_back(c);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellCoord c = queue[head];
        if (grid.PeekCell(c).Type == CellType::Floor) result.Insert(c);
        for (CellCoord d : Neighbours) {
            const CellCoord n = c + d;
            if (!grid.IsInsideBounds(n) || visited.Contains(n)) continue;
            if (IsTraversalBlocked(grid.PeekCell(n))) continue;
            visited.Insert(n);
            queue.push_back(n);
        }
    }
    return result;
}

bool RoomDetector::DoorLeadsToSpace(const GridData& grid, CellCoord beyond,
                                    const GridCellMask& exposedFloors) {
    if (!grid.IsInsideBounds(beyond)) return true;
    const CellData& b = grid.PeekCell(beyond);
    if (b.Type == CellType::Void) return true;
    return b.Type == CellType::Floor && exposedFloors.Contains(beyond);
}

int RoomDetector::ComputeLeakEdges(const GridData& grid, const RoomData& room,
                                   const GridCellMask& exposedFloors) {
    int edges = 0;
    for (CellCoord c : room.Cells) {
        for (CellCoord d : Neighbours) {
            const CellCoord n = c + d;
            if (!grid.IsInsideBounds(n)) {
                ++edges;
                continue;
            }
            const CellData& cd = grid.PeekCell(n);
            if (IsTraversalBlocked(cd)) continue;
            if (cd.Type == CellType::Floor && exposedFloors.Contains(n)) {
                ++edges;
            } else if (cd.Type == CellType::Void) {
                ++edges;
            } else if (cd.Object == ObjectType::Door && DoorLeadsToSpace(grid, c + d * 2, exposedFloors)) {
                // An open door passes air on to whatever stands behind it.
                ++edges;
            }
        }
    }
    return edges;
}

RoomMap RoomDetector::RebuildRooms(GridData& grid, const RoomMap* oldRooms) {
    const CarryOver carry = BuildCarryOver(grid, oldRooms);
    const GridCellMask exposed = FindExposedFloors(grid);
    ResetRoomIds(grid);

    RoomMap rooms;
    GridCellMask visited(grid.Size(), grid.OriginCell());
    std::vector<CellCoord> queue;
    int nextId = 0;
    for (CellCoord seed : grid.AllCellsInBounds()) {
        if (visited.Contains(seed) || !IsRoomEligible(grid.PeekCell(seed), seed, exposed, carry.roomed)) {
            continue;
        }
        RoomData room;
        room.Id = nextId;
        queue.clear();
        queue.push_back(seed);
        visited.Insert(seed);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const CellCoord p = queue[head];
            grid.SetRoomId(p, room.Id);
            for (CellCoord d : Neighbours) {
                const CellCoord n = p + d;
                if (!grid.IsInsideBounds(n) || visited.Contains(n)) continue;
                if (!IsRoomEligible(grid.PeekCell(n), n, exposed, carry.roomed)) continue;
                visited.Insert(n);
                queue.push_back(n);
            }
        }

        // Sum in collection order, the order the cells joined the room.
        float sum = 0.0f;
        int found = 0;
        for (CellCoord c : queue) {
            float value = 0.0f;
            if (carry.TryGet(c, value)) {
                sum += value;
                ++found;
            }
        }
        room.Oxygen = found > 0 ? sum : 0.0f;

        room.Cells = queue;
        std::sort(room.Cells.begin(), room.Cells.end(), CellRowOrderLess{});
        room.LeakEdges = ComputeLeakEdges(grid, room, exposed);
        room.LeaksToSpace = room.LeakEdges > 0;
        rooms.emplace(room.Id, std::move(room));
        ++nextId;
    }
    return rooms;
}

}  // namespace Tolvaran::Grid
