#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Engine/ChartScale.h"

namespace Tolvaran::Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The range holds every value and zero, with the top rounded to a readable step; tiny and huge
// values, a one-day run and charts with nothing to draw all get a usable range.
TEST(ChartScale, RangesHoldEveryValueOnAReadableStep) {
    const struct {
        const char* what;
        std::vector<float> values;
        float low, high;
    } cases[] = {
        {"a one-day run", {7.0f}, 0.0f, 10.0f},
        {"a day of crew", {5.0f, 5.0f}, 0.0f, 10.0f},
        {"oxygen per cell", {0.0f, 1.2f, 1.1f}, 0.0f, 2.0f},
        {"tiny values", {1e-7f, 3e-6f}, 0.0f, 5e-6f},
        {"huge values", {1e12f, 4.2e15f}, 0.0f, 5e15f},
        {"a value on a step gets room above it", {100.0f}, 0.0f, 200.0f},
        {"below zero", {-3.0f, 2.0f}, -5.0f, 2.5f},
        {"all zero", {0.0f, 0.0f}, 0.0f, 1.0f},
        {"nothing", {}, 0.0f, 1.0f},
        {"only gaps", {kNaN, kNaN}, 0.0f, 1.0f},
        {"gaps are skipped", {kNaN, 40.0f, std::numeric_limits<float>::infinity()}, 0.0f, 50.0f},
    };
    for (const auto& c : cases) {
        const ChartRange range = ChartRangeFor(c.values);
        EXPECT_FLOAT_EQ(range.low, c.low) << c.what;
        EXPECT_NEAR(range.high, c.high, c.high * 1e-5f) << c.what;
    }
    // The largest float still gets a finite top that holds it.
    const ChartRange top = ChartRangeFor({3e38f});
    EXPECT_TRUE(std::isfinite(top.high));
    EXPECT_GE(top.high, 3e38f);
}

TEST(ChartScale, PointsSpreadAcrossTheChartAndThePointerFindsTheNearest) {
    const Rect rect{100.0f, 0.0f, 200.0f, 50.0f};
    EXPECT_FLOAT_EQ(ChartPointX(rect, 1, 0), 200.0f);  // a lone day sits in the middle
    EXPECT_FLOAT_EQ(ChartPointX(rect, 11, 0), 100.0f);
    EXPECT_FLOAT_EQ(ChartPointX(rect, 11, 10), 300.0f);
    EXPECT_EQ(ChartIndexAt(rect, 0, 150.0f), -1);
    EXPECT_EQ(ChartIndexAt(rect, 1, 290.0f), 0);
    EXPECT_EQ(ChartIndexAt(rect, 11, 200.0f), 5);
    EXPECT_EQ(ChartIndexAt(rect, 11, 209.0f), 5);
    EXPECT_EQ(ChartIndexAt(rect, 11, 211.0f), 6);
    EXPECT_EQ(ChartIndexAt(rect, 11, 20.0f), 0);
    EXPECT_EQ(ChartIndexAt(rect, 11, 900.0f), 10);
}

TEST(ChartScale, ValuesReadInAFewCharacters) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},     {0.0421f, "0.042"}, {0.5f, "0.5"},  {3.5f, "3.5"},   {7.0f, "7"},
        {12.5f, "12.5"}, {120.0f, "120"},    {4200.0f, "4.2k"}, {1.5e6f, "1.5M"}, {2e9f, "2G"},
        {3e-6f, "3e-06"}, {4e15f, "4e+15"},  {-250.0f, "-250"}, {kNaN, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartValueText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace Tolvaran::Engine
