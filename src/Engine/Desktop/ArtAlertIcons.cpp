// Icons of the alert rows: each on a dark round badge, so it reads at row height over any map.
#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

void Badge(PixelCanvas& c, Rgba ring) {
    c.FillCircle(16, 16, 15, {22, 26, 36, 235});
    c.StrokeCircle(16, 16, 14.5f, 2.0f, ring);
}

// Three tongues share a base at y = 26 and are built row by row upwards. Each layer is smaller and
// brighter than the last (heights 20, 14.5 and 9), so the order of painting leaves the hot core on
// top.
void Flame(PixelCanvas& c) {
    Badge(c, {250, 120, 40});
    const Rgba layers[] = {{225, 60, 25}, {250, 150, 40}, {255, 232, 140}};
    for (int layer = 0; layer < 3; ++layer) {
        float h = 20.0f - layer * 5.5f, w = 8.0f - layer * 2.4f;
        for (int y = 0; y < static_cast<int>(h); ++y) {
            float k = static_cast<float>(y) / h;
            // The square root keeps the flame broad low down and closes it quickly near the tip:
            // the outer layer is 8 pixels either side at the base and still about 5.7 halfway up.
            float half = w * std::sqrt(1.0f - k);
            // Zero at the base and growing with height, so the foot stays centred while the upper
            // part leans right.
            float sway = std::sin(k * 3.0f) * 1.5f * k;
            c.FillRect(static_cast<int>(std::lround(16 + sway - half)), 26 - y,
                       std::max(1, static_cast<int>(std::lround(half * 2))), 1, layers[layer]);
        }
    }
}

// A wall panel with a jagged hole and the air streaming out of it.
void Breach(PixelCanvas& c) {
    Badge(c, kLightRed);
    c.Bevel(7, 8, 18, 16, kWallCap);
    const float xs[] = {12, 15, 14, 18, 20, 17, 19, 14, 12};
    const float ys[] = {12, 10, 14, 11, 15, 17, 21, 19, 12};
    // Nine points make eight segments; the last point repeats the first, which closes the outline.
    for (int i = 0; i + 1 < 9; ++i) c.ThickLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 1.5f, kShadow);
    c.FillCircle(16, 15.5f, 2.5f, kShadow);
    // The streaks start 5 pixels apart at the hole and end 6 apart at the rim, so they fan out.
    for (int i = 0; i < 3; ++i) c.ThickLine(21, 10 + i * 5, 27, 8 + i * 6, 1.2f, {170, 220, 250});
}

// Crates cracking apart: stores destroyed.
void Collapse(PixelCanvas& c) {
    Badge(c, kLightAmber);
    c.Bevel(7, 15, 9, 9, kCrate);
    c.Bevel(17, 15, 9, 9, kCrate);
    c.Bevel(12, 7, 9, 8, kCrate);
    // Each segment starts where the one before ended, making one crack from the top crate down
    // through the lower two.
    c.ThickLine(16, 6, 14, 13, 1.5f, kShadow);
    c.ThickLine(14, 13, 18, 18, 1.5f, kShadow);
    c.ThickLine(18, 18, 15, 26, 1.5f, kShadow);
}

void DownArrow(PixelCanvas& c, Rgba colour) {
    c.FillRect(24, 14, 3, 8, colour);
    // Rows 7, 5, 3 and 1 pixels wide, each starting one column further right, keep the head
    // centred on column 25 under the shaft.
    for (int j = 0; j < 4; ++j) c.FillRect(22 + j, 22 + j, 7 - 2 * j, 1, colour);
}

void FoodLow(PixelCanvas& c) {
    Badge(c, kLightAmber);
    c.FillCircle(12, 18, 6, {220, 60, 50});
    c.FillCircle(18, 18, 6, {220, 60, 50});
    c.FillCircle(12, 16, 2, {255, 170, 160});
    c.FillRect(14, 7, 2, 6, {120, 80, 40});
    c.FillEllipse(18, 9, 3, 1.5f, kPlant);
    DownArrow(c, kLightRed);
}

// An air bubble crossed out.
void OxygenLow(PixelCanvas& c) {
    Badge(c, {120, 220, 250});
    c.StrokeCircle(15, 16, 7.5f, 2.5f, {120, 220, 250});
    c.FillCircle(23, 9, 2.5f, {120, 220, 250});
    // Drawn last so that the stroke lies over the bubble.
    c.ThickLine(8, 24, 24, 8, 2.5f, kLightRed);
}

void MissionDone(PixelCanvas& c) {
    Badge(c, kLightGreen);
    c.FillEllipse(13, 14, 3.5f, 8, kWhite);
    c.FillCircle(13, 12, 1.6f, kScreen);
    c.FillRect(8, 19, 3, 5, kLightRed);
    c.FillRect(15, 19, 3, 5, kLightRed);
    c.ThickLine(17, 21, 20, 24, 2.5f, kLightGreen);
    c.ThickLine(20, 24, 26, 15, 2.5f, kLightGreen);
}

void Delayed(PixelCanvas& c) {
    Badge(c, {200, 200, 215});
    c.StrokeCircle(16, 16, 9, 2.0f, kWhite);
    c.ThickLine(16, 16, 16, 10, 2.0f, kWhite);
    c.ThickLine(16, 16, 20, 18, 2.0f, kWhite);
}

// A heart with a failing pulse line.
void CrewCritical(PixelCanvas& c) {
    Badge(c, {240, 90, 130});
    c.FillCircle(12, 13, 5, {230, 60, 90});
    c.FillCircle(20, 13, 5, {230, 60, 90});
    // Each row loses a pixel on both sides, from 18 wide at y = 15 to 2 wide at y = 23, which
    // tapers the two round lobes into a point.
    for (int j = 0; j < 10; ++j) c.FillRect(7 + j, 15 + j, 18 - 2 * j, 1, {230, 60, 90});
    const float xs[] = {5, 11, 13, 16, 18, 21, 27};
    const float ys[] = {16, 16, 11, 21, 14, 16, 16};
    for (int i = 0; i + 1 < 7; ++i) c.ThickLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 1.5f, kWhite);
}

}  // namespace

// Matches the whole name exactly, so the caller must pass it in lower case. An unknown name
// returns false with the canvas untouched.
bool PaintAlertIcon(PixelCanvas& c, const std::string& lowerName) {
    using Painter = void (*)(PixelCanvas&);
    static const struct {
        const char* name;
        Painter painter;
    } kIcons[] = {
        {"alert_fire", Flame},       {"alert_breach", Breach},   {"alert_collapse", Collapse},
        {"alert_food", FoodLow},     {"alert_oxygen", OxygenLow}, {"alert_mission", MissionDone},
        {"alert_delayed", Delayed},  {"alert_crew", CrewCritical},
    };
    for (const auto& icon : kIcons)
        if (lowerName == icon.name) {
            icon.painter(c);
            return true;
        }
    return false;
}

}  // namespace Tolvaran::Engine
