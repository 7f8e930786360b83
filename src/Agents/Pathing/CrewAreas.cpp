/*
 * Maps a crew member to a walkable area in two steps: a cached answer per crew id, and behind it a
 * small list of areas found by comparing barred cells.
 */
#include "Agents/Pathing/CrewAreas.h"

#include <algorithm>

namespace Tolvaran::Agents::Pathing {

WalkableArea* CrewAreas::ForCrew(const CrewZoneAccess& zones, int crewId) {
    if (&zones != _zones || zones.PermissionVersion() != _permissionVersion) {
        _zones = &zones;
        _permissionVersion = zones.PermissionVersion();
        _areaOfCrew.clear();
    }
    if (auto it = _areaOfCrew.find(crewId); it != _areaOfCrew.end()) return it->second;
    _barred.clear();
    // A refusal is not cached, so such zones are asked again on every call.
    if (!zones.TryListBarredCells(crewId, _barred)) return nullptr;
    WalkableArea* area = _barred.empty() ? &_unrestricted : AreaFor(_barred);
    _areaOfCrew[crewId] = area;
    return area;
}

WalkableArea* CrewAreas::AreaFor(const std::vector<CellCoord>& barred) {
    auto same = [&barred](const std::unique_ptr<WalkableArea>& a) { return a->Barred() == barred; };
    auto it = std::find_if(_sets.begin(), _sets.end(), same);
    if (it == _sets.end()) {
        if (_sets.size() == kMaxSets) {
            WalkableArea* dropped = _sets.front().get();
            // Cached answers pointing at the dropped area go first, or ForCrew would hand out a
            // dangling pointer; pointers returned earlier die with it too.
            std::erase_if(_areaOfCrew, [dropped](const auto& entry) { return entry.second == dropped; });
            _sets.erase(_sets.begin());
        }
        _sets.push_back(std::make_unique<WalkableArea>(barred));
        return _sets.back().get();
    }
    std::rotate(it, it + 1, _sets.end());  // now the most recently used
    return _sets.back().get();
}

}  // namespace Tolvaran::Agents::Pathing
