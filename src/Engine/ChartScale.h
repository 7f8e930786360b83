#pragma once
#include <string>
#include <vector>

#include "Engine/Math.h"

namespace Tolvaran::Engine {

// The values a chart's height spans, bottom to top.
struct ChartRange {
    float low = 0.0f;
    float high = 1.0f;
};

// A range that holds every finite value (others are gaps) and zero: each end a little past the
// farthest value, rounded out to 1, 2, 2.5 or 5 times a power of ten. A chart of zeros or
// without a finite value spans 0 to 1.
ChartRange ChartRangeFor(const std::vector<float>& values);

// Where point `index` of `count` evenly spaced points sits across `rect` (a lone point in the
// middle), and the point nearest a screen x (-1 with no points).
float ChartPointX(const Rect& rect, int count, int index);
int ChartIndexAt(const Rect& rect, int count, float screenX);

// A chart value in a few characters, without zeros after the point: 0.042, 3.5, 7, 120, 4.2k,
// 1.5M, 2G, or 3e-06 and 4e+15 at the far ends.
std::string ChartValueText(float value);

}  // namespace Tolvaran::Engine
