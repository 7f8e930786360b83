/*
 * Checks the two random generators, the hex ids drawn from one of them, and the stable string
 * hash. Determinism is tested by stepping two generators with the same seed side by side, so both
 * must make the same calls in the same order or their results drift apart.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Random.h"

using namespace Tolvaran::Engine;

TEST(SeededRandom, KnownSequenceAndDeterminism) {
    // The subtractive generator's first values for seed 0 are fixed by its definition.
    SeededRandom a(0), b(0);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        int va = a.Next(0, 1000);
        EXPECT_EQ(va, b.Next(0, 1000));
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 1000);
        first.push_back(va);
    }
    // A fresh generator is needed because a and b have already moved fifty draws past the start.
    SeededRandom reference(0);
    EXPECT_NEAR(reference.NextDouble(), 0.7262432699679598, 1e-12);
    EXPECT_NEAR(reference.NextDouble(), 0.8173253595909687, 1e-12);
    SeededRandom other(1);
    bool differs = false;
    for (int i = 0; i < 50; ++i) differs |= other.Next(0, 1000) != first[i];
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, EmptyRangeAndExtremes) {
    // INT_MIN has no positive counterpart in an int, which makes it the awkward seed.
    SeededRandom r(INT_MIN);
    EXPECT_EQ(r.Next(5, 5), 5);
    // A reversed range gives its first bound, just as an empty one does.
    EXPECT_EQ(r.Next(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, too wide for an int.
        int v = r.Next(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, RangesAndSeeding) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
        int k = a.Range(-3, 4);
        EXPECT_EQ(k, b.Range(-3, 4));
        EXPECT_GE(k, -3);
        EXPECT_LT(k, 4);
        float f = a.Range(2.0f, 3.0f);
        EXPECT_EQ(f, b.Range(2.0f, 3.0f));
        EXPECT_GE(f, 2.0f);
        // The float range may return its upper end, while the int range above stops short of it.
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_EQ(a.Range(7, 7), 7);
}

TEST(Random, GuidAndStableHash) {
    Random r(7);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string g = NewGuidHex(r);
        ASSERT_EQ(g.size(), 32u);
        EXPECT_EQ(g.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
    // FNV-1a of "a" is a fixed value on every machine.
    EXPECT_EQ(static_cast<std::uint32_t>(StableStringHash("a")), 0xE40C292Cu);
    EXPECT_EQ(StableStringHash("Aria Volkov"), StableStringHash("Aria Volkov"));
    EXPECT_NE(StableStringHash("Aria Volkov"), StableStringHash("Aria Volkow"));
}
