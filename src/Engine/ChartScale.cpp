/*
 * Turns a series of values into what a chart needs: a rounded value range that includes zero, the
 * x of each point, the point nearest to a screen x, and short value labels. ChartPointX and
 * ChartIndexAt must use the same spacing, or the pointer would pick a different point from the one
 * drawn.
 */
#include "Engine/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Tolvaran::Engine {

namespace {

// The smallest of 1, 2, 2.5, 5 and 10 times a power of ten at or above `value` (> 0); the value
// itself when that would not fit in a float.
float NiceCeiling(float value) {
    const double power = std::pow(10.0, std::floor(std::log10(static_cast<double>(value))));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double nice = step * power;
        // For 37 the power is 10, so 10, 20 and 25 are passed over and 50 is taken. The tiny
        // allowance keeps float noise from skipping a step: 0.2f is slightly above 0.2 as a
        // double, yet still gives 0.2.
        if (nice >= static_cast<double>(value) * (1.0 - 1e-6)) {
            return nice <= std::numeric_limits<float>::max() ? static_cast<float>(nice) : value;
        }
    }
    return value;
}

// "12.50" -> "12.5", "20.0" -> "20": the zeros after the point say nothing.
std::string TrimZeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

ChartRange ChartRangeFor(const std::vector<float>& values) {
    bool any = false;
    // Starting from zero keeps zero inside the range even when the values all lie on one side of
    // it.
    float low = 0.0f, high = 0.0f;
    for (float v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
        any = true;
    }
    // A little room above the highest value, so a line that reaches it is not drawn on the edge.
    const float headroom = std::isfinite(high * 1.05f) ? high * 1.05f : high;
    // Values -3 and 40 give -5 to 50, the top coming from 42 after the headroom.
    ChartRange range{low < 0.0f ? -NiceCeiling(-low) : 0.0f, high > 0.0f ? NiceCeiling(headroom) : 0.0f};
    // No finite values, or only zeros, would leave a range of no height; it becomes 0 to 1.
    if (!any || range.high <= range.low) range.high = range.low + 1.0f;
    return range;
}

float ChartPointX(const Rect& rect, int count, int index) {
    if (count <= 1) return rect.x + rect.w * 0.5f;
    return rect.x + rect.w * static_cast<float>(index) / static_cast<float>(count - 1);
}

int ChartIndexAt(const Rect& rect, int count, float screenX) {
    if (count <= 0) return -1;
    if (count == 1 || rect.w <= 0.0f) return 0;
    const float share = std::clamp((screenX - rect.x) / rect.w, 0.0f, 1.0f);
    // Rounds to the nearest point: with 5 points, a share of 0.3 is 1.2 steps, so index 1.
    return static_cast<int>(std::lround(share * static_cast<float>(count - 1)));
}

std::string ChartValueText(float value) {
    char text[32];
    const float size = std::fabs(value);
    if (!std::isfinite(value)) return "-";
    if (size == 0.0f) return "0";
    if (size < 0.01f || size >= 1e12f) {
        std::snprintf(text, sizeof text, "%.0e", static_cast<double>(value));
        return text;
    }
    struct Unit {
        float size;
        const char* suffix;
    };
    // Largest unit first, so 2000000 becomes "2M" and not "2000k".
    for (Unit unit : {Unit{1e9f, "G"}, Unit{1e6f, "M"}, Unit{1e3f, "k"}})
        if (size >= unit.size) {
            std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value / unit.size));
            return TrimZeros(text) + unit.suffix;
        }
    // Fewer decimals as the value grows: 0.05 is printed as "0.050" and trimmed to "0.05", while
    // 250 has no point and keeps its zero.
    std::snprintf(text, sizeof text, size >= 100.0f ? "%.0f" : size >= 10.0f ? "%.1f" : size >= 1.0f ? "%.2f" : "%.3f",
                  static_cast<double>(value));
    return TrimZeros(text);
}

}  // namespace Tolvaran::Engine
