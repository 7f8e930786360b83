#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Time.h"

namespace Tolvaran::Engine {

class Component;

// What a stepped routine wants after one step.
struct RoutineStep {
    enum class Kind { NextFrame, WaitSeconds, Done };
    Kind kind = Kind::Done;
    float seconds = 0.0f;

    static RoutineStep NextFrame() { return {Kind::NextFrame, 0.0f}; }
    static RoutineStep WaitSeconds(float s) { return {Kind::WaitSeconds, s}; }
    static RoutineStep Done() { return {Kind::Done, 0.0f}; }
};

// A routine is called once per resumption; it keeps its own progress in its captures.
using Routine = std::function<RoutineStep()>;

// Delayed calls and stepped routines of one scene, on scaled game time. Work owned by a
// component is dropped when that component is destroyed.
class Scheduler {
public:
    // Reads the clock of the host it runs on: game time for waits, the frame count so that a
    // routine asking for the next frame never resumes in the frame that scheduled it.
    // Delays count from the time of the scheduler's last tick, which during a frame's updates is
    // the time at the start of that frame.
    explicit Scheduler(const Time& time) : _time(time), _now(time.time) {}

    void Invoke(Component* owner, float delaySeconds, std::function<void()> call);
    void StartRoutine(Component* owner, Routine routine);
    void CancelAll(const Component* owner);
    void Clear() { _entries.clear(); _added.clear(); }

    // Runs everything that is due now. Work added while running waits for the next tick.
    void Tick();
    std::size_t PendingCount() const { return _entries.size() + _added.size(); }

private:
    struct Entry {
        Component* owner = nullptr;
        double dueTime = 0.0;          // game time at which it is due
        std::int64_t dueFrame = 0;     // first frame in which it may run
        std::function<void()> call;
        Routine routine;
        bool cancelled = false;
    };
    void Resume(Entry& e, const RoutineStep& step) const;

    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    const Time& _time;
    double _now;  // game time of the last tick
    bool _ticking = false;
};

}  // namespace Tolvaran::Engine
