/*
 * Looks up a wall picture by mask and gives the fallback picture when the list has none for it.
 */
#include "Construction/WallVisualSetSO.h"

namespace Tolvaran::Construction {

const std::string& WallVisualSetSO::Get(int mask) const {
    if (mask < 0 || mask >= static_cast<int>(tilesByMask.size())) return fallbackTile;
    const std::string& entry = tilesByMask[static_cast<size_t>(mask)];
    return entry.empty() ? fallbackTile : entry;
}

}  // namespace Tolvaran::Construction
