#pragma once
#include "Engine/Component.h"

namespace Tolvaran::Construction {
class IBuildItemLookup;
}
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::Sim::Utilities {

class PowerSystem;

// Whether the ship's powered doors kept their power, for the run report: once a day, after the
// morning settlement, from the first morning they all had power, it counts the days on which a
// powered door could not draw one opening's power.
class PoweredDoorRecord : public Engine::Component {
public:
    const Phase1Manager* dayClock = nullptr;
    const Grid::GridData* grid = nullptr;
    const Construction::IBuildItemLookup* catalogue = nullptr;
    const PowerSystem* power = nullptr;

    void Update() override;

    // Days watched, and the days among them on which a powered door had no power.
    int DaysWatched() const { return _daysWatched; }
    int DaysUnpowered() const { return _daysUnpowered; }
    // The day last looked at; with the two counts, what a loaded run goes on from.
    int LastDay() const { return _lastDay; }
    void Restore(int lastDay, int daysWatched, int daysUnpowered) {
        _lastDay = lastDay;
        _daysWatched = daysWatched;
        _daysUnpowered = daysUnpowered;
    }

private:
    int _lastDay = 0;
    int _daysWatched = 0;
    int _daysUnpowered = 0;
};

}  // namespace Tolvaran::Sim::Utilities
