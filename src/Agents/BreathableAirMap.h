#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Agents {

class IRoomOxygen;

// How far every cell of the ship is from breathable air, for crew deciding when to head back
// inside and whether a task outside is worth the suit. Two distances per cell:
//  - steps: the walk to the nearest breathable cell over walkable cells (the way back);
//  - reach: the same ignoring walls and doors, so a crew member cut off from air can wait at
//    the cell of its own area that lies nearest to air.
// A cell is breathable when it is walkable and its room holds at least the threshold of oxygen
// per tile. The map is worked out again only when asked, and only when walkability or room ids
// changed or a room crossed the threshold since the last time, so its answers depend on the ship alone
// (never on when it was asked, which keeps a loaded run on the same course).
class BreathableAirMap {
public:
    static constexpr int kNoAir = std::numeric_limits<int>::max();

    void Configure(const Grid::GridData* grid, const IRoomOxygen* oxygen, float breathableThreshold);

    // Steps from `cell` to breathable air; kNoAir when no walk leads there. A cell that is not
    // walkable itself (a wall blueprint) is one step more than its best walkable neighbour of
    // the eight around it, where the work on it is done from.
    int StepsToAir(Engine::CellCoord cell);
    // The breathable cell a walk downhill from `from` ends on; false when no walk leads to air.
    bool NearestAirCell(Engine::CellCoord from, Engine::CellCoord& found);
    // The cell among those reachable from `from` (walkable, four-way) nearest to air through
    // walls; false when there is no air on the ship at all.
    bool WaitingCellNearestAir(Engine::CellCoord from, Engine::CellCoord& found);
    bool IsBreathable(Engine::CellCoord cell) const;
    // False while no cell of the ship holds breathable air (a new ship, a ship vented whole):
    // there is nowhere to go back to then.
    bool HasAnyAir();

private:
    void RefreshIfStale();
    bool RoomsStillAsBuilt() const;
    bool RoomIsBreathable(int roomId) const;
    void Rebuild();
    bool TryIndex(Engine::CellCoord cell, int& index) const;
    int StepsAt(int index) const;

    const Grid::GridData* _grid = nullptr;
    const IRoomOxygen* _oxygen = nullptr;
    float _threshold = 0.6f;
    std::vector<int> _steps;  // by dense grid index
    std::vector<int> _reach;
    std::vector<std::uint8_t> _breathable;
    // Each room met in the last rebuild with whether it was breathable then.
    std::vector<std::pair<int, bool>> _roomsAsBuilt;
    std::uint64_t _builtForWalkChanges = 0;
    std::uint64_t _builtForRoomIds = 0;
    std::uint64_t _builtForGridInstance = 0;
    bool _built = false;
    bool _anyAir = false;
};

}  // namespace Tolvaran::Agents
