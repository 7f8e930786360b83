#pragma once
#include "Engine/Format.h"

namespace Tolvaran::UI {

// A fraction as a whole percentage, halves to even. The product is taken in single precision
// like the figures themselves, so 0.405f reads 40.5 and shows 40 (in double it would be
// 40.500000119 and show 41).
inline int RoundedPercent(float fraction) { return Engine::RoundToEven(static_cast<double>(fraction * 100.0f)); }

}  // namespace Tolvaran::UI
