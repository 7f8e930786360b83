#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "Grid/CellCoord.h"

namespace Tolvaran::Grid {

// Row order: lowest y first, then lowest x (z last, though rooms only hold z = 0 cells).
struct CellRowOrderLess {
    bool operator()(const CellCoord& a, const CellCoord& b) const {
        if (a.z != b.z) return a.z < b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    }
};

// One room: a closed-off set of floor cells holding an amount of air.
struct RoomData {
    int Id = 0;
    // The room's floor cells, each once, sorted in row order (use Contains for lookups).
    std::vector<CellCoord> Cells;
    float Oxygen = 0.0f;  // absolute amount for the whole room
    int LeakEdges = 0;    // cell sides through which the room is open to space
    bool LeaksToSpace = false;

    int Volume() const { return static_cast<int>(Cells.size()); }
    float OxygenPerTile() const { return Volume() <= 0 ? 0.0f : Oxygen / static_cast<float>(Volume()); }
    bool Contains(CellCoord c) const {
        return std::binary_search(Cells.begin(), Cells.end(), c, CellRowOrderLess{});
    }
};

// Room id -> room, ascending by id.
using RoomMap = std::map<int, RoomData>;

}  // namespace Tolvaran::Grid
