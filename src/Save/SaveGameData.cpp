/*
 * Matches a record type against the members of the save that hold such records and hands back an
 * untyped pointer to the match, which points into this object and is valid only while it lives.
 */
#include "Save/SaveGameData.h"

namespace Tolvaran::Save {

void* SaveGameData::FindRecord(const std::type_info& type) {
    if (type == typeid(Sim::SavedDayClock)) return &dayClock;
    if (type == typeid(Construction::SavedShipLayout)) return &layout;
    if (type == typeid(Core::Resources::SavedStacks)) return &resources;
    if (type == typeid(Agents::SavedCrew)) return &crew;
    if (type == typeid(Zones::SavedZones)) return &zones;
    if (type == typeid(Sim::Missions::SavedMissionKeys)) return &missions;
    if (type == typeid(Sim::Utilities::PowerSaveState)) return &power;
    if (type == typeid(Sim::Utilities::WaterSaveState)) return &water;
    if (type == typeid(Sim::Utilities::WasteSaveState)) return &waste;
    // A type without a member of its own gets null.
    return nullptr;
}

}  // namespace Tolvaran::Save
