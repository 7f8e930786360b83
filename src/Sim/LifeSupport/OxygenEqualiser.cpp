/*
 * Moves oxygen between joined rooms by collecting each room's net change first and applying it
 * afterwards.
 */
#include "Sim/LifeSupport/OxygenEqualiser.h"

#include <algorithm>
#include <map>

namespace Tolvaran::Sim::LifeSupport {

void OxygenEqualiser::Diffuse(Grid::RoomMap& rooms, const Grid::RoomGraph& graph, float diffusionRate) {
    std::map<int, float> change;
    for (const auto& [a, joined] : graph) {
        auto roomA = rooms.find(a);
        if (roomA == rooms.end()) continue;
        for (int b : joined) {
            // A pair must therefore be listed under its lower id to count.
            if (b <= a) continue;  // each pair once
            auto roomB = rooms.find(b);
            if (roomB == rooms.end()) continue;
            float difference = roomA->second.OxygenPerTile() - roomB->second.OxygenPerTile();
            if (difference == 0.0f) continue;
            float smaller = static_cast<float>(std::min(roomA->second.Volume(), roomB->second.Volume()));
            // At 1.0 and 0.5 per cell, rate 0.1 and volumes 10 and 20, 0.5 x 0.1 x 10 = 0.5 flows
            // from a to b; a negative flow runs the other way.
            float flow = difference * diffusionRate * smaller;
            change[a] -= flow;
            change[b] += flow;
        }
    }
    for (const auto& [id, delta] : change) {
        Grid::RoomData& room = rooms[id];
        room.Oxygen = std::max(0.0f, room.Oxygen + delta);
    }
}

}  // namespace Tolvaran::Sim::LifeSupport
