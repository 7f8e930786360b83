#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Engine/CellCoord.h"
#include "Sim/MissionFocusType.h"

namespace Tolvaran::Sim::Missions {

// What of the missions outlives a save and load. Crew members are named by their place in
// the crew roster, which a load rebuilds in the same order.
struct SavedActiveMission {
    int daysRemaining = 0;
    int originalDurationDays = 0;
    MissionFocus focus = MissionFocus::Industrial;
    std::string siteTitle;
    std::vector<int> crew;
};

struct SavedPendingLaunch {
    int planId = 0;
    int siteId = 0;
    MissionFocus focus = MissionFocus::Industrial;
    std::string title;
    int durationDays = 0;
    Engine::CellCoord launchCell;
    std::vector<int> assignedCrew;
    std::vector<int> readyCrew;
    int requestedOnDay = 0;
};

struct SavedUndeliveredReward {
    int resourceType = 0;
    int amount = 0;
};

struct MissionSaveState {
    float collapsePressure = 0.0f;
    float collapseEscalationModifier = 0.0f;
    int completedMissions = 0;
    int completedFuelRaids = 0;
    int completedPersonnelExtractions = 0;
    int currentDay = 0;
    int nextPlanId = 1;
    std::vector<SavedActiveMission> active;
    std::vector<SavedPendingLaunch> pending;
    std::vector<SavedUndeliveredReward> undelivered;
};

// The missions' part of the save file: the counts and the collapse pressure under keys of
// their own, and the missions under way as one record (missing from the oldest files, which
// then load with none under way).
struct SavedMissionKeys {
    float collapsePressure = 0.0f;
    float collapseEscalationModifier = 0.0f;
    int completed = 0;
    int fuelRaids = 0;
    int personnelExtractions = 0;
    int currentDay = 0;
    std::optional<MissionSaveState> underWay;
};

}  // namespace Tolvaran::Sim::Missions
