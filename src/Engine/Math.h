/*
 * Small value types for 2D positions, colours and screen rectangles, with the arithmetic that
 * movement and hit tests need.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace Tolvaran::Engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 delta = to - from;
    float len = delta.Length();
    // Returning the target itself ends the movement exactly on it, without rounding error or
    // overshoot. Otherwise the step is scaled: from (0, 0) to (3, 4) with maxStep 1, the length is
    // 5 and the result is (0.6, 0.8).
    if (len <= maxStep || len == 0.0f) return to;
    return from + delta * (maxStep / len);
}

// RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Screen rectangle in pixels; y grows downwards as on the window.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    // The right and bottom edges are outside, so rectangles side by side don't both claim a point
    // on their shared edge.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace Tolvaran::Engine
