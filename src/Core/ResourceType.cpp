/*
 * Gives the name of a resource type from a table indexed by the enum value.
 */
#include "Core/ResourceType.h"

namespace Tolvaran::Core {

const char* ResourceTypeName(ResourceType type) {
    // Must keep the enum's order; the bank's saved record uses these names as keys.
    static const char* kNames[kResourceTypeCount] = {"Alloys", "Electronics", "Substrate",  "Fuel",
                                                     "RawFood", "MealSimple", "MealNice", "MealLuxury"};
    int i = static_cast<int>(type);
    return i >= 0 && i < kResourceTypeCount ? kNames[i] : "Unknown";
}

}  // namespace Tolvaran::Core
