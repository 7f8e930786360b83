#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Agents/Pathing/CrewZoneAccess.h"
#include "Agents/Pathing/WalkableArea.h"

namespace Tolvaran::Agents::Pathing {

// The walkable areas path searches use: one for walkers without restrictions, and one per set
// of barred cells that crew members have, so crew with the same permissions share one area and
// its region labels. Which crew member has which set is asked again when the zones change.
class CrewAreas {
public:
    WalkableArea& Unrestricted() { return _unrestricted; }
    // The area of `crewId` under `zones`; nullptr when the zones cannot list the barred cells.
    WalkableArea* ForCrew(const CrewZoneAccess& zones, int crewId);

private:
    // Areas for this many different permission sets are kept; more are made afresh in turn.
    static constexpr std::size_t kMaxSets = 8;

    WalkableArea* AreaFor(const std::vector<CellCoord>& barred);

    WalkableArea _unrestricted;
    std::vector<std::unique_ptr<WalkableArea>> _sets;  // least recently used first
    const CrewZoneAccess* _zones = nullptr;
    std::uint64_t _permissionVersion = 0;
    std::unordered_map<int, WalkableArea*> _areaOfCrew;
    std::vector<CellCoord> _barred;  // scratch
};

}  // namespace Tolvaran::Agents::Pathing
