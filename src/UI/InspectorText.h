#pragma once
#include <string>

#include "Grid/CellData.h"

namespace Tolvaran::Agents {
struct CrewMember;
}

namespace Tolvaran::UI {

// The texts of the inspector's three views, from plain figures (no scene needed).
namespace InspectorText {

// The ship overview. `hull` is "SEALED", "LEAKING" or "" for unknown; `hasOxygen` tells
// whether an oxygen model exists.
struct Overview {
    int day = 0;
    int forcedLaunchDay = 300;
    float collapse = 0.0f;
    int crewAlive = 0;
    std::string hull;
    bool hasOxygen = false;
    // The air the crew aboard breathe (with an oxygen model and crew aboard).
    int crewAboard = 0;
    int crewOutsideAir = 0;       // breathing from their suits
    float worstCrewRoomAir = 1.0f;  // the worst room with crew in it; a crew member in no room counts 0
    float lowestSuit = 1.0f;
};
// The O2 status word of the overview: "OK" while every crew member breathes room air and the
// suits are full enough, "ON SUITS" while some breathe from their suits, "LOW" and "CRITICAL"
// as the lowest suit falls.
std::string OxygenStatus(const Overview& o);
std::string ShipOverview(const Overview& o);

// A crew member: who, needs, skills and bed. `suitCountdown` (when not empty) goes under the
// suit's oxygen.
std::string CrewMember(const Agents::CrewMember& m, const std::string& suitCountdown = "");

// The structure lines of a cell (type, object, room, blueprint).
std::string CellBasics(const Grid::CellData& cd);

// The tray lines under the crop picker.
struct TrayStatus {
    std::string cropName;  // "" for none
    bool planted = false;
    Sim::GrowthStage stage = Sim::GrowthStage::Seed;
    bool needsPlanting = false;
    bool hasPower = false;
    bool hasWater = false;
    bool blocked = false;
};
std::string Tray(const TrayStatus& t);

}  // namespace InspectorText

}  // namespace Tolvaran::UI
