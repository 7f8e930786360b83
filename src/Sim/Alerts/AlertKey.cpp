/*
 * Picks the string that identifies an alert: an explicit key wins, then the cell, then the world
 * position, then the message text.
 */
#include "Sim/Alerts/AlertKey.h"

#include "Engine/Format.h"

namespace Tolvaran::Sim::Alerts {

std::string AlertKey(const AlertData& alert) {
    if (!alert.Key.empty()) return alert.Key;
    const std::string type(AlertTypeName(alert.Type));
    if (alert.HasCell) return Engine::Format("{0}:{1},{2},{3}", {type, alert.Cell.x, alert.Cell.y, alert.Cell.z});
    // Positions that agree to two decimals in x and y share a key.
    if (alert.HasWorldPos)
        return Engine::Format("{0}:{1:0.00},{2:0.00}", {type, alert.WorldPos.x, alert.WorldPos.y});
    return Engine::Format("{0}:{1}", {type, alert.Message});
}

}  // namespace Tolvaran::Sim::Alerts
