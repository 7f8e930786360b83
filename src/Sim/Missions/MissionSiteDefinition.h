#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Sim/MissionFocusType.h"

namespace Tolvaran::Sim::Missions {

// One place on the mission map the player can send crew to.
struct MissionSiteDefinition {
    int siteId = 0;
    std::string title;          // shown on the map and used as the mission's title
    std::string description;    // longer text for the site details
    std::string image;          // picture name for the site details; empty for none
    Engine::Vec2 mapPosNormalized{0.5f, 0.5f};  // pin position, each in [0, 1], y up
    MissionFocus focus = MissionFocus::Industrial;
    std::vector<int> allowedDurations{10, 30, 90};
    std::string rewardPreview;  // one-line reward hint
};

using MissionSiteList = std::vector<std::shared_ptr<MissionSiteDefinition>>;

// The five sites every run offers when the scene supplies none.
MissionSiteList DefaultMissionSites();

const char* MissionFocusName(MissionFocus focus);

}  // namespace Tolvaran::Sim::Missions
