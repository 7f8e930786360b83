#pragma once
#include <string_view>

namespace Tolvaran::Sim::Alerts {

// What an alert is about. An alert's key spells the type by these names.
enum class AlertType {
    CollapseEvent = 0,
    Fire = 1,
    HullBreach = 2,
    LowFood = 3,
    LowOxygen = 4,
    MissionComplete = 5,
    MissionDelayed = 6,
    CrewCritical = 7,
    SuitLow = 8,        // a suit outside breathable air is close to empty
    CutOffFromAir = 9,  // a crew member outside air has no way back to it
    LowFuel = 10,
    DoorNoPower = 11,  // a powered door is shut and its network cannot open it
};

constexpr std::string_view AlertTypeName(AlertType type) {
    switch (type) {
        case AlertType::CollapseEvent: return "CollapseEvent";
        case AlertType::Fire: return "Fire";
        case AlertType::HullBreach: return "HullBreach";
        case AlertType::LowFood: return "LowFood";
        case AlertType::LowOxygen: return "LowOxygen";
        case AlertType::MissionComplete: return "MissionComplete";
        case AlertType::MissionDelayed: return "MissionDelayed";
        case AlertType::CrewCritical: return "CrewCritical";
        case AlertType::SuitLow: return "SuitLow";
        case AlertType::CutOffFromAir: return "CutOffFromAir";
        case AlertType::LowFuel: return "LowFuel";
        case AlertType::DoorNoPower: return "DoorNoPower";
    }
    return "Unknown";
}

// How many alert types there are, counted from the names above: the types run from 0 without
// gaps and the name switch covers every one (the compiler warns of a type left out), so a new
// type is counted, saved and read back without another number to change.
constexpr int CountAlertTypes() {
    int count = 0;
    while (AlertTypeName(static_cast<AlertType>(count)) != "Unknown") ++count;
    return count;
}
inline constexpr int kAlertTypeCount = CountAlertTypes();

}  // namespace Tolvaran::Sim::Alerts
