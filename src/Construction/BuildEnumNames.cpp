/*
 * Holds the tables that pair enumerator names with their numbers, and turns a number back into its
 * name. Each table is a function-local static, built on first call and kept until the program
 * ends, so the returned references and name pointers stay valid. Catalogue readers take a whole
 * table, while the two name functions search one through a shared helper.
 */
#include "Construction/BuildEnumNames.h"

#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {

namespace {
const char* NameOf(const std::vector<EnumName>& names, int value) {
    // A linear search is enough for tables this short; a number outside the table, such as
    // category 6, falls through to "Unknown" instead of null.
    for (const auto& n : names)
        if (n.value == value) return n.name;
    return "Unknown";
}
}  // namespace

const std::vector<EnumName>& BuildCategoryNames() {
    static const std::vector<EnumName> kNames = {{"Structure", 0}, {"Power", 1},   {"LifeSupport", 2},
                                                 {"Crew", 3},      {"Storage", 4}, {"CoreSystems", 5}};
    return kNames;
}

const std::vector<EnumName>& BuildPlacementKindNames() {
    static const std::vector<EnumName> kNames = {{"Tile", 0}, {"Object", 1}, {"Tool", 2}};
    return kNames;
}

const std::vector<EnumName>& TaskTypeNames() {
    // Built from the Jobs names, so a new task type appears here once kTaskTypeCount covers it.
    // The other tables repeat their numbers by hand and must be edited along with their enums.
    static const std::vector<EnumName> kNames = [] {
        std::vector<EnumName> names;
        for (int i = 0; i < Jobs::kTaskTypeCount; ++i)
            names.push_back({Jobs::TaskTypeName(static_cast<Jobs::TaskType>(i)), i});
        return names;
    }();
    return kNames;
}

const std::vector<EnumName>& CellTypeNames() {
    static const std::vector<EnumName> kNames = {{"Void", 0}, {"Floor", 1}, {"Wall", 2}, {"Scaffold", 3}};
    return kNames;
}

const std::vector<EnumName>& ObjectTypeNames() {
    static const std::vector<EnumName> kNames = {
        {"None", 0}, {"Door", 1},        {"Hydroponics", 2}, {"Engine", 3},      {"Command", 4},
        {"Bed", 5},  {"PowerSystem", 6}, {"WaterSystem", 7}, {"WasteSystem", 8}, {"OxygenSystem", 9}};
    return kNames;
}

const std::vector<EnumName>& UtilityTypeNames() {
    static const std::vector<EnumName> kNames = {{"None", 0}, {"WaterSupply", 1}, {"WaterWaste", 2}, {"Power", 3}};
    return kNames;
}

const char* BuildCategoryName(BuildCategory category) {
    return NameOf(BuildCategoryNames(), static_cast<int>(category));
}

const char* BuildPlacementKindName(BuildPlacementKind kind) {
    return NameOf(BuildPlacementKindNames(), static_cast<int>(kind));
}

}  // namespace Tolvaran::Construction
