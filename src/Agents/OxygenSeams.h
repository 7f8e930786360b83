#pragma once
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Agents {

// The oxygen model as the rest of the game sees it. The crew breathe by the room they stand
// in, the room rebuild hands it the grid and the fresh room map, and the HUD strip shows the
// ship-wide figure. The oxygen model answers; everyone else only asks.
class IRoomOxygen {
public:
    virtual ~IRoomOxygen() = default;
    // Called after every room rebuild. The room map stays owned by the caller; the model keeps
    // the pointer, writes its oxygen into the room records and sees later rebuilds through it.
    virtual void Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) = 0;
    // Oxygen per tile of one room, as of the last oxygen tick.
    virtual float OxygenPerTileForRoom(int roomId) const = 0;
    // Sum of every room's oxygen over the total room volume, as of the last oxygen tick.
    virtual float AverageOxygenPerTile() const = 0;
};

}  // namespace Tolvaran::Agents
