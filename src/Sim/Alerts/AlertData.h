#pragma once
#include <string>

#include "Engine/CellCoord.h"
#include "Sim/Alerts/AlertType.h"

namespace Tolvaran::Sim::Alerts {

struct AlertWorldPos {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One message for the alert stack. Fields in the order the stack documents them.
struct AlertData {
    AlertType Type = AlertType::CollapseEvent;
    std::string Message;
    bool HasCell = false;
    Engine::CellCoord Cell{};
    bool HasWorldPos = false;
    AlertWorldPos WorldPos{};
    float CreatedAt = 0.0f;  // carried, never set or read by the stack
    float ExpiresAt = 0.0f;  // absolute game time; 0 or less means the stack's default lifetime
    std::string Key;         // identity for de-duplication; empty means derived from the record
};

}  // namespace Tolvaran::Sim::Alerts
