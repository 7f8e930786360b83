#pragma once

namespace Tolvaran::Run {

// The day the day clock has just begun: its number and the collapse level it rose to.
struct NewDay {
    int day = 0;
    float collapse = 0.0f;
};

// A system that settles or rolls something once a day. The day clock calls every system in its
// list once a day, in the list's order (the composition root fills it).
class IDailySystem {
public:
    virtual ~IDailySystem() = default;
    virtual void OnDay(const NewDay& day) = 0;
};

}  // namespace Tolvaran::Run
