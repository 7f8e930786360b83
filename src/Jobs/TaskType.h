#pragma once

namespace Tolvaran::Jobs {

// The kinds of work on the job board; values are stored in saved cells as blueprint types.
enum class TaskType : int {
    BuildScaffold = 0,
    BuildFloor = 1,
    BuildWall = 2,
    BuildDoor = 3,
    BuildHydro = 4,
    BuildEngine = 5,
    BuildCommand = 6,
    BuildUtilityConduit = 7,
    BuildUtilityDevice = 8,
    BuildItem = 9,
    PlantCrop = 10,
    MaintainHydro = 11,
    HarvestCrop = 12,
    ClearDeadPlant = 13,
    Deconstruct = 14,
    RepairHull = 15,
    ExtinguishFire = 16,
    LaunchMission = 17,
    HaulResource = 18,
    HaulToCargoZone = 19,
    Eat = 20,
    Sleep = 21,
    Recreate = 22,
    GoToBreathable = 23,
};

inline constexpr int kTaskTypeCount = 24;

const char* TaskTypeName(TaskType type);

}  // namespace Tolvaran::Jobs
