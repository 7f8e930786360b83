/*
 * Reports the room of each living crew member who has a pawn, one entry per person, so a room
 * holding three people is listed three times.
 */
#include "Sim/LifeSupport/CrewRosterBreathing.h"

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"

namespace Tolvaran::Sim::LifeSupport {

void CrewRosterBreathing::CollectBreathingRooms(std::vector<int>& roomIds) const {
    if (!crew) return;
    for (const Agents::CrewRuntime& entry : crew->CrewRuntime()) {
        if (!entry.Data || !entry.Data->IsAlive || !entry.Pawn) continue;
        roomIds.push_back(entry.Pawn->CurrentRoomId());
    }
}

}  // namespace Tolvaran::Sim::LifeSupport
