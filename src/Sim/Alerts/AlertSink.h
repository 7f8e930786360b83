#pragma once
#include <string>

#include "Sim/Alerts/AlertData.h"

namespace Tolvaran::Sim::Alerts {

// Where the simulation sends its alerts. The game screen's alert stack implements it; the
// simulation only ever sees this interface, so it runs the same with no screen at all.
class IAlertSink {
public:
    virtual ~IAlertSink() = default;
    virtual void Push(const AlertData& alert) = 0;
    // Takes back the row shown under a key (a fire put out, a hull sealed again). A sink that
    // keeps no rows has nothing to take back.
    virtual void RemoveByKey(const std::string& /*key*/) {}
};

}  // namespace Tolvaran::Sim::Alerts
