#pragma once
#include <algorithm>

namespace Tolvaran::Sim::Hazards {

// How far the collapse has come for the daily disasters: 0 up to day 100, rising linearly to 1
// on day 300 and staying there.
inline float DisasterRamp(int day) { return std::clamp((static_cast<float>(day) - 100.0f) / 200.0f, 0.0f, 1.0f); }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace Tolvaran::Sim::Hazards
