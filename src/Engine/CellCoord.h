/*
 * Provides the integer cell value used as a position, an offset and a hash key. Equality and the
 * hash both cover x, y and z, so equal cells land in the same bucket.
 */
#pragma once
#include <climits>
#include <cstddef>
#include <functional>

namespace Tolvaran::Engine {

// Integer cell coordinates; z is 0 on the ship grid.
struct CellCoord {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr CellCoord() = default;
    constexpr CellCoord(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr bool operator==(const CellCoord&) const = default;
    constexpr CellCoord operator+(CellCoord o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr CellCoord operator-(CellCoord o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr CellCoord operator*(int s) const { return {x * s, y * s, z * s}; }

    // The value that stands for "no cell" (no bed, no last cell, no pawn cell).
    static constexpr CellCoord None() { return {INT_MIN, INT_MIN, 0}; }
    // Looks at x alone, so x must never be INT_MIN in a real cell.
    constexpr bool IsNone() const { return x == INT_MIN; }
};

// Ignores z: (1, 2, 0) to (4, 0, 5) is 3 + 2 = 5. Test for None() first, since subtracting from
// INT_MIN can overflow.
constexpr int ManhattanDistance(CellCoord a, CellCoord b) {
    int dx = a.x - b.x;
    int dy = a.y - b.y;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

struct CellCoordHash {
    std::size_t operator()(const CellCoord& c) const noexcept {
        // Going through unsigned gives negative coordinates a well-defined value to multiply.
        std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(c.x)) * 73856093u;
        h ^= static_cast<std::size_t>(static_cast<unsigned>(c.y)) * 19349663u;
        h ^= static_cast<std::size_t>(static_cast<unsigned>(c.z)) * 83492791u;
        return h;
    }
};

}  // namespace Tolvaran::Engine

template <>
struct std::hash<Tolvaran::Engine::CellCoord> : Tolvaran::Engine::CellCoordHash {};
