#include "Build/CrewReachability.h"

#include <algorithm>

#include "Grid/DenseGridShape.h"
#include "Grid/GridNeighbours.h"

namespace Tolvaran::Build {

void CrewReachability::Rebuild(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts) {
    _reached.Reset(grid.Size(), grid.OriginCell());
    _starts = starts;
    _queue.clear();
    const Grid::DenseGridShape shape(grid.Size(), grid.OriginCell());
    for (Engine::CellCoord s : starts) {
        _reached.Insert(s);
        _queue.push_back(s);  // a start is left even when it is not walkable itself
    }
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const Engine::CellCoord c = _queue[head];
        for (Engine::CellCoord step : Grid::kOrthogonalNeighbours) {
            const Engine::CellCoord next = c + step;
            // The grid's walkability bytes: a fill over the whole ship reads no cell records.
            int index = 0;
            if (!shape.TryIndex(next, index) || !grid.IsWalkableAt(index)) continue;
            if (_reached.Insert(next)) _queue.push_back(next);
        }
    }
}

bool CrewReachability::CanReach(Engine::CellCoord goal) const {
    if (_reached.Contains(goal)) return true;
    return std::find(_starts.begin(), _starts.end(), goal) != _starts.end();
}

}  // namespace Tolvaran::Build
