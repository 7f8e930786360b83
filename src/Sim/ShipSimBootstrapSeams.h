#pragma once
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Sim {

// What the room rebuild hands on after every rebuild. The room map stays owned by the
// bootstrap: receivers keep the pointer, write into its records (oxygen) and see the next
// rebuild's rooms through it.

// The overlay views: None 0, Rooms 1, Oxygen 2, Waste 3, Water 4, Power 5.
enum class OverlayMode : int { None = 0, Rooms = 1, Oxygen = 2, Waste = 3, Water = 4, Power = 5 };

// The overlay controller.
class IOverlayView {
public:
    virtual ~IOverlayView() = default;
    virtual void Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) = 0;
    virtual void Redraw() = 0;
    virtual void SetMode(OverlayMode mode) = 0;
};

}  // namespace Tolvaran::Sim
