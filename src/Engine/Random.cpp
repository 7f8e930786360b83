/*
 * Produces repeatable random numbers, identifiers and text hashes. Random keeps all its state in
 * one 64-bit number, while SeededRandom keeps a table of 55 values and two positions that move
 * round it. Every draw changes that state, so adding, removing or reordering draws changes all
 * later results for the same seed.
 */
#include "Engine/Random.h"

#include <climits>
#include <cstdlib>

namespace Tolvaran::Engine {

std::uint64_t Random::NextUInt64() {
    // splitmix64: small, fast and well distributed.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
    // cannot reach 1.
    return static_cast<float>(NextUInt64() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw and leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because a span such as INT_MIN to INT_MAX does not fit an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt64() % span));
}

float Random::Range(float min, float max) {
    // Divides 53 bits by 2^53 - 1, not 2^53, so the unit can be exactly 1 and max can be returned.
    double unit = static_cast<double>(NextUInt64() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

namespace {
constexpr int kMBig = INT_MAX;
constexpr int kMSeed = 161803398;

// The generator's arithmetic wraps around in 32 bits; done in unsigned to keep that defined.
int WrappingSub(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
}  // namespace

SeededRandom::SeededRandom(int seed) {
    // INT_MIN has no positive counterpart in an int. A seed and its negative give the same
    // sequence.
    int subtraction = (seed == INT_MIN) ? INT_MAX : std::abs(seed);
    int mj = WrappingSub(kMSeed, subtraction);
    _seedArray[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // Since 21 and 55 share no factor, this visits slots 1 to 54 once each, in the order 21,
        // 42, 8 and so on. Slot 0 stays unused.
        int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) mk += kMBig;
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = WrappingSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] += kMBig;
        }
    }
    _inext = 0;
    _inextp = 21;
}

int SeededRandom::InternalSample() {
    int next = _inext + 1;
    int nextp = _inextp + 1;
    if (next >= 56) next = 1;
    if (nextp >= 56) nextp = 1;
    int result = WrappingSub(_seedArray[next], _seedArray[nextp]);
    // Keeps samples in 0 to INT_MAX - 1, so NextDouble stays below 1.
    if (result == kMBig) result--;
    if (result < 0) result += kMBig;
    _seedArray[next] = result;
    _inext = next;
    _inextp = nextp;
    return result;
}

double SeededRandom::NextDouble() { return InternalSample() * (1.0 / kMBig); }

double SeededRandom::SampleForLargeRange() {
    int result = InternalSample();
    // A second draw picks the sign, which nearly doubles the number of distinct results. A range
    // wider than INT_MAX therefore uses up two samples, a narrower one only one.
    bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += (INT_MAX - 1);
    d /= 2.0 * static_cast<unsigned>(INT_MAX) - 1;
    return d;
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    long long range = static_cast<long long>(maxExclusive) - minInclusive;
    if (range <= INT_MAX) return static_cast<int>(NextDouble() * range) + minInclusive;
    return static_cast<int>(static_cast<long long>(SampleForLargeRange() * range) + minInclusive);
}

std::string NewGuidHex(Random& random) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = random.NextUInt64();
        for (int i = 0; i < 16; ++i) {
            // Takes the highest four bits first and keeps leading zeros, so the length is always
            // 32.
            out.push_back(kDigits[(bits >> 60) & 0xF]);
            bits <<= 4;
        }
    }
    return out;
}

std::int32_t StableStringHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace Tolvaran::Engine
