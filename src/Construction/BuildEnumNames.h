/*
 * Declares the name tables that catalogue enum fields are read against, and the reverse lookup
 * from a value to its name.
 */
#pragma once
#include <vector>

#include "Construction/BuildEnums.h"
#include "Construction/CatalogueJson.h"

namespace Tolvaran::Construction {

// Enumerator names as catalogue files write them.
const std::vector<EnumName>& BuildCategoryNames();
const std::vector<EnumName>& BuildPlacementKindNames();
const std::vector<EnumName>& TaskTypeNames();
const std::vector<EnumName>& CellTypeNames();
const std::vector<EnumName>& ObjectTypeNames();
const std::vector<EnumName>& UtilityTypeNames();

// Gives "Unknown" for a value outside the table, never null.
const char* BuildCategoryName(BuildCategory category);
const char* BuildPlacementKindName(BuildPlacementKind kind);

}  // namespace Tolvaran::Construction
