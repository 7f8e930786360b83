#pragma once
#include <string>
#include <vector>

namespace Tolvaran::Construction {

// Wall pictures by the Grid::DirMask4 mask of neighbouring walls.
struct WallVisualSetSO {
    std::string id;
    std::vector<std::string> tilesByMask = std::vector<std::string>(16);
    std::string fallbackTile;

    // The entry for a mask; a negative mask, a mask beyond the list or an empty entry gives
    // the fallback tile.
    const std::string& Get(int mask) const;
};

}  // namespace Tolvaran::Construction
