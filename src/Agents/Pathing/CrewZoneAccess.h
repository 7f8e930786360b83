#pragma once
#include <cstdint>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Agents::Pathing {

// Which cells a crew member may enter (restricted zones). The zone manager answers it; pawns
// and their path searches only ask.
class CrewZoneAccess {
public:
    virtual ~CrewZoneAccess() = default;
    virtual bool IsCellAllowedForCrew(Engine::CellCoord cell, int crewId) const = 0;
    // Every cell for which IsCellAllowedForCrew(cell, crewId) is false, in row order (y, then x)
    // without repeats; false when they cannot be listed, and searches ask cell by cell.
    virtual bool TryListBarredCells(int /*crewId*/, std::vector<Engine::CellCoord>& /*barred*/) const { return false; }
    // Changes whenever an answer of IsCellAllowedForCrew may have changed, and never takes a
    // value another zone keeper has had, so lists kept from an earlier version are not reused.
    virtual std::uint64_t PermissionVersion() const { return 0; }
};

}  // namespace Tolvaran::Agents::Pathing
