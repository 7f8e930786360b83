/*
 * Carries the zones out and back in two forms, typed records in the save file and a JSON list for
 * the run state. Both pass through CaptureSaveState and ApplySaveState, so masks, allowed crew and
 * tiles are rebuilt in one place.
 */
#include "Zones/ZoneManager.h"
#include "Engine/JsonRead.h"
#include "Run/SaveFileRecords.h"

namespace Tolvaran::Zones {

void ZoneManager::CaptureFileRecords(Run::SaveFileRecords& file) const {
    if (auto* saved = file.Find<SavedZones>()) CaptureSaveState(saved->cells);
}

void ZoneManager::RestoreFileRecords(const Run::SaveFileRecords& file) {
    // A file without a zones part leaves the present zones as they are.
    if (const auto* saved = file.Find<SavedZones>()) ApplySaveState(saved->cells);
}

Engine::Json ZoneManager::CaptureState() const {
    std::vector<SavedZoneCell> cells;
    CaptureSaveState(cells);
    Engine::Json out = Engine::Json::array();
    for (const auto& c : cells)
        out.push_back({{"x", c.cell.x}, {"y", c.cell.y}, {"mask", c.mask}, {"allowedCrew", c.restrictedAllowedCrewIds}});
    return out;
}

bool ZoneManager::RestoreState(const Engine::Json& state, std::string& reason) {
    if (!state.is_array()) {
        reason = "the zones are not a list";
        return false;
    }
    // Records are gathered here first and applied after the last one is read, so a bad record
    // returns false with the present zones untouched.
    std::vector<SavedZoneCell> cells;
    for (const auto& record : state) {
        SavedZoneCell saved;
        if (!Engine::ReadMember(record, "x", saved.cell.x, reason) || !Engine::ReadMember(record, "y", saved.cell.y, reason) ||
            !Engine::ReadMember(record, "mask", saved.mask, reason) ||
            !Engine::ReadMember(record, "allowedCrew", saved.restrictedAllowedCrewIds, reason))
            return false;
        cells.push_back(std::move(saved));
    }
    ApplySaveState(cells);
    return true;
}

}  // namespace Tolvaran::Zones
