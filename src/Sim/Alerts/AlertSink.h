#pragma once
#include "Sim/Alerts/AlertData.h"

namespace Tolvaran::Sim::Alerts {

// Where the simulation sends its alerts. The game screen's alert stack implements it; the
// simulation only ever sees this interface, so it runs the same with no screen at all.
class IAlertSink {
public:
    virtual ~IAlertSink() = default;
    virtual void Push(const AlertData& alert) = 0;
};

}  // namespace Tolvaran::Sim::Alerts
