#pragma once
#include <string>
#include <vector>

#include "Construction/BuildItemSO.h"

namespace Tolvaran::UI {

// One resource of an item's cost: the picture the top strip uses for it and the amount.
struct CostPart {
    std::string picture;
    int amount = 0;
};

// The item's non-zero costs in the strip's order (alloys, electronics, substrate, fuel).
std::vector<CostPart> CostParts(const Construction::BuildItemSO& item);

// One sentence on what the item is for, from its kind and roles.
std::string ItemPurpose(const Construction::BuildItemSO& item);

// The build card's tooltip: name, purpose, cost, what it needs and makes per day, its size
// and the skill it needs, one line each (lines with nothing to say are left out).
std::string BuildCardTooltip(const Construction::BuildItemSO& item);

}  // namespace Tolvaran::UI
