#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Tolvaran::Engine {

// The simulation's random source. Unseeded in the desktop game (seeded from the OS),
// seeded in tests, replays and headless runs so a run is reproducible.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED5EEDull) { Seed(seed); }

    void Seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t State() const { return _state; }

    // A float in [0, 1).
    float Value();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);

    std::uint64_t NextUInt64();

private:
    std::uint64_t _state;
};

// A seeded generator with a fixed algorithm (the subtractive generator of Knuth, as used by
// common runtime libraries), so the same seed gives the same sequence on every machine.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1).
    double NextDouble();

private:
    int InternalSample();
    double SampleForLargeRange();

    std::array<int, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 21;
};

// A random 128-bit identifier as 32 lower-case hexadecimal digits.
std::string NewGuidHex(Random& random);

// A 32-bit hash of a text that is the same on every machine and every run (FNV-1a over bytes).
std::int32_t StableStringHash(const std::string& text);

}  // namespace Tolvaran::Engine
