#include <gtest/gtest.h>

#include "Engine/Format.h"

using namespace Tolvaran::Engine;

TEST(Format, PlaceholderForms) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"{0:0}", 2.5, "3"},          {"{0:0}", -2.5, "-3"},       {"{0:0}", 0.4, "0"},
        {"{0:0.0}", 0.25, "0.3"},     {"{0:0.0}", 0.35, "0.3"},    {"{0:0.0}", 12.0, "12.0"},
        {"{0:0.#}", 12.0, "12"},      {"{0:0.#}", 12.34, "12.3"},  {"{0:0.##}", 1.005, "1"},
        {"{0:0.##}", 1.235, "1.24"},  {"{0:0.##}", 1.5, "1.5"},    {"{0:0.####}", 0.00012345, "0.0001"},
        {"{0:00}", 7.0, "07"},        {"{0:00}", 123.0, "123"},    {"{0:0.0}", -0.01, "0.0"},
        {"{0:0.00}", 3.14159, "3.14"}, {"{0:0.##}", -1.256, "-1.26"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, {c.value}), c.expected) << c.pattern << " " << c.value;
}

TEST(Format, PlainArgumentsAndText) {
    EXPECT_EQ(Format("Day {0} of {1}", {3, 300}), "Day 3 of 300");
    EXPECT_EQ(Format("{0} {1}", {true, false}), "True False");
    EXPECT_EQ(Format("{0}", {0.1f}), "0.1");
    EXPECT_EQ(Format("{1}-{0}", {std::string("a"), "b"}), "b-a");
    EXPECT_EQ(Format("{{literal}} {0}", {5}), "{literal} 5");
    EXPECT_EQ(Format("missing {3}", {1}), "missing {3}");
}

TEST(Rounding, HalvesToEven) {
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) EXPECT_EQ(RoundToEven(c.in), c.out) << c.in;
}
