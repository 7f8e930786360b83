#pragma once
#include <functional>
#include <vector>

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
    void Invoke(Component* owner, float delaySeconds, std::function<void()> call);
    void StartRoutine(Component* owner, Routine routine);
    void CancelAll(const Component* owner);
    void Clear() { _entries.clear(); _added.clear(); }

    // Runs everything that is due at game time `now`. Work added while running waits for the next tick.
    void Tick(double now);
    std::size_t PendingCount() const { return _entries.size() + _added.size(); }

private:
    struct Entry {
        Component* owner = nullptr;
        double dueTime = 0.0;  // negative: due as soon as the scheduler next ticks
        std::function<void()> call;
        Routine routine;
        bool cancelled = false;
    };
    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    double _now = 0.0;
    bool _ticking = false;
};

}  // namespace Tolvaran::Engine
