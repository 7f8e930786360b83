#pragma once
#include "Engine/CellCoord.h"

namespace Tolvaran::Agents::Pathing {

// Which cells a crew member may enter (restricted zones). The zone manager answers it; pawns
// and their path searches only ask.
class CrewZoneAccess {
public:
    virtual ~CrewZoneAccess() = default;
    virtual bool IsCellAllowedForCrew(Engine::CellCoord cell, int crewId) const = 0;
};

}  // namespace Tolvaran::Agents::Pathing
