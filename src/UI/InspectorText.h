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
};
std::string ShipOverview(const Overview& o);

// A crew member: who, needs, skills and bed.
std::string CrewMember(const Agents::CrewMember& m);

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
