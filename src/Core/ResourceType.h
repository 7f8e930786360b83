#pragma once

namespace Tolvaran::Core {

// Kinds of resources; values are stored in saves and task records.
enum class ResourceType : int {
    Alloys = 0,
    Electronics = 1,
    Substrate = 2,
    Fuel = 3,
    RawFood = 4,
    MealSimple = 5,
    MealNice = 6,
    MealLuxury = 7,
};

inline constexpr int kResourceTypeCount = 8;

const char* ResourceTypeName(ResourceType type);

}  // namespace Tolvaran::Core
