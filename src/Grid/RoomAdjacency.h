#pragma once
#include <array>
#include <map>
#include <set>

#include "Grid/CellCoord.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Grid {

// Room id -> ids of the rooms it shares an open door with (ascending).
using RoomGraph = std::map<int, std::set<int>>;

// Builds the graph of rooms joined by open doors, the paths air takes between rooms.
class RoomAdjacency {
public:
    // Every room id of `rooms` gets an entry, possibly empty. Only open, non-air-tight doors
    // join rooms; rooms that merely touch at a wall are not neighbours.
    static RoomGraph BuildAdjacency(const GridData& grid, const RoomMap& rooms);

private:
    static constexpr std::array<CellCoord, 4> Neighbours{
        CellCoord{1, 0, 0}, CellCoord{-1, 0, 0}, CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};
};

}  // namespace Tolvaran::Grid
