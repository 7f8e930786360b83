#pragma once

namespace Tolvaran::Sim {

// Entry points the day clock calls once per day. Each daily system implements the one that
// matches its own daily hook; the day clock holds a pointer per system and skips absent ones.

// Power, water, waste, hydroponics, food and the crew roster settle their day here.
class IDailyTick {
public:
    virtual ~IDailyTick() = default;
    virtual void TickDay() = 0;
};

// Collapse events roll their daily chance here.
class INewDayListener {
public:
    virtual ~INewDayListener() = default;
    virtual void OnNewDay() = 0;
};

// Hull breaches and fire scale their daily odds with the collapse level.
class ICollapseDayListener {
public:
    virtual ~ICollapseDayListener() = default;
    virtual void OnNewDay(float collapseLevel) = 0;
};

// Missions count down by the day number.
class IMissionDayListener {
public:
    virtual ~IMissionDayListener() = default;
    virtual void OnNewDay(int day) = 0;
};

// The run's daily record: reads the ship as a day ends, before the next day's systems settle
// it, and again once they have.
class IDayRecorder {
public:
    virtual ~IDayRecorder() = default;
    virtual void OnDayEnding(int day) = 0;
    virtual void OnDayBegun(int day) = 0;
};

}  // namespace Tolvaran::Sim
