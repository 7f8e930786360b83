#pragma once
#include <cstdint>
#include <vector>

namespace Tolvaran::Engine {

// An 8-bit RGBA colour for pixel art.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(int r_, int g_, int b_, int a_ = 255)
        : r(Clamp(r_)), g(Clamp(g_)), b(Clamp(b_)), a(Clamp(a_)) {}

    bool operator==(const Rgba&) const = default;
    // Lighter (amount > 0) or darker (amount < 0), keeping alpha.
    Rgba Shade(int amount) const { return {r + amount, g + amount, b + amount, a}; }
    Rgba WithAlpha(int alpha) const { return {r, g, b, alpha}; }
    static Rgba Mix(Rgba x, Rgba y, float t);

private:
    static constexpr std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
};

// A small RGBA picture that the art code paints into; (0, 0) is the top-left pixel and the
// top edge is north. Everything is clipped to the canvas, and painting blends by alpha.
class PixelCanvas {
public:
    PixelCanvas(int width = 32, int height = 32);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<Rgba>& Pixels() const { return _pixels; }

    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);    // replaces the pixel
    void Blend(int x, int y, Rgba c);  // paints over the pixel
    void Clear(Rgba c = {0, 0, 0, 0});

    void FillRect(int x, int y, int w, int h, Rgba c);
    void StrokeRect(int x, int y, int w, int h, Rgba c);
    // A raised plate: light top and left edges, dark bottom and right edges.
    void Bevel(int x, int y, int w, int h, Rgba face, int depth = 1);
    void FillCircle(float cx, float cy, float radius, Rgba c);
    void StrokeCircle(float cx, float cy, float radius, float thickness, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    void ThickLine(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    void Rivet(int x, int y, Rgba face);
    // Per-pixel brightness jitter that is the same on every run (a hash of the position and seed).
    void Noise(int x, int y, int w, int h, int amount, unsigned seed);
    // Diagonal warning stripes in two colours.
    void HazardStripes(int x, int y, int w, int h, Rgba a, Rgba b, int period = 4);
    // A one-pixel dark edge around every opaque shape (makes sprites readable on any floor).
    void Outline(Rgba c);

    // The canvas turned counter-clockwise by quarter turns (as seen with north up).
    PixelCanvas RotatedQuarterTurns(int turns) const;

private:
    int _width;
    int _height;
    std::vector<Rgba> _pixels;
};

// A fixed hash for deterministic art noise.
unsigned ArtHash(unsigned x, unsigned y, unsigned seed);

}  // namespace Tolvaran::Engine
