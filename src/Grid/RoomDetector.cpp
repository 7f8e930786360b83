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

// Room cells: floor without a door that is not air-tight, and either not exposed or in a room
// before (a breached room stays a room and leaks).
bool IsRoomEligible(const Plane& plane, int index, const std::vector<std::uint8_t>& exposed, const CarryOver& carry) {
    if (!plane.Has(index, CellTraits::kFloor) || plane.Has(index, CellTraits::kAirTight | CellTraits::kDoor))
        return false;
    return !exposed[index] || carry.roomed[index];
}

// Whether air leaves through the cell beyond an open door: outside the grid, void, or exposed floor.
bool LeadsToSpace(const Plane& plane, int beyond, const std::vector<std::uint8_t>& exposed) {
    if (plane.Has(beyond, kOutside | CellTraits::kVoid)) return true;
    return plane.Has(beyond, CellTraits::kFloor) && exposed[beyond];
}

// The sides of one room cell open to space.
int LeakEdgesOf(const Plane& plane, int cell, const std::vector<std::uint8_t>& exposed) {
    int edges = 0;
    for (int d : plane.step) {
        const int n = cell + d;
        if (plane.Has(n, kOutside)) ++edges;
        else if (plane.Has(n, CellTraits::kSealing)) continue;
        else if (plane.Has(n, CellTraits::kFloor) && exposed[n]) ++edges;
        else if (plane.Has(n, CellTraits::kVoid)) ++edges;
        else if (plane.Has(n, CellTraits::kDoor) && LeadsToSpace(plane, n + d, exposed))
            ++edges;  // an open door passes air on to whatever stands behind it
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

    std::vector<int> roomOf(plane.count, kNoRoom);
    std::vector<RoomData> found;
    std::vector<int> queue;
    // Seeds in row order; border cells are never eligible.
    for (int seed = 0; seed < plane.count; ++seed) {
        if (roomOf[seed] != kNoRoom || !IsRoomEligible(plane, seed, exposed, carry)) continue;
        RoomData room;
        room.Id = static_cast<int>(found.size());
        queue.clear();
        queue.push_back(seed);
        roomOf[seed] = room.Id;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int d : plane.step) {
                const int n = queue[head] + d;
                if (roomOf[n] != kNoRoom || !IsRoomEligible(plane, n, exposed, carry)) continue;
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
        for (int i : queue) room.LeakEdges += LeakEdgesOf(plane, i, exposed);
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
