/*
 * Software painting on a row-major array of RGBA pixels. The shape methods reduce to Blend, which
 * clips and composites one pixel, while Noise and Outline read pixels back and replace them with
 * Set. Because of that, call order matters: noise changes only what is already painted, and an
 * outline follows the shapes present when it runs. Colours use straight alpha, not premultiplied.
 */
#include "Engine/Desktop/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tolvaran::Engine {

// At t = 0 the result is x and at t = 1 it is y; 100 and 200 at 0.25 give 125. Values of t outside
// that range extrapolate, and the Rgba constructor clamps each channel to 0..255.
Rgba Rgba::Mix(Rgba x, Rgba y, float t) {
    auto lerp = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return {lerp(x.r, y.r), lerp(x.g, y.g), lerp(x.b, y.b), lerp(x.a, y.a)};
}

unsigned ArtHash(unsigned x, unsigned y, unsigned seed) {
    // Unsigned arithmetic wraps by definition, so overflow in these products is well defined and
    // the result repeatable.
    unsigned h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The fill colour is spelled out because a default Rgba is opaque black, and a new canvas must
// start transparent.
PixelCanvas::PixelCanvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), Rgba(0, 0, 0, 0)) {}

Rgba PixelCanvas::Get(int x, int y) const {
    // Reading outside the canvas gives a transparent pixel, which lets Outline look at neighbours
    // of border pixels without its own bounds checks.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[static_cast<std::size_t>(y * _width + x)];
}

void PixelCanvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y * _width + x)] = c;
}

void PixelCanvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || c.a == 0) return;
    Rgba& d = _pixels[static_cast<std::size_t>(y * _width + x)];
    // An opaque source hides what is below, and an empty target has no colour worth mixing, so
    // both cases copy the source.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f;
    float da = d.a / 255.0f;
    // Source-over compositing. The combined alpha can't be zero, since a source with zero alpha
    // has already returned, so the division below is defined. White at alpha 128 over opaque black
    // gives 128 in each colour channel and alpha 255.
    float oa = sa + da * (1.0f - sa);
    auto ch = [&](int s, int t) { return static_cast<int>(std::lround((s * sa + t * da * (1.0f - sa)) / oa)); };
    d = Rgba(ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<int>(std::lround(oa * 255.0f)));
}

void PixelCanvas::Clear(Rgba c) { std::fill(_pixels.begin(), _pixels.end(), c); }

void PixelCanvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

void PixelCanvas::StrokeRect(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    FillRect(x, y, w, 1, c);
    FillRect(x, y + h - 1, w, 1, c);
    // The side strips leave out the first and last rows. When both sizes are at least 2, no pixel
    // is painted twice, so a translucent colour doesn't darken at the corners.
    FillRect(x, y + 1, 1, h - 2, c);
    FillRect(x + w - 1, y + 1, 1, h - 2, c);
}

void PixelCanvas::Bevel(int x, int y, int w, int h, Rgba face, int depth) {
    FillRect(x, y, w, h, face);
    // Each pass draws a ring one pixel further in, using the same four shades of the face. The
    // left strip reaches the bottom row and the bottom strip is drawn over it, so with an opaque
    // face that corner ends up dark; the top-right corner stays light.
    for (int d = 0; d < depth; ++d) {
        FillRect(x + d, y + d, w - 2 * d, 1, face.Shade(40));
        FillRect(x + d, y + d + 1, 1, h - 2 * d - 1, face.Shade(28));
        FillRect(x + d, y + h - 1 - d, w - 2 * d, 1, face.Shade(-45));
        FillRect(x + w - 1 - d, y + d + 1, 1, h - 2 * d - 2, face.Shade(-32));
    }
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Four sub-samples per pixel give soft edges without blurring the pixel look.
            int inside = 0;
            for (int s = 0; s < 4; ++s) {
                float px = x + 0.25f + 0.5f * (s & 1) - cx;
                float py = y + 0.25f + 0.5f * (s >> 1) - cy;
                if ((px * px) / (rx * rx) + (py * py) / (ry * ry) <= 1.0f) ++inside;
            }
            // Coverage scales the colour's own alpha: 2 of 4 samples inside with alpha 200 blends
            // at 100.
            if (inside) Blend(x, y, c.WithAlpha(c.a * inside / 4));
        }
    }
}

void PixelCanvas::FillCircle(float cx, float cy, float radius, Rgba c) { FillEllipse(cx, cy, radius, radius, c); }

void PixelCanvas::StrokeCircle(float cx, float cy, float radius, float thickness, Rgba c) {
    int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
    int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance is measured from the pixel's centre, and a pixel is either painted fully or
            // left alone, so rings have hard edges, unlike FillEllipse.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (std::fabs(d - radius) <= thickness * 0.5f) Blend(x, y, c);
        }
}

// Bresenham's line, with both ends painted and each pixel visited once. dy is kept negative so one
// error term serves every direction. From (0,0) to (3,1) it paints (0,0), (1,0), (2,1) and (3,1).
void PixelCanvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Doubled once before either step, so both tests use the same error and a diagonal move
        // can change x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void PixelCanvas::ThickLine(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    float len = std::hypot(x1 - x0, y1 - y0);
    // Stamps lie roughly half a pixel apart, which leaves no gaps. The minimum of 1 avoids
    // dividing by zero below when both ends coincide; the result is then a single disc.
    int steps = std::max(1, static_cast<int>(len * 2));
    // Stamping discs along the line; a mask keeps overlapping stamps from darkening the alpha.
    std::vector<std::uint8_t> covered(_pixels.size(), 0);
    float r = thickness * 0.5f;
    for (int s = 0; s <= steps; ++s) {
        float t = static_cast<float>(s) / steps;
        float cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
                if (x < 0 || y < 0 || x >= _width || y >= _height) continue;
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > r + 0.15f) continue;
                auto& mark = covered[static_cast<std::size_t>(y * _width + x)];
                if (mark) continue;
                mark = 1;
                Blend(x, y, c);
            }
    }
}

void PixelCanvas::Rivet(int x, int y, Rgba face) {
    Blend(x, y, face.Shade(55));
    Blend(x + 1, y, face.Shade(10));
    Blend(x, y + 1, face.Shade(10));
    Blend(x + 1, y + 1, face.Shade(-50));
}

void PixelCanvas::Noise(int x, int y, int w, int h, int amount, unsigned seed) {
    if (amount <= 0) return;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Rgba p = Get(i, j);
            if (p.a == 0) continue;
            // The remainder covers 2 * amount + 1 values, centred on zero: an amount of 3 gives
            // 0..6, then -3..3.
            int n = static_cast<int>(ArtHash(static_cast<unsigned>(i), static_cast<unsigned>(j), seed) % (2 * amount + 1)) - amount;
            Set(i, j, p.Shade(n));
        }
}

void PixelCanvas::HazardStripes(int x, int y, int w, int h, Rgba a, Rgba b, int period) {
    // Stripes are counted from the canvas origin, not the rectangle's corner, so neighbouring
    // rectangles line up. With a period of 4, sums 0..3 take the first colour and 4..7 the second.
    // The period must not be zero.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, ((i + j) / period) % 2 == 0 ? a : b);
}

void PixelCanvas::Outline(Rgba c) {
    // Neighbours are read from a copy; otherwise each new edge pixel would count as part of the
    // shape and the outline would spread. Alpha of 40 or less counts as empty, and diagonal
    // neighbours don't count.
    PixelCanvas copy = *this;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (copy.Get(x, y).a > 40) continue;
            bool edge = copy.Get(x + 1, y).a > 40 || copy.Get(x - 1, y).a > 40 || copy.Get(x, y + 1).a > 40 ||
                        copy.Get(x, y - 1).a > 40;
            if (edge) Set(x, y, c);
        }
}

PixelCanvas PixelCanvas::RotatedQuarterTurns(int turns) const {
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0) return *this;
    int w = turns % 2 ? _height : _width;
    int h = turns % 2 ? _width : _height;
    PixelCanvas out(w, h);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            int nx = x, ny = y;
            // One counter-clockwise turn on screen: the right edge becomes the top edge.
            for (int t = 0; t < turns; ++t) {
                int px = nx, py = ny;
                // An odd number of turns swaps the sides, so the width before each turn
                // alternates. On a 3 by 2 canvas, (2,0) goes to (0,0) after one turn and to (0,1)
                // after two.
                int curW = (t % 2 == 0) ? _width : _height;
                nx = py;
                ny = curW - 1 - px;
            }
            out.Set(nx, ny, Get(x, y));
        }
    return out;
}

}  // namespace Tolvaran::Engine
