/*
 * Holds delayed calls and stepped routines in one list and runs the due ones on each Tick. Work
 * added during a tick goes to a second list that joins the first when the loop has ended, so new
 * entries neither run early nor move the ones being visited. Cancelling only sets a flag; Tick
 * skips flagged entries and erases them after its loop.
 */
#include "Engine/Scheduler.h"

#include <algorithm>

namespace Tolvaran::Engine {

void Scheduler::Invoke(Component* owner, float delaySeconds, std::function<void()> call) {
    Entry e;
    e.owner = owner;
    // With the last tick at 10.0, a delay of 2 is due at 12.0; a negative delay counts as 0.
    e.dueTime = _now + std::max(0.0f, delaySeconds);
    e.dueFrame = _time.frameCount;
    e.call = std::move(call);
    (_ticking ? _added : _entries).push_back(std::move(e));
}

void Scheduler::StartRoutine(Component* owner, Routine routine) {
    // A routine's first step runs at once, like a coroutine that starts when it is started.
    RoutineStep step = routine();
    if (step.kind == RoutineStep::Kind::Done) return;
    Entry e;
    e.owner = owner;
    Resume(e, step);
    e.routine = std::move(routine);
    (_ticking ? _added : _entries).push_back(std::move(e));
}

void Scheduler::CancelAll(const Component* owner) {
    for (auto& e : _entries) if (e.owner == owner) e.cancelled = true;
    for (auto& e : _added) if (e.owner == owner) e.cancelled = true;
}

void Scheduler::Resume(Entry& e, const RoutineStep& step) const {
    if (step.kind == RoutineStep::Kind::WaitSeconds) {
        e.dueTime = _now + step.seconds;
        // An entry resumed inside Tick is already behind the loop index, so even a zero wait runs
        // in the next tick.
        e.dueFrame = _time.frameCount;
    } else {
        e.dueTime = _now;
        e.dueFrame = _time.frameCount + 1;
    }
}

void Scheduler::Tick() {
    _now = _time.time;
    _ticking = true;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].cancelled) continue;
        if (_entries[i].dueFrame > _time.frameCount || _entries[i].dueTime > _now) continue;
        if (_entries[i].call) {
            auto call = std::move(_entries[i].call);
            _entries[i].cancelled = true;
            call();
            continue;
        }
        auto routine = _entries[i].routine;  // copy: the vector may not move, but the entry may be cancelled inside
        RoutineStep step = routine();
        Entry& e = _entries[i];
        if (step.kind == RoutineStep::Kind::Done) {
            e.cancelled = true;
        } else {
            // The stepped copy goes back because its captures hold the progress; a cancel flag set
            // during the step stays and still drops the entry.
            e.routine = std::move(routine);
            Resume(e, step);
        }
    }
    _ticking = false;
    std::erase_if(_entries, [](const Entry& e) { return e.cancelled; });
    for (auto& e : _added) _entries.push_back(std::move(e));
    _added.clear();
}

}  // namespace Tolvaran::Engine
