#pragma once
#include <string>
#include <vector>

#include "Engine/CellCoord.h"
#include "Jobs/JobTask.h"
#include "Sim/MissionFocusType.h"

namespace Tolvaran::Agents {
struct CrewMember;
}

namespace Tolvaran::Sim::Missions {

// The three values of a mission request.
struct MissionRequest {
    int SiteId = 0;
    int DurationDays = 0;
    MissionFocus Focus = MissionFocus::Industrial;
};

// A mission under way: its crew are off the ship until DaysRemaining reaches 0.
struct ActiveMission {
    int DaysRemaining = 0;
    int OriginalDurationDays = 0;
    MissionFocus Focus = MissionFocus::Industrial;
    std::string SiteTitle;
    std::vector<Agents::CrewMember*> AssignedCrew;  // the crew members who actually left
};

// A requested mission whose crew are still walking to the launch point beside the Command Core.
struct PendingLaunch {
    int PlanId = 0;
    int SiteId = 0;
    MissionFocus Focus = MissionFocus::Industrial;
    std::string Title;
    int DurationDays = 0;
    Engine::CellCoord LaunchCell;                   // the first launch work cell
    std::vector<Agents::CrewMember*> AssignedCrew;
    std::vector<Agents::CrewMember*> ReadyCrew;     // reached the launch point (no repeats)
    std::vector<Jobs::JobTaskPtr> LaunchTasks;      // one per assigned member, same order
    int RequestedOnDay = 0;                         // a plan that waits too long is settled
};

}  // namespace Tolvaran::Sim::Missions
