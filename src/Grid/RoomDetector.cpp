#include "Grid/RoomDetector.h"

#include <cstddef>

#include "Grid/CellTraits.h"

namespace Tolvaran::Grid {

namespace {

constexpr int kNoRoom = -1;

// Dense indices of the grid (row * width + column, the row order of AllCellsInBounds) and
// their neighbours in RoomDetector::Neighbours order: east, west, north, south.
struct Plane {
    explicit Plane(const GridData& grid)
        : width(grid.Size().x), height(grid.Size().y), count(width * height), origin(grid.OriginCell()) {}

    // The neighbour of `index` in direction d (0 to 3), or -1 outside the grid.
    int Neighbour(int index, int d) const {
        const int column = index % width;
        switch (d) {
            case 0: return column + 1 < width ? index + 1 : -1;
            case 1: return column > 0 ? index - 1 : -1;
            case 2: return index + width < count ? index + width : -1;
            default: return index >= width ? index - width : -1;
        }
    }
    CellCoord CellAt(int index) const { return {origin.x + index % width, origin.y + index / width, 0}; }
    bool TryIndex(CellCoord c, int& index) const {
        const long long column = static_cast<long long>(c.x) - origin.x;
        const long long row = static_cast<long long>(c.y) - origin.y;
        if (c.z != 0 || column < 0 || row < 0 || column >= width || row >= height) return false;
        index = static_cast<int>(row * width + column);
        return true;
    }

    int width;
    int height;
    int count;
    CellCoord origin;
};

bool Has(std::uint8_t traits, CellTraits::Bit bit) { return (traits & bit) != 0; }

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
// sealing, through every cell that is not sealing.
std::vector<std::uint8_t> FindExposedFloors(const GridData& grid, const Plane& plane) {
    std::vector<std::uint8_t> reached(plane.count, 0);
    std::vector<int> queue;
    for (CellCoord c : grid.BoundaryCells()) {
        int index = 0;
        // Rim cells of one-row or one-column grids come twice; entering them once is the same fill.
        if (!plane.TryIndex(c, index) || reached[index] || Has(grid.TraitsAt(index), CellTraits::kSealing)) continue;
        reached[index] = 1;
        queue.push_back(index);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int d = 0; d < 4; ++d) {
            const int n = plane.Neighbour(queue[head], d);
            if (n < 0 || reached[n] || Has(grid.TraitsAt(n), CellTraits::kSealing)) continue;
            reached[n] = 1;
            queue.push_back(n);
        }
    }
    std::vector<std::uint8_t> exposed(plane.count, 0);
    for (int i : queue) exposed[i] = Has(grid.TraitsAt(i), CellTraits::kFloor) ? 1 : 0;
    return exposed;
}

// Room cells: floor without a door that is not air-tight, and either not exposed or in a room
// before (a breached room stays a room and leaks).
bool IsRoomEligible(std::uint8_t traits, int index, const std::vector<std::uint8_t>& exposed,
                    const CarryOver& carry) {
    if (!Has(traits, CellTraits::kFloor) || Has(traits, CellTraits::kAirTight) || Has(traits, CellTraits::kDoor))
        return false;
    return !exposed[index] || carry.roomed[index];
}

// Whether air leaves through the cell beyond an open door: outside the grid, void, or exposed floor.
bool LeadsToSpace(const GridData& grid, int beyond, const std::vector<std::uint8_t>& exposed) {
    if (beyond < 0) return true;
    const std::uint8_t traits = grid.TraitsAt(beyond);
    return Has(traits, CellTraits::kVoid) || (Has(traits, CellTraits::kFloor) && exposed[beyond]);
}

// The sides of one room cell open to space.
int LeakEdgesOf(const GridData& grid, const Plane& plane, int cell, const std::vector<std::uint8_t>& exposed) {
    int edges = 0;
    for (int d = 0; d < 4; ++d) {
        const int n = plane.Neighbour(cell, d);
        if (n < 0) {
            ++edges;
            continue;
        }
        const std::uint8_t traits = grid.TraitsAt(n);
        if (Has(traits, CellTraits::kSealing)) continue;
        if (Has(traits, CellTraits::kFloor) && exposed[n]) ++edges;
        else if (Has(traits, CellTraits::kVoid)) ++edges;
        else if (Has(traits, CellTraits::kDoor) && LeadsToSpace(grid, plane.Neighbour(n, d), exposed))
            ++edges;  // an open door passes air on to whatever stands behind it
    }
    return edges;
}

// Writes the new room ids: -1 for every cell with an entry that is in no room. Only ids that
// change are written; the result is what resetting every id to -1 and then writing the rooms
// would leave.
void WriteRoomIds(GridData& grid, const Plane& plane, const std::vector<int>& roomOf) {
    for (int i = 0; i < plane.count; ++i) {
        // A cell without an entry reads as RoomId 0, is never in a room and stays without one.
        if (!grid.HasEntryAt(i) || grid.RoomIdAt(i) == roomOf[i]) continue;
        grid.SetRoomId(plane.CellAt(i), roomOf[i]);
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
    for (int seed = 0; seed < plane.count; ++seed) {
        if (roomOf[seed] != kNoRoom || !IsRoomEligible(grid.TraitsAt(seed), seed, exposed, carry)) continue;
        RoomData room;
        room.Id = static_cast<int>(found.size());
        queue.clear();
        queue.push_back(seed);
        roomOf[seed] = room.Id;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int d = 0; d < 4; ++d) {
                const int n = plane.Neighbour(queue[head], d);
                if (n < 0 || roomOf[n] != kNoRoom || !IsRoomEligible(grid.TraitsAt(n), n, exposed, carry)) continue;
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
        for (int i : queue) room.LeakEdges += LeakEdgesOf(grid, plane, i, exposed);
        room.LeaksToSpace = room.LeakEdges > 0;
        room.Cells.reserve(queue.size());
        found.push_back(std::move(room));
    }

    // One pass in row order lists every room's cells already sorted.
    for (int i = 0; i < plane.count; ++i)
        if (roomOf[i] != kNoRoom) found[roomOf[i]].Cells.push_back(plane.CellAt(i));
    WriteRoomIds(grid, plane, roomOf);

    RoomMap rooms;
    for (RoomData& room : found) rooms.emplace_hint(rooms.end(), room.Id, std::move(room));
    return rooms;
}

}  // namespace Tolvaran::Grid
