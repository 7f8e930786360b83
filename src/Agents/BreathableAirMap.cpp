#include "Agents/BreathableAirMap.h"

#include <algorithm>
#include <deque>

#include "Agents/OxygenSeams.h"
#include "Agents/Pathing/Pathfinder.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridData.h"
#include "Grid/GridNeighbours.h"

namespace Tolvaran::Agents {

void BreathableAirMap::Configure(const Grid::GridData* grid, const IRoomOxygen* oxygen, float breathableThreshold) {
    if (grid == _grid && oxygen == _oxygen && breathableThreshold == _threshold) return;
    _grid = grid;
    _oxygen = oxygen;
    _threshold = breathableThreshold;
    _built = false;
}

bool BreathableAirMap::TryIndex(Engine::CellCoord cell, int& index) const {
    return _grid && Grid::DenseGridShape(_grid->Size(), _grid->OriginCell()).TryIndex(cell, index);
}

bool BreathableAirMap::RoomIsBreathable(int roomId) const {
    if (roomId < 0) return false;
    const float perTile = _oxygen ? _oxygen->OxygenPerTileForRoom(roomId) : 1.0f;
    return perTile >= _threshold;
}

bool BreathableAirMap::RoomsStillAsBuilt() const {
    for (const auto& [roomId, breathable] : _roomsAsBuilt)
        if (RoomIsBreathable(roomId) != breathable) return false;
    return true;
}

void BreathableAirMap::RefreshIfStale() {
    if (!_grid) return;
    const bool sameGrid = _built && _builtForGridInstance == _grid->InstanceId() &&
                          _builtForWalkChanges == _grid->WalkChangeCount() &&
                          _builtForRoomIds == _grid->RoomIdsVersion();
    if (sameGrid && RoomsStillAsBuilt()) return;
    Rebuild();
}

// Two breadth-first fills from every breathable cell at once: one over walkable cells (the
// way back) and one over every cell of the grid (how near air lies through walls).
void BreathableAirMap::Rebuild() {
    const int width = _grid->Size().x;
    const int count = width * _grid->Size().y;
    _steps.assign(count, kNoAir);
    _reach.assign(count, kNoAir);
    _breathable.assign(count, 0);
    _roomsAsBuilt.clear();

    std::deque<int> walkQueue;
    std::deque<int> reachQueue;
    for (int i = 0; i < count; ++i) {
        if (!_grid->IsWalkableAt(i)) continue;
        const int roomId = _grid->RoomIdAt(i);
        if (roomId < 0) continue;
        auto known = std::find_if(_roomsAsBuilt.begin(), _roomsAsBuilt.end(),
                                  [roomId](const auto& r) { return r.first == roomId; });
        if (known == _roomsAsBuilt.end()) known = _roomsAsBuilt.insert(_roomsAsBuilt.end(), {roomId, RoomIsBreathable(roomId)});
        if (!known->second) continue;
        _breathable[i] = 1;
        _steps[i] = 0;
        _reach[i] = 0;
        walkQueue.push_back(i);
        reachQueue.push_back(i);
    }

    const int height = _grid->Size().y;
    auto fill = [&](std::deque<int>& queue, std::vector<int>& distance, bool walkableOnly) {
        while (!queue.empty()) {
            const int index = queue.front();
            queue.pop_front();
            const int x = index % width, y = index / width;
            // The path search's neighbour order: east, west, north, south.
            const int next[4] = {x + 1 < width ? index + 1 : -1, x > 0 ? index - 1 : -1,
                                 y + 1 < height ? index + width : -1, y > 0 ? index - width : -1};
            for (int n : next) {
                if (n < 0 || distance[n] != kNoAir) continue;
                if (walkableOnly && !_grid->IsWalkableAt(n)) continue;
                distance[n] = distance[index] + 1;
                queue.push_back(n);
            }
        }
    };
    _anyAir = !walkQueue.empty();
    fill(walkQueue, _steps, true);
    fill(reachQueue, _reach, false);

    _builtForGridInstance = _grid->InstanceId();
    _builtForWalkChanges = _grid->WalkChangeCount();
    _builtForRoomIds = _grid->RoomIdsVersion();
    _built = true;
}

bool BreathableAirMap::HasAnyAir() {
    RefreshIfStale();
    return _anyAir;
}

int BreathableAirMap::StepsAt(int index) const { return _steps[index]; }

int BreathableAirMap::StepsToAir(Engine::CellCoord cell) {
    RefreshIfStale();
    int index = 0;
    if (!TryIndex(cell, index)) return kNoAir;
    if (_grid->IsWalkableAt(index)) return StepsAt(index);
    // Work on a cell nobody stands on is done from any of the eight cells around it.
    int best = kNoAir;
    for (Engine::CellCoord offset : Grid::kEightNeighbours) {
        int next = 0;
        if (TryIndex(cell + offset, next) && _grid->IsWalkableAt(next) && StepsAt(next) != kNoAir)
            best = std::min(best, StepsAt(next) + 1);
    }
    return best;
}

bool BreathableAirMap::IsBreathable(Engine::CellCoord cell) const {
    int index = 0;
    return _built && TryIndex(cell, index) && _breathable[index] != 0;
}

bool BreathableAirMap::NearestAirCell(Engine::CellCoord from, Engine::CellCoord& found) {
    RefreshIfStale();
    int index = 0;
    if (!TryIndex(from, index) || _steps.empty() || _steps[index] == kNoAir) return false;
    // Every cell off air has a neighbour one step nearer; the first such neighbour in the
    // path search's order keeps the walk the same whichever way it is asked.
    Engine::CellCoord cell = from;
    while (_steps[index] > 0) {
        for (Engine::CellCoord offset : Pathing::Pathfinder::Neighbours) {
            int next = 0;
            if (TryIndex(cell + offset, next) && _steps[next] == _steps[index] - 1) {
                cell = cell + offset;
                index = next;
                break;
            }
        }
    }
    found = cell;
    return true;
}

bool BreathableAirMap::WaitingCellNearestAir(Engine::CellCoord from, Engine::CellCoord& found) {
    RefreshIfStale();
    int start = 0;
    if (!TryIndex(from, start) || _reach.empty() || _reach[start] == kNoAir) return false;
    // The cells the crew member can walk to from where it stands, nearest to air first; ties
    // keep the cell met first in a breadth-first walk from the crew member.
    std::vector<std::uint8_t> seen(_reach.size(), 0);
    std::deque<int> queue{start};
    seen[start] = 1;
    int best = start;
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        if (_reach[index] < _reach[best]) best = index;
        const Engine::CellCoord cell = _grid->CellAtIndex(index);
        for (Engine::CellCoord offset : Pathing::Pathfinder::Neighbours) {
            int next = 0;
            if (!TryIndex(cell + offset, next) || seen[next] || !_grid->IsWalkableAt(next)) continue;
            seen[next] = 1;
            queue.push_back(next);
        }
    }
    found = _grid->CellAtIndex(best);
    return true;
}

}  // namespace Tolvaran::Agents
