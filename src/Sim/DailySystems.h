#pragma once

namespace Tolvaran::Sim {

// The run's daily record: reads the ship as a day ends, before the next day's systems settle
// it, and again once they have.
class IDayRecorder {
public:
    virtual ~IDayRecorder() = default;
    virtual void OnDayEnding(int day) = 0;
    virtual void OnDayBegun(int day) = 0;
};

}  // namespace Tolvaran::Sim
