#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Agents/SavedCrewMember.h"
#include "Construction/SavedBuildCells.h"
#include "Core/Resources/SavedResourceStack.h"
#include "Engine/Json.h"
#include "Run/GameStartConfig.h"
#include "Sim/Missions/MissionSaveState.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "Zones/SavedZoneCell.h"

namespace Tolvaran::Save {

// The whole saved run, as the file holds it. The file's keys are these fields' names in this
// order; the fields after `wasteTank` were added later and are optional when reading, so an
// older file (or one written by another program from the same layout) still loads.
struct SaveGameData {
    int version = 1;
    std::string savedAtUtc;
    GameStartConfig config;
    int day = 0;
    float collapse = 0.0f;
    std::vector<Construction::SavedCell> cells;
    std::vector<Construction::SavedUtilityCell> utilityCells;
    std::vector<Core::Resources::SavedResourceStack> resources;
    std::vector<Agents::SavedCrewMember> crew;
    std::vector<Zones::SavedZoneCell> zones;
    int totalDeaths = 0;
    float missionCollapsePressure = 0.0f;
    float missionCollapseEscalationModifier = 0.0f;
    int missionCompleted = 0;
    int missionFuelRaids = 0;
    int missionPersonnelExtractions = 0;
    int missionCurrentDay = 0;
    Sim::Utilities::PowerSaveState power;  // the six power lists, each its own key
    Sim::Utilities::WaterSaveState water;  // the four water lists
    Sim::Utilities::WasteSaveState waste;  // wasteTank

    // --- added keys ---
    // Missions under way and waiting to leave, so the crew away comes back after a load.
    std::optional<Sim::Missions::MissionSaveState> missionsUnderWay;
    // How far the current day had run, so a loaded run keeps its day length.
    std::optional<float> secondsIntoDay;
    // The state of every other system of the run (clock, bank, hazards, ...), by its name.
    Engine::Json runState = Engine::Json::object();
    // Set on the save of a run that has since ended: "launched" or "crewLost" (the run
    // report's outcome). The title screen does not continue such a run; Load still takes it.
    std::optional<std::string> finished;
};

}  // namespace Tolvaran::Save
