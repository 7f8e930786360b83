/*
 * Gives each alert type the icon path and text colour that AlertItemUI::Set puts on a row's
 * button. It is a plain switch without state, so a row refreshed with the same type keeps its
 * look.
 */
#pragma once
#include <string>

#include "Engine/Math.h"
#include "Sim/Alerts/AlertType.h"

namespace Tolvaran::UI::Alerts {

// How a row of each alert type looks: its icon (an interface picture) and its text colour.
struct AlertLook {
    std::string picture;
    Engine::Color textColor;
};

inline AlertLook LookFor(Sim::Alerts::AlertType type) {
    using Sim::Alerts::AlertType;
    switch (type) {
        case AlertType::CollapseEvent: return {"ui/alert_collapse", {0.95f, 0.78f, 0.45f, 1.0f}};
        case AlertType::Fire: return {"ui/alert_fire", {1.0f, 0.62f, 0.35f, 1.0f}};
        case AlertType::HullBreach: return {"ui/alert_breach", {1.0f, 0.5f, 0.5f, 1.0f}};
        case AlertType::LowFood: return {"ui/alert_food", {0.95f, 0.85f, 0.5f, 1.0f}};
        case AlertType::LowOxygen: return {"ui/alert_oxygen", {0.55f, 0.85f, 1.0f, 1.0f}};
        case AlertType::MissionComplete: return {"ui/alert_mission", {0.6f, 0.95f, 0.65f, 1.0f}};
        case AlertType::MissionDelayed: return {"ui/alert_delayed", {0.85f, 0.85f, 0.9f, 1.0f}};
        case AlertType::CrewCritical: return {"ui/alert_crew", {1.0f, 0.45f, 0.6f, 1.0f}};
        // Shares its icon with LowOxygen, so only the text colour and the message tell the two
        // rows apart.
        case AlertType::SuitLow: return {"ui/alert_oxygen", {1.0f, 0.75f, 0.2f, 1.0f}};
        case AlertType::CutOffFromAir: return {"ui/alert_crew", {1.0f, 0.45f, 0.45f, 1.0f}};
        case AlertType::LowFuel: return {"ui/power", {0.95f, 0.85f, 0.5f, 1.0f}};
        case AlertType::DoorNoPower: return {"ui/power", {1.0f, 0.6f, 0.35f, 1.0f}};
    }
    // Reached only by a value that no case names, such as an integer cast to the enum; the row
    // then still gets a picture and white text.
    return {"ui/warning", Engine::Color::White()};
}

}  // namespace Tolvaran::UI::Alerts
