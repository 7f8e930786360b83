#include "Grid/ShipEnclosureChecker.h"

#include <vector>

#include "Grid/GridCellMask.h"

namespace Tolvaran::Grid {

bool ShipEnclosureChecker::IsFullyEnclosed(const GridData& grid) {
    GridCellMask visited(grid.Size(), grid.OriginCell());
    std::vector<CellCoord> queue;
    for (CellCoord c : grid.BoundaryCells()) {
        if (!IsTraversalBlocked(grid.PeekCell(c)) && visited.Insert(c)) queue.push_back(c);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellCoord c = queue[head];
        if (grid.PeekCell(c).Type == CellType::Floor) return false;
        for (CellCoord d : Neighbours) {
            const CellCoord n = c + d;
            if (!grid.IsInsideBounds(n) || visited.Contains(n)) continue;
            if (IsTraversalBlocked(grid.PeekCell(n))) continue;
            visited.Insert(n);
            queue.push_back(n);
        }
    }
    return true;
}

}  // namespace Tolvaran::Grid
