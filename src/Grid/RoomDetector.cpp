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

// The cells air from the grid's rim reaches (1, else 0): a fill from every rim cell that is not
// sealing, through every cell of the grid that is not sealing. A floor cell reached is exposed.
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
    return reached;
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
std::uint8_t RoleOf(std::uint8_t traits, bool exposed, bool roomedBefore) {
    const auto has = [traits](std::uint8_t bits) { return (traits & bits) != 0; };
    const bool outside = has(kOutside);
    const bool sealing = has(CellTraits::kSealing);
    const bool floor = has(CellTraits::kFloor);
    const bool exposedFloor = floor && exposed;
    const bool voidCell = has(CellTraits::kVoid);
    std::uint8_t role = 0;
    if (floor && !has(CellTraits::kAirTight | CellTraits::kDoor) && (!exposed || roomedBefore)) role |= kRoomCell;
    if (outside || (!sealing && (exposedFloor || voidCell))) role |= kLeaks;
    else if (!sealing && has(CellTraits::kDoor)) role |= kOpenDoor;
    if (outside || voidCell || exposedFloor) role |= kLeaksBehind;
    return role;
}

// Every cell's role, looked up by its trait byte, whether air from the rim reaches it and
// whether it was in a room before: 1,024 possible inputs, each worked out once.
std::vector<std::uint8_t> CellRoles(const Plane& plane, const std::vector<std::uint8_t>& exposed,
                                    const CarryOver& carry) {
    std::array<std::uint8_t, 1024> byInputs{};
    for (int key = 0; key < 1024; ++key)
        byInputs[key] = RoleOf(static_cast<std::uint8_t>(key & 255), (key & 256) != 0, (key & 512) != 0);
    std::vector<std::uint8_t> roles(plane.count, 0);
    for (int i = 0; i < plane.count; ++i)
        roles[i] = byInputs[plane.traits[i] | (exposed[i] << 8) | (carry.roomed[i] << 9)];
    return roles;
}

// Adds every room's leak edges: the sides of its cells open to space. Counted from the cells
// that let air out rather than from every room cell, since only a few cells of a ship do.
// Such a side is a room cell beside a leaking cell, or beside an open door with a leaking cell
// behind it.
void CountLeakEdges(const Plane& plane, const std::vector<std::uint8_t>& roles, const std::vector<int>& roomOf,
                    std::vector<RoomData>& rooms) {
    for (int i = 0; i < plane.count; ++i) {
        const std::uint8_t role = roles[i];
        if (!(role & (kLeaks | kOpenDoor))) continue;
        for (int d : plane.step) {
            const int cell = i - d;  // the cell whose side, facing d, is this one
            if (cell < 0 || cell >= plane.count || roomOf[cell] == kNoRoom) continue;
            // A door is inside the grid, so the cell behind it is on the padded plane.
            if ((role & kLeaks) || (roles[i + d] & kLeaksBehind)) ++rooms[roomOf[cell]].LeakEdges;
        }
    }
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

    std::vector<std::uint8_t> roles = CellRoles(plane, exposed, carry);

    std::vector<int> roomOf(plane.count, kNoRoom);
    std::vector<RoomData> found;
    std::vector<int> roomSizes;
    std::vector<int> queue(plane.count);  // every cell joins at most one room, once
    // Seeds in row order; border cells are never room cells. A cell that joins a room loses
    // its kRoomCell bit, so one test tells whether a neighbour may still join.
    for (int seed = 0; seed < plane.count; ++seed) {
        if (!(roles[seed] & kRoomCell)) continue;
        RoomData room;
        room.Id = static_cast<int>(found.size());
        // Oxygen summed in the order the cells join the room.
        float sum = 0.0f;
        int carried = 0;
        auto join = [&](int cell, int& tail) {
            roles[cell] &= static_cast<std::uint8_t>(~kRoomCell);
            roomOf[cell] = room.Id;
            queue[tail++] = cell;
            if (!carry.roomed[cell]) return;
            sum += carry.perTile[cell];
            ++carried;
        };
        int tail = 0;
        join(seed, tail);
        for (int head = 0; head < tail; ++head) {
            for (int d : plane.step) {
                const int n = queue[head] + d;
                if (roles[n] & kRoomCell) join(n, tail);
            }
        }
        room.Oxygen = carried > 0 ? sum : 0.0f;
        found.push_back(std::move(room));
        roomSizes.push_back(tail);
    }
    CountLeakEdges(plane, roles, roomOf, found);
    for (std::size_t r = 0; r < found.size(); ++r) {
        found[r].LeaksToSpace = found[r].LeakEdges > 0;
        found[r].Cells.resize(static_cast<std::size_t>(roomSizes[r]));
    }

    // One pass in row order lists every room's cells already sorted, each written where its
    // room's next free place is.
    std::vector<CellCoord*> nextFree(found.size());
    for (std::size_t r = 0; r < found.size(); ++r) nextFree[r] = found[r].Cells.data();
    for (int row = 0; row < plane.height; ++row)
        for (int column = 0; column < plane.width; ++column)
            if (const int room = roomOf[plane.Index(column, row)]; room != kNoRoom)
                *nextFree[room]++ = {plane.origin.x + column, plane.origin.y + row, 0};
    WriteRoomIds(grid, plane, roomOf);

    RoomMap rooms;
    for (RoomData& room : found) rooms.emplace_hint(rooms.end(), room.Id, std::move(room));
    return rooms;
}

}  // namespace Tolvaran::Grid
