#pragma once
#include "Grid/RoomAdjacency.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Sim::LifeSupport {

// Evens out air between rooms joined by open doors.
class OxygenEqualiser {
public:
    // Each joined pair exchanges (difference per cell) x rate x (the smaller room's volume).
    // All flows are worked out from the per-cell values before any is applied; a room never
    // drops below 0 (there is no upper limit here).
    static void Diffuse(Grid::RoomMap& rooms, const Grid::RoomGraph& graph, float diffusionRate);
};

}  // namespace Tolvaran::Sim::LifeSupport
