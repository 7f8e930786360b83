/*
 * Paints the mission pictures: a region map, and a small scene picked by the mission's focus name.
 * Scenes are layered back to front, with Sky and Ground first, then buildings and details, and
 * PaintMissionSite adds the frame last. Sky and Ground follow the canvas size, but the scene
 * details use fixed coordinates laid out for 64 by 64 pixels. Scattered details and fissure bends
 * come from ArtHash with fixed arguments instead of a running random generator.
 */
#include <cmath>

#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

constexpr Rgba kSea{22, 44, 70};
constexpr Rgba kSeaDeep{14, 28, 48};
constexpr Rgba kLand{70, 78, 66};
constexpr Rgba kLandDark{52, 58, 50};
constexpr Rgba kRoad{104, 108, 100};
constexpr Rgba kFissure{240, 110, 40};
constexpr Rgba kFissureCore{255, 214, 120};
constexpr Rgba kGridLine{90, 170, 210, 40};
constexpr Rgba kSky{28, 24, 40};
constexpr Rgba kSmoke{90, 84, 92, 200};

// The coastline's x for a row: the sea lies west of it.
float CoastX(int y) { return 40.0f + 18.0f * std::sin(y * 0.07f) + 9.0f * std::sin(y * 0.23f + 1.3f); }

// Walks `steps` strokes of 4 pixels, bending a little at each one, so 30 steps make a crack about
// 120 pixels long. The seed picks the bends, which lets cracks on one picture differ.
void Fissure(PixelCanvas& c, float x, float y, float angle, int steps, unsigned seed) {
    for (int i = 0; i < steps; ++i) {
        // Remainders 0 to 99 become turns from -0.45 to about +0.44 radians. They add up in
        // `angle`, so the crack wanders instead of jittering around its first direction.
        float turn = (static_cast<float>(ArtHash(i, seed, 3) % 100) / 100.0f - 0.5f) * 0.9f;
        angle += turn;
        float nx = x + 4.0f * std::cos(angle), ny = y + 4.0f * std::sin(angle);
        c.ThickLine(x, y, nx, ny, 2.2f, kFissure);
        c.Line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx), static_cast<int>(ny), kFissureCore);
        x = nx;
        y = ny;
    }
}

void Sky(PixelCanvas& c, Rgba top) {
    // The cast matters: whole-number division would give 0 on every row and leave the sky a single
    // flat colour.
    for (int y = 0; y < c.Height(); ++y) c.FillRect(0, y, c.Width(), 1, Rgba::Mix(top, kSky, static_cast<float>(y) / c.Height()));
}

void Ground(PixelCanvas& c, int top, Rgba face) {
    c.FillRect(0, top, c.Width(), c.Height() - top, face);
    c.Noise(0, top, c.Width(), c.Height() - top, 10, 11);
}

void Smoke(PixelCanvas& c, float x, float y) {
    // Each puff sits 5 pixels higher and 2.5 further right than the last, while its radius grows
    // from 3 to 6 and its alpha falls from 170 to 65.
    for (int i = 0; i < 4; ++i) c.FillCircle(x + i * 2.5f, y - i * 5.0f, 3.0f + i, kSmoke.WithAlpha(170 - i * 35));
}

void Industrial(PixelCanvas& c) {
    Sky(c, {120, 70, 50});
    Ground(c, 46, {62, 60, 56});
    c.Bevel(8, 28, 30, 18, {110, 104, 96});
    for (int x = 10; x < 36; x += 7) c.FillRect(x, 33, 4, 4, {240, 180, 80});
    c.Bevel(40, 22, 16, 24, {96, 92, 88});
    // The chimneys end at y = 28, where the building's roof starts, and the smoke below begins 2
    // pixels above each top.
    c.FillRect(14, 12, 5, 16, {84, 80, 76});
    c.FillRect(24, 16, 5, 12, {84, 80, 76});
    Smoke(c, 16, 10);
    Smoke(c, 26, 14);
    c.ThickLine(44, 22, 54, 14, 2.0f, kHazardYellow);  // a crane arm
    c.HazardStripes(0, 58, 64, 6, kHazardYellow, kHazardBlack);
}

void Electronics(PixelCanvas& c) {
    Sky(c, {40, 60, 110});
    Ground(c, 50, {48, 52, 62});
    c.Bevel(22, 14, 20, 36, {70, 80, 100});
    // The hash takes the window's own position; a remainder of 0 gives a dark window, 1 or 2 a lit
    // one.
    for (int y = 18; y < 46; y += 5)
        for (int x = 25; x < 40; x += 5) c.FillRect(x, y, 3, 2, ArtHash(x, y, 5) % 3 ? kScreen : kScreenDark);
    c.FillRect(31, 2, 2, 12, {160, 170, 190});
    c.FillCircle(32, 3, 2.0f, kLightRed);
    c.Bevel(4, 34, 14, 16, {64, 72, 90});
    c.Bevel(46, 30, 14, 20, {64, 72, 90});
    for (int x = 0; x < 64; x += 8) c.Line(x, 56, x + 4, 60, kScreen.WithAlpha(160));  // circuit traces
    c.Line(0, 58, 63, 58, kScreen.WithAlpha(120));
}

void Bio(PixelCanvas& c) {
    Sky(c, {70, 110, 90});
    Ground(c, 48, kSoil);
    // Centred on the ground line, so only the upper half reads as a dome. The plants come after it
    // and stay in full colour.
    c.FillEllipse(32, 48, 24, 20, {170, 220, 230, 110});
    for (int x = 12; x < 54; x += 6) {
        c.FillRect(x + 1, 38, 2, 10, kPlantDark);
        c.FillCircle(x + 2, 37, 3.0f, kPlant);
    }
    // The ribs start 12 pixels apart along the ground and meet at (32, 28), the dome's top: 48 -
    // 20.
    for (int i = 0; i < 5; ++i) c.Line(8 + i * 12, 48, 32, 28, {220, 240, 245, 120});
    c.StrokeRect(0, 47, 64, 1, {200, 230, 220});
    c.Bevel(4, 52, 56, 8, {120, 96, 70});
}

void Personnel(PixelCanvas& c) {
    Sky(c, {90, 60, 80});
    Ground(c, 50, {58, 54, 60});
    c.Bevel(34, 24, 26, 26, {96, 90, 96});  // a shelter
    c.FillRect(42, 36, 8, 14, {40, 36, 44});
    c.FillRect(46, 10, 2, 14, {150, 150, 160});
    c.FillCircle(47, 9, 3.0f, kLightAmber);  // rescue beacon
    for (int i = 0; i < 3; ++i) {
        int x = 8 + i * 8;
        c.FillCircle(x + 2.5f, 38, 2.5f, kWhite);
        c.FillRect(x, 41, 5, 9, i == 1 ? Rgba{230, 120, 60} : Rgba{80, 140, 220});
    }
    Fissure(c, 2, 58, 0.1f, 14, 9);
}

void FuelRaid(PixelCanvas& c) {
    Sky(c, {110, 50, 40});
    Ground(c, 50, {60, 50, 44});
    for (int i = 0; i < 2; ++i) {
        int x = 6 + i * 24;
        c.FillEllipse(x + 10, 36, 10, 14, {150, 60, 50});
        // Squares off the lower half of the ellipse, leaving a round-topped tank with a flat base
        // at y = 50.
        c.FillRect(x, 36, 21, 14, {150, 60, 50});
        c.HazardStripes(x, 40, 21, 4, kHazardYellow, kHazardBlack);
    }
    for (int i = 0; i < 3; ++i) c.Bevel(52, 38 + i * 4, 9, 4, {200, 80, 50});
    c.FillCircle(54, 30, 5.0f, {255, 150, 40, 200});
    c.FillCircle(54, 28, 3.0f, {255, 230, 140});
    Smoke(c, 54, 22);
}

}  // namespace

// A top-down map of the collapsing region: sea to the west, ruined land with roads, the
// glow of fissures, and a faint map grid.
void PaintMissionMap(PixelCanvas& c) {
    int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y) {
        // The two waves add at most 27 to either side of 40, so the coast stays between 13 and 67
        // and the sea strip always has a width.
        int coast = static_cast<int>(CoastX(y));
        c.FillRect(0, y, coast, 1, Rgba::Mix(kSeaDeep, kSea, static_cast<float>(y) / h));
        c.FillRect(coast, y, w - coast, 1, kLand);
        c.FillRect(coast, y, 3, 1, {150, 150, 120});  // the beach
    }
    c.Noise(0, 0, w, h, 8, 21);
    // Dark districts of ruins.
    for (int i = 0; i < 40; ++i) {
        int x = 60 + static_cast<int>(ArtHash(i, 1, 4) % 250), y = static_cast<int>(ArtHash(i, 2, 4) % 170);
        // Painted before the roads so that the highways run unbroken across the ruins.
        c.FillRect(x, y, 4 + static_cast<int>(ArtHash(i, 3, 4) % 9), 3 + static_cast<int>(ArtHash(i, 4, 4) % 7), kLandDark);
    }
    // Roads: a few straight highways and their junctions.
    c.ThickLine(50, 30, 310, 60, 2.0f, kRoad);
    c.ThickLine(70, 150, 300, 110, 2.0f, kRoad);
    c.ThickLine(150, 0, 170, 180, 2.0f, kRoad);
    c.ThickLine(240, 0, 220, 180, 1.5f, kRoad);
    // City lights still burning.
    for (int i = 0; i < 70; ++i) {
        int x = 60 + static_cast<int>(ArtHash(i, 7, 8) % 255), y = static_cast<int>(ArtHash(i, 8, 8) % 178);
        // Three remainders out of four give a warm light, the fourth a bluish one.
        c.Set(x, y, ArtHash(i, 9, 8) % 4 ? Rgba{250, 220, 140} : Rgba{140, 220, 255});
    }
    // The collapse: glowing fissures across the land.
    Fissure(c, 90, 170, -1.1f, 30, 31);
    Fissure(c, 300, 10, 2.3f, 28, 37);
    Fissure(c, 200, 90, 0.4f, 18, 41);
    // The grid goes over the finished map, its low alpha meant to keep it faint, and the frame
    // then covers its lines at x = 0 and y = 0.
    for (int x = 0; x < w; x += 32) c.FillRect(x, 0, 1, h, kGridLine);
    for (int y = 0; y < h; y += 30) c.FillRect(0, y, w, 1, kGridLine);
    c.StrokeRect(0, 0, w, h, kOutline);
}

void PaintMissionSite(PixelCanvas& c, const std::string& focusName) {
    std::string lower = ToLower(focusName);
    if (lower == "industrial") Industrial(c);
    else if (lower == "electronics") Electronics(c);
    else if (lower == "bio") Bio(c);
    else if (lower == "personnelextraction") Personnel(c);
    else if (lower == "fuelraid") FuelRaid(c);
    else {
        // An unknown focus name still gets a plain sky and ground, so the picture is never left
        // blank.
        Sky(c, {60, 60, 80});
        Ground(c, 46, kLand);
    }
    c.StrokeRect(0, 0, c.Width(), c.Height(), kOutline);
}

}  // namespace Tolvaran::Engine
