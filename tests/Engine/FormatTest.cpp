/*
 * Checks number formatting and rounding in two ways: tables of expected texts written by hand, and
 * a comparison of FormatNumber with a slow reference that rounds digits as characters. The
 * comparison runs one list of values, from a fixed seed, through each pattern, given once as
 * pattern text and once as the digit counts the reference takes. The two kinds of rounding tested
 * here differ: patterns round halves away from zero, RoundToEven rounds them to the even
 * neighbour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Engine/Format.h"

using namespace Tolvaran::Engine;

TEST(Format, PlaceholderForms) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // Rounding follows the value the double really holds, not the decimal in the source. 0.25 is
    // exact, so one place gives 0.3, but 0.35 is stored slightly below and also gives 0.3.
    // Likewise 1.005 is stored below the half and becomes 1, while 1.235 is stored above it and
    // becomes 1.24. A negative value that rounds to zero loses its sign.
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
    // Widened to double, 0.1f is about 0.10000000149, so a float argument has to be printed at
    // float precision to give this text.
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

namespace {

// Rounds the way FormatNumber promises, the slow obvious way: the printed exact expansion,
// cut after `decimals` places and rounded half away from zero on the first dropped digit.
std::string ExpansionRounded(double value, int minIntegerDigits, int requiredDecimals, int optionalDecimals) {
    const int decimals = requiredDecimals + optionalDecimals;
    char buffer[400];
    // The largest double has 309 integer digits; with the point, 60 places and the terminator that
    // is 371 bytes, so the buffer holds any finite value.
    std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(value));
    const std::string exact(buffer);
    const auto dot = exact.find('.');
    // Dropping the point lets a carry run from the fraction into the integer part: 1.235 with two
    // places is kept as "123".
    std::string kept = exact.substr(0, dot) + exact.substr(dot + 1, decimals);
    if (exact[dot + 1 + decimals] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // A carry turns trailing nines into zeros. With one place, "999" and a dropped 5 become
        // "000" and then "1000", which splits into 100 and 0.
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[i];
    }
    // Split from the right, because a carry may have made the integer part one digit longer.
    std::string whole = kept.substr(0, kept.size() - decimals);
    std::string fraction = kept.substr(kept.size() - decimals);
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    if (whole == "0" && minIntegerDigits == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minIntegerDigits) whole.insert(0, "0");
    while (static_cast<int>(fraction.size()) > requiredDecimals && fraction.back() == '0') fraction.pop_back();
    // An integer part cleared just above also counts as zero, since the search finds nothing in an
    // empty string.
    const bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    if (out.empty() || out == "-") out += "0";
    return out;
}

}  // namespace

// Floats (most game figures) and doubles over many magnitudes, with halves at every place.
TEST(Format, NumberPatternsMatchTheExactExpansion) {
    struct Pattern {
        const char* text;
        int minInteger, required, optional;
    };
    // The three counts must restate the pattern beside them: "0.##" needs one integer digit, no
    // fixed decimals and up to two optional ones.
    const Pattern patterns[] = {{"0", 1, 0, 0},      {"0.0", 1, 1, 0},       {"0.#", 1, 0, 1},
                                {"0.##", 1, 0, 2},   {"0.00", 1, 2, 0},      {"0.####", 1, 0, 4},
                                {"00", 2, 0, 0},     {"#.0", 0, 1, 0},       {"0.000000", 1, 6, 0}};
    std::mt19937_64 rng(99);
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, 0.05, 0.15, 0.25, 1.005, 1.235, 9.995, 99.95,
                                  1e-9, 1e15, 9007199254740993.0, 1e20, 123456789.125, 5e-324};
    for (int i = 0; i < 4000; ++i) {
        // Drawing the exponent rather than the value makes each power of ten equally likely, so
        // small figures are covered as well as large ones.
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-8.0, 12.0)(rng));
        const double sign = (rng() & 1) ? -1.0 : 1.0;
        values.push_back(sign * magnitude);
        values.push_back(static_cast<double>(static_cast<float>(sign * magnitude)));
        // Exact halves and values one step either side of them.
        const double half = std::round(magnitude * 100.0) / 100.0 + 0.005;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(static_cast<double>(std::nextafter(static_cast<float>(half), 1e30f)));
    }
    for (const Pattern& p : patterns)
        for (double v : values)
            ASSERT_EQ(FormatNumber(v, p.text), ExpansionRounded(v, p.minInteger, p.required, p.optional))
                << p.text << " " << std::hexfloat << v;
}
