#pragma once
#include "Engine/Component.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"

namespace Tolvaran::Agents {
class CrewManager;
}

namespace Tolvaran::Sim::LifeSupport {

// The crew roster as the oxygen model sees it: every living crew member with a pawn on the
// ship breathes from the room its pawn stands in (a door cell counts for a room beside it).
class CrewRosterBreathing : public Engine::Component, public ICrewBreathing {
public:
    const Agents::CrewManager* crew = nullptr;

    void CollectBreathingRooms(std::vector<int>& roomIds) const override;
};

}  // namespace Tolvaran::Sim::LifeSupport
