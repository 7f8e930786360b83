#include "Grid/RoomDetector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Grid/CellTraits.h"

namespace Tolvaran::Grid {

namespace {

constexpr int kNoRoom = -1;
// Marks the border cells of the padded plane: outside the grid.
constexpr std::uint8_t kOutside = 128;

// The grid's cells with a border of outside cells around them, so fills need no bounds tests:
// cell (column, row) is at (row + 1) * paddedWidth + column + 1, and its neighbours in
// RoomDetector::Neighbours order (east, west, north, south) are at +1, -1, +paddedWidth and
// -paddedWidth. Each entry is the cell's trait bits, or kOutside.
struct Plane {
    explicit Plane(const GridData& grid)
        : width(grid.Size().x),
          height(grid.Size().y),
          paddedWidth(width + 2),
          count(paddedWidth * (height + 2)),
          origin(grid.OriginCell()),
          traits(count, kOutside) {
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                traits[Index(column, row)] = grid.TraitsAt(row * width + column);
        step = {1, -1, paddedWidth, -paddedWidth};
    }

    int Index(int column, int row) const { return (row + 1) * paddedWidth + column + 1; }
    bool TryIndex(CellCoord c, int& index) const {
        const long long column = static_cast<long long>(c.x) - origin.x;
        const long long row = static_cast<long long>(c.y) - origin.y;
        if (c.z != 0 || column < 0 || row < 0 || column >= width || row >= height) return false;
        index = Index(static_cast<int>(column), static_cast<int>(row));
        return true;
    }
    bool Has(int index, std::uint8_t bit) const { return (traits[index] & bit) != 0; }

    int width;
    int height;
    int paddedWidth;
    int count;
    CellCoord origin;
    std::vector<std::uint8_t> traits;
    std::array<int, 4> step{};
};

// The previous layout's oxygen per tile for every cell that was in a room.
struct CarryOver {
    CarryOver(const Plane& plane, const RoomMap* oldRooms) : roomed(plane.count, 0), perTile(plane.count, 0.0f) {
        if (oldRooms == nullptr) return;
        for (const auto& [id, room] : *oldRooms) {
            const float value = room.Volume() < 1 ? 0.0f : room.Oxygen / static_cast<float>(room.Volume());
            for (CellCoord c : room.Cells) {
                int index = 0;
                if (!plane.TryIndex(c, index)) continue;
                roomed[index] = 1;
                perTile[index] = value;
            }
        }
    }

    std::vector<std::uint8_t> roomed;
    std::vector<float> perTile;
};

// Floor cells that air from the grid's rim reaches: a fill from every rim cell that is not
// sealing, through every cell of the grid that is not sealing.
std::vector<std::uint8_t> FindExposedFloors(const GridData& grid, const Plane& plane) {
    std::vector<std::uint8_t> reached(plane.count, 0);
    std::vector<int> queue;
    for (CellCoord c : grid.BoundaryCells()) {
        int index = 0;
        // Rim cells of one-row or one-column grids come twice; entering them once is the same fill.
        if (!plane.TryIndex(c, index) || reached[index] || plane.Has(index, CellTraits::kSealing)) continue;
        reached[index] = 1;
        queue.push_back(index);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int d : plane.step) {
            const int n = queue[head] + d;
            if (reached[n] || plane.Has(n, CellTraits::kSealing | kOutside)) continue;
            reached[n] = 1;
            queue.push_back(n);
        }
    }
    std::vector<std::uint8_t> exposed(plane.count, 0);
    for (int i : queue) exposed[i] = plane.Has(i, CellTraits::kFloor) ? 1 : 0;
    return exposed;
}

// What each cell means to the room fill and the leak count, worked out once per cell in one
// pass instead of again for every neighbour that looks at it.
enum Role : std::uint8_t {
    kRoomCell = 1,      // may join a room
    kLeaks = 2,         // a room cell beside it loses air through that side
    kOpenDoor = 4,      // an open door: whether a side leaks depends on the cell behind it
    kLeaksBehind = 8,   // behind an open door, it lets the air out
};

// Room cells: floor without a door that is not air-tight, and either not exposed or in a room
// before (a breached room stays a room and leaks). Sides leak to outside the grid, void and
// exposed floor, and through an open door to outside, void or exposed floor behind it.
std::vector<std::uint8_t> CellRoles(const Plane& plane, const std::vector<std::uint8_t>& exposed,
                                    const CarryOver& carry) {
    std::vector<std::uint8_t> roles(plane.count, 0);
    for (int i = 0; i < plane.count; ++i) {
        const bool outside = plane.Has(i, kOutside);
        const bool sealing = plane.Has(i, CellTraits::kSealing);
        const bool floor = plane.Has(i, CellTraits::kFloor);
        const bool exposedFloor = floor && exposed[i];
        const bool voidCell = plane.Has(i, CellTraits::kVoid);
        std::uint8_t role = 0;
        if (floor && !plane.Has(i, CellTraits::kAirTight | CellTraits::kDoor) && (!exposed[i] || carry.roomed[i]))
            role |= kRoomCell;
        if (outside || (!sealing && (exposedFloor || voidCell))) role |= kLeaks;
        else if (!sealing && plane.Has(i, CellTraits::kDoor)) role |= kOpenDoor;
        if (outside || voidCell || exposedFloor) role |= kLeaksBehind;
        roles[i] = role;
    }
    return roles;
}

// The sides of one room cell open to space.
int LeakEdgesOf(const Plane& plane, int cell, const std::vector<std::uint8_t>& roles) {
    int edges = 0;
    for (int d : plane.step) {
        const std::uint8_t role = roles[cell + d];
        if (role & kLeaks) ++edges;
        else if ((role & kOpenDoor) && (roles[cell + 2 * d] & kLeaksBehind)) ++edges;
    }
    return edges;
}

// Writes the new room ids: -1 for every cell with an entry that is in no room. Only ids that
// change are written; the result is what resetting every id to -1 and then writing the rooms
// would leave.
void WriteRoomIds(GridData& grid, const Plane& plane, const std::vector<int>& roomOf) {
    for (int row = 0; row < plane.height; ++row) {
        for (int column = 0; column < plane.width; ++column) {
            const int i = row * plane.width + column;
            const int room = roomOf[plane.Index(column, row)];
            // A cell without an entry reads as RoomId 0, is never in a room and stays without one.
            if (!grid.HasEntryAt(i) || grid.RoomIdAt(i) == room) continue;
            grid.SetRoomId({plane.origin.x + column, plane.origin.y + row, 0}, room);
        }
    }
}

}  // namespace

RoomMap RoomDetector::RebuildRooms(GridData& grid, const RoomMap* oldRooms) {
    const Plane plane(grid);
    const CarryOver carry(plane, oldRooms);
    const std::vector<std::uint8_t> exposed = FindExposedFloors(grid, plane);

    const std::vector<std::uint8_t> roles = CellRoles(plane, exposed, carry);

    std::vector<int> roomOf(plane.count, kNoRoom);
    std::vector<RoomData> found;
    std::vector<int> queue;
    // Seeds in row order; border cells are never room cells.
    for (int seed = 0; seed < plane.count; ++seed) {
        if (roomOf[seed] != kNoRoom || !(roles[seed] & kRoomCell)) continue;
        RoomData room;
        room.Id = static_cast<int>(found.size());
        queue.clear();
        queue.push_back(seed);
        roomOf[seed] = room.Id;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int d : plane.step) {
                const int n = queue[head] + d;
                if (roomOf[n] != kNoRoom || !(roles[n] & kRoomCell)) continue;
                roomOf[n] = room.Id;
                queue.push_back(n);
            }
        }
        // Oxygen summed in the order the cells joined the room.
        float sum = 0.0f;
        int carried = 0;
        for (int i : queue) {
            if (!carry.roomed[i]) continue;
            sum += carry.perTile[i];
            ++carried;
        }
        room.Oxygen = carried > 0 ? sum : 0.0f;
        for (int i : queue) room.LeakEdges += LeakEdgesOf(plane, i, roles);
        room.LeaksToSpace = room.LeakEdges > 0;
        room.Cells.reserve(queue.size());
        found.push_back(std::move(room));
    }

    // One pass in row order lists every room's cells already sorted.
    for (int row = 0; row < plane.height; ++row)
        for (int column = 0; column < plane.width; ++column)
            if (const int room = roomOf[plane.Index(column, row)]; room != kNoRoom)
                found[room].Cells.push_back({plane.origin.x + column, plane.origin.y + row, 0});
    WriteRoomIds(grid, plane, roomOf);

    RoomMap rooms;
    for (RoomData& room : found) rooms.emplace_hint(rooms.end(), room.Id, std::move(room));
    return rooms;
}

}  // namespace Tolvaran::Grid
