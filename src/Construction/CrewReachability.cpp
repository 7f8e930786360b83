#include "Construction/CrewReachability.h"

#include <algorithm>

#include "Grid/GridNeighbours.h"

namespace Tolvaran::Construction {

// The fill runs on dense indices and the grid's walkability bytes. Only the first step from a
// start goes by coordinates, since a start may lie off the grid beside it.
void CrewReachability::Rebuild(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts) {
    if (IsFillOf(grid, starts)) return;
    _filled = true;
    _gridInstance = grid.InstanceId();
    _walkChangeCount = grid.WalkChangeCount();
    _shape = Grid::DenseGridShape(grid.Size(), grid.OriginCell());
    const int width = _shape.Size().x;
    const int count = static_cast<int>(_shape.CellCount());
    _reached.assign(static_cast<std::size_t>(count), 0);
    _starts = starts;
    _queue.clear();
    auto enter = [&](int index, int column) {
        if (_reached[index] || !grid.IsWalkableAt(index)) return;
        _reached[index] = 1;
        _queue.push_back({index, column});
    };
    for (Engine::CellCoord s : starts) {
        int index = 0;
        if (_shape.TryIndex(s, index)) _reached[index] = 1;  // a start is left even when it is not walkable itself
    }
    for (Engine::CellCoord s : starts) {
        for (Engine::CellCoord step : Grid::kOrthogonalNeighbours) {
            int index = 0;
            if (_shape.TryIndex(s + step, index)) enter(index, index % width);
        }
    }
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const Queued c = _queue[head];
        if (c.column + 1 < width) enter(c.index + 1, c.column + 1);
        if (c.column > 0) enter(c.index - 1, c.column - 1);
        if (c.index + width < count) enter(c.index + width, c.column);
        if (c.index >= width) enter(c.index - width, c.column);
    }
}

bool CrewReachability::TryListChanges(const CrewReachability& before, std::vector<int>& changed) const {
    if (_shape.Size().x != before._shape.Size().x || _shape.Size().y != before._shape.Size().y ||
        _shape.Origin() != before._shape.Origin() || _reached.size() != before._reached.size())
        return false;
    changed.clear();
    if (IsSameFillAs(before)) return true;  // made from the same walkability and starts
    for (std::size_t i = 0; i < _reached.size(); ++i)
        if (_reached[i] != before._reached[i]) changed.push_back(static_cast<int>(i));
    return true;
}

// The fill reads only the grid's shape, its walkability bytes and the starts; every change of
// walkability is counted by the grid.
bool CrewReachability::IsFillOf(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts) const {
    return _filled && _gridInstance == grid.InstanceId() && _walkChangeCount == grid.WalkChangeCount() &&
           _shape.Size() == grid.Size() && _shape.Origin() == grid.OriginCell() && _starts == starts;
}

bool CrewReachability::IsSameFillAs(const CrewReachability& other) const {
    return _filled && other._filled && _gridInstance == other._gridInstance &&
           _walkChangeCount == other._walkChangeCount && _starts == other._starts;
}

bool CrewReachability::CanReach(Engine::CellCoord goal) const {
    int index = 0;
    if (_shape.TryIndex(goal, index) && _reached[index]) return true;
    return std::find(_starts.begin(), _starts.end(), goal) != _starts.end();
}

}  // namespace Tolvaran::Construction
