#pragma once
#include "Construction/BuildItemSO.h"

namespace Tolvaran::Construction {

// Work a blueprint of this item needs: 2 seconds without an item, otherwise its build or
// deconstruct work, never less than 0.1.
float WorkSecondsFor(const BuildItemSO* item, bool deconstruct);

// True when the item may only be placed where its footprint touches open space: its tag,
// lower-cased, contains "external_only", "requires_external" or "space_exposed".
bool RequiresExternalExposure(const BuildItemSO& item);

}  // namespace Tolvaran::Construction
