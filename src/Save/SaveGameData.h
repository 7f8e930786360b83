#pragma once
#include <optional>
#include <string>
#include <typeinfo>

#include "Agents/SavedCrewMember.h"
#include "Construction/SavedBuildCells.h"
#include "Core/Resources/SavedResourceStack.h"
#include "Engine/Json.h"
#include "Run/GameStartConfig.h"
#include "Run/SaveFileRecords.h"
#include "Sim/Missions/MissionSaveState.h"
#include "Sim/SavedDayClock.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "Zones/SavedZoneCell.h"

namespace Tolvaran::Save {

// The whole saved run, as the file holds it: the file's own keys as the records of the systems
// that keep them (each system writes and takes its record through its run-state participant),
// the state entries of every other system, and the save's own fields. The file's key order is
// the writer's; the keys after `wasteTank` were added later and are optional when reading, so
// an older file (or one written by another program from the same layout) still loads.
struct SaveGameData final : Run::SaveFileRecords {
    int version = 1;
    std::string savedAtUtc;
    GameStartConfig config;
    Sim::SavedDayClock dayClock;                // day, collapse and (added) secondsIntoDay
    Construction::SavedShipLayout layout;       // cells, utilityCells
    Core::Resources::SavedStacks resources;     // resources
    Agents::SavedCrew crew;                     // crew, totalDeaths
    Zones::SavedZones zones;                    // zones
    Sim::Missions::SavedMissionKeys missions;   // the mission... keys and (added) missionsUnderWay
    Sim::Utilities::PowerSaveState power;       // the six power lists, each its own key
    Sim::Utilities::WaterSaveState water;       // the four water lists
    Sim::Utilities::WasteSaveState waste;       // wasteTank

    // --- added keys ---
    // The state of every other system of the run (clock, bank, hazards, ...), by its name.
    Engine::Json runState = Engine::Json::object();
    // Set on the save of a run that has since ended: "launched" or "crewLost" (the run
    // report's outcome). The title screen does not continue such a run; Load still takes it.
    std::optional<std::string> finished;

private:
    void* FindRecord(const std::type_info& type) override;
};

}  // namespace Tolvaran::Save
