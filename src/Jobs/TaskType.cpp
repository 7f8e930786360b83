/*
 * Gives the display name of a task kind by using its enum value as a table index.
 */
#include "Jobs/TaskType.h"

namespace Tolvaran::Jobs {

const char* TaskTypeName(TaskType type) {
    // Names follow the enum's numbering, so a new kind needs its name at the same position and a
    // higher kTaskTypeCount.
    static const char* kNames[kTaskTypeCount] = {
        "BuildScaffold", "BuildFloor",   "BuildWall",       "BuildDoor",      "BuildHydro",      "BuildEngine",
        "BuildCommand",  "BuildUtilityConduit", "BuildUtilityDevice", "BuildItem", "PlantCrop", "MaintainHydro",
        "HarvestCrop",   "ClearDeadPlant", "Deconstruct",   "RepairHull",     "ExtinguishFire",  "LaunchMission",
        "HaulResource",  "HaulToCargoZone", "Eat",          "Sleep",          "Recreate",        "GoToBreathable",
    };
    int i = static_cast<int>(type);
    return i >= 0 && i < kTaskTypeCount ? kNames[i] : "Unknown";
}

}  // namespace Tolvaran::Jobs
