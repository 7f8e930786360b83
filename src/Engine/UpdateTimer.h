#pragma once

namespace Tolvaran::Engine {

class Component;

// Told how long each part of a scene's frame took, so a benchmark can show where a slow frame
// went. Scenes without one measure nothing.
class UpdateTimer {
public:
    virtual ~UpdateTimer() = default;
    virtual void ComponentUpdated(const Component& component, double seconds) = 0;
    virtual void SchedulerTicked(double seconds) = 0;
};

}  // namespace Tolvaran::Engine
