#pragma once
#include <string>

#include "Sim/Alerts/AlertData.h"

namespace Tolvaran::Sim::Alerts {

// The identity of an alert when it names none: its type and cell, or its type and place in the
// world, or its type and message.
std::string AlertKey(const AlertData& alert);

}  // namespace Tolvaran::Sim::Alerts
