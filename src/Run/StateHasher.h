/*
 * Builds a 64-bit hash from typed values, each broken down to bytes that are mixed into one
 * running state, so the order of the calls matters.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace Tolvaran::Run {

// FNV-1a over bytes, fed field by field so the hash is the same on every machine.
class StateHasher {
public:
    void Add(const std::string& text) {
        // The length goes first, so "ab" then "c" differs from "a" then "bc".
        AddInt(static_cast<std::int64_t>(text.size()));
        for (unsigned char c : text) Byte(c);
    }
    void AddInt(std::int64_t v) {
        // Shifting takes the low byte first whatever the machine's byte order.
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
    }
    void AddFloat(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        AddInt(bits);
    }
    void AddDouble(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        AddInt(static_cast<std::int64_t>(bits));
    }
    std::uint64_t Value() const { return _h; }
    std::string Hex() const {
        // 16 hex digits and the terminating zero.
        char buffer[17];
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(_h));
        return buffer;
    }

private:
    void Byte(unsigned char c) {
        _h ^= c;
        _h *= 1099511628211ull;
    }
    std::uint64_t _h = 14695981039346656037ull;
};

}  // namespace Tolvaran::Run
