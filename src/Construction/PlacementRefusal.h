#pragma once
#include <string>

#include "Construction/BuildEnums.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Core::Resources {
class ResourceWorld;
}

namespace Tolvaran::Construction {

class BuildController;
struct BuildItemSO;

// Why the item cannot be placed with its anchor on `cell`, in a few words a player can act on
// (the cell in the way and what stands there, or what is missing); empty when it can. Placement itself asks this, so the reason shown is always the rule applied.
std::string PlacementRefusal(const BuildController& build, const BuildItemSO& item, Engine::CellCoord cell, Rot4 rot);

// The item's name as the player reads it.
std::string ItemName(const BuildItemSO& item);

// What `count` placements of the item cost: "24 alloys and 6 substrate", or "free".
std::string CostText(const BuildItemSO& item, int count);
// How much the ship lacks for `count` placements: "short by 5 alloys"; empty when it holds
// enough, or without a stack registry.
std::string ShortfallText(const BuildItemSO& item, int count, const Core::Resources::ResourceWorld* world);

// For a placement that goes down but has to wait: which materials are short on board ("Not
// enough alloys on board yet"); empty when the ship holds enough, or without a stack registry.
std::string ShortageWarning(const BuildItemSO& item, const Core::Resources::ResourceWorld* world);

}  // namespace Tolvaran::Construction
