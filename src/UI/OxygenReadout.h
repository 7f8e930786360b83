#pragma once

namespace Tolvaran::UI {

// The ship-wide air figure the HUD strip shows. The oxygen model publishes it.
class IOxygenReadout {
public:
    virtual ~IOxygenReadout() = default;
    // Sum of every room's oxygen over the total room volume, as of the last oxygen tick.
    virtual float AverageOxygenPerTile() const = 0;
};

}  // namespace Tolvaran::UI
