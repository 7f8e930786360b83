// What taking a wall or a door down would do to the air: the player is warned before ordering
// it, since the rooms behind it lose their air as soon as it is gone.
#include <algorithm>
#include <vector>

#include "Construction/BuildController.h"

namespace Tolvaran::Construction {

namespace {

constexpr Engine::CellCoord kSides[] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};

}  // namespace

std::vector<int> BuildController::RoomsOpenedToSpaceByRemoving(Engine::CellCoord cell) const {
    std::vector<int> rooms;
    if (!_gridData || !IsInsideGrid(cell) || !IsOutsidePathBlocked(_gridData->PeekCell(cell))) return rooms;
    bool space = false;
    for (Engine::CellCoord side : kSides) {
        const Engine::CellCoord next = cell + side;
        if (CanPathToMapBoundaryThroughOpenCells(next)) {
            space = true;
            continue;
        }
        if (!IsInsideGrid(next)) continue;
        const int room = _gridData->PeekCell(next).RoomId;
        if (room >= 0 && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
    }
    if (!space) rooms.clear();
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

}  // namespace Tolvaran::Construction
