#pragma once
#include <string>

#include "Build/BuildEnums.h"

namespace Tolvaran::UI {

// A palette entry as a plain record. The build dock lists catalogue items directly; this is
// kept for screens that want a flat summary of an item.
struct BuildPaletteItem {
    std::string DisplayName;
    std::string Icon;
    Build::BuildCategory Category = Build::BuildCategory::Structure;
    Build::BuildMode Mode = Build::BuildMode::Floor;
    int CostAlloys = 0;
    int CostElec = 0;
    int CostSub = 0;
    int CostFuel = 0;
    int PowerDelta = 0;
    std::string Tag;
};

}  // namespace Tolvaran::UI
