#pragma once
#include <optional>

namespace Tolvaran::Sim {

// The day clock's part of the save file.
struct SavedDayClock {
    int day = 0;
    float collapse = 0.0f;
    // How far the day had run; missing from the oldest files, which start the day afresh.
    std::optional<float> secondsIntoDay;
};

}  // namespace Tolvaran::Sim
