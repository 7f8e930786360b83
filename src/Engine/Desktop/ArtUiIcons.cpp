/*
 * Paints the small interface pictures, each chosen by name, straight into a PixelCanvas.
 * PaintUiIcon lower-cases the name, gives PaintAlertIcon the first chance, then looks for a
 * painter in its table and falls back to Info. The painters keep no state; each lays its shapes
 * down in order, so a later shape goes over an earlier one and the order of calls matters. Most
 * use fixed coordinates that suit a canvas about 32 pixels wide, while Select, Frame and
 * Unreachable measure the canvas and follow its size.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

constexpr Rgba kIcon{236, 240, 248};

// Points right: rows are one pixel high, all start at x, and grow towards the middle. With w 14
// and h 20, row 0 has k 0.05 and is 1 pixel wide, row 9 has k 0.95 and is 13 wide.
void Triangle(PixelCanvas& c, float x, float y, float w, float h) {
    for (int j = 0; j < static_cast<int>(h); ++j) {
        // The half pixel measures from the centre of the row, which makes the upper and lower
        // halves mirror each other.
        float k = 1.0f - std::fabs((j + 0.5f) - h * 0.5f) / (h * 0.5f);
        // A narrow, tall triangle could round its tip to width 0 (6 * 0.05 = 0.3), so one pixel is
        // the least.
        c.FillRect(static_cast<int>(x), static_cast<int>(y) + j, std::max(1, static_cast<int>(std::lround(w * k))), 1, kIcon);
    }
}

void Pause(PixelCanvas& c) { c.FillRect(9, 7, 5, 18, kIcon); c.FillRect(18, 7, 5, 18, kIcon); }
void Play(PixelCanvas& c) { Triangle(c, 10, 6, 14, 20); }
void Fast(PixelCanvas& c) { Triangle(c, 5, 8, 11, 16); Triangle(c, 16, 8, 11, 16); }
void Fastest(PixelCanvas& c) { Triangle(c, 2, 9, 9, 14); Triangle(c, 11, 9, 9, 14); Triangle(c, 20, 9, 9, 14); }
void Close(PixelCanvas& c) { c.ThickLine(8, 8, 24, 24, 3.5f, kIcon); c.ThickLine(24, 8, 8, 24, 3.5f, kIcon); }
void Menu(PixelCanvas& c) {
    for (int y : {8, 15, 22}) c.FillRect(6, y, 20, 3, kIcon);
}
void Check(PixelCanvas& c) { c.ThickLine(6, 17, 13, 24, 3.5f, kLightGreen); c.ThickLine(13, 24, 26, 8, 3.5f, kLightGreen); }

void Warning(PixelCanvas& c) {
    // Whole-number division gives the half width, so each row stays symmetric about column 16: row
    // 0 is 1 pixel wide at x 16, row 21 has half width 12 and runs from x 4 for 25 pixels.
    for (int j = 0; j < 22; ++j) c.FillRect(16 - j * 13 / 22, 5 + j, 1 + 2 * (j * 13 / 22), 1, kLightAmber);
    c.FillRect(15, 11, 3, 9, kOutline);
    c.FillRect(15, 22, 3, 3, kOutline);
}

void Info(PixelCanvas& c) {
    c.FillCircle(16, 16, 12, kScreen);
    c.FillRect(14, 14, 4, 11, kWhite);
    c.FillRect(14, 8, 4, 4, kWhite);
}

void Power(PixelCanvas& c) {
    const float xs[] = {19, 9, 15, 12, 23, 17, 20};
    const float ys[] = {3, 18, 18, 29, 13, 13, 3};
    // Seven points make six strokes; the last ends at (20, 3), one pixel from the start, which
    // closes the bolt.
    for (int i = 0; i + 1 < 7; ++i) c.ThickLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 2.5f, kWire);
    // The strokes draw just the outline, so the middle is filled separately.
    c.FillRect(14, 13, 5, 6, kWire);
}

void Water(PixelCanvas& c) {
    c.FillCircle(16, 20, 8, kWater);
    // The tip widens from 1 pixel at y 4 to 13 pixels at y 15, overlapping the circle, whose top
    // is at y 12, so no seam shows.
    for (int j = 0; j < 12; ++j) c.FillRect(16 - j * 7 / 12, 4 + j, 1 + 2 * (j * 7 / 12), 1, kWater);
    c.FillCircle(13, 20, 2.5f, {170, 220, 255});
}

// A murky drop with a settled band, so it never reads as clean water beside the water icon.
void Waste(PixelCanvas& c) {
    c.FillCircle(16, 20, 8, kWasteSludge);
    for (int j = 0; j < 12; ++j) c.FillRect(16 - j * 7 / 12, 4 + j, 1 + 2 * (j * 7 / 12), 1, kWasteSludge);
    c.FillEllipse(16, 23, 6, 2.5f, kWastePipe);
    c.FillCircle(12, 17, 1.8f, {190, 210, 120});
    c.FillCircle(19, 14, 1.3f, {190, 210, 120});
}

void Oxygen(PixelCanvas& c) {
    c.StrokeCircle(14, 17, 9, 3, {120, 220, 250});
    c.FillCircle(25, 8, 4, {120, 220, 250});
    c.FillCircle(22, 26, 2.5f, {120, 220, 250});
}

void Food(PixelCanvas& c) {
    c.FillCircle(12, 18, 8, {220, 60, 50});
    c.FillCircle(20, 18, 8, {220, 60, 50});
    c.FillCircle(13, 15, 2.5f, {255, 170, 160});
    c.FillRect(15, 4, 2, 7, {120, 80, 40});
    c.FillEllipse(21, 7, 4, 2, kPlant);
}

void Crew(PixelCanvas& c) {
    c.FillCircle(16, 10, 6, kIcon);
    c.FillEllipse(16, 26, 11, 8, kIcon);
}

void Build(PixelCanvas& c) {
    c.ThickLine(9, 24, 21, 12, 4, {180, 140, 90});
    c.Bevel(16, 5, 12, 7, {170, 178, 190});
}

void Zone(PixelCanvas& c) {
    for (int i = 4; i < 28; ++i) {
        // Dashes and gaps are three pixels long: i from 6 to 8 is drawn, 9 to 11 is skipped, 12 to
        // 14 is drawn. The same i serves all four sides.
        if ((i / 3) % 2) continue;
        c.FillRect(i, 4, 1, 2, kIcon); c.FillRect(i, 26, 1, 2, kIcon);
        c.FillRect(4, i, 2, 1, kIcon); c.FillRect(26, i, 2, 1, kIcon);
    }
    c.FillRect(9, 9, 14, 14, kScreen.WithAlpha(150));
}

void Demolish(PixelCanvas& c) {
    c.Bevel(4, 10, 24, 14, {170, 90, 60});
    c.FillRect(4, 16, 24, 1, {120, 60, 40});
    c.FillRect(16, 10, 1, 6, {120, 60, 40});
    // The cross comes after the bricks so that it stays on top of them.
    c.ThickLine(6, 6, 26, 28, 3, kLightRed);
    c.ThickLine(26, 6, 6, 28, 3, kLightRed);
}

void Rocket(PixelCanvas& c) {
    c.FillEllipse(16, 14, 5, 11, kIcon);
    c.FillCircle(16, 11, 2.2f, kScreen);
    c.FillRect(8, 19, 4, 7, kLightRed); c.FillRect(20, 19, 4, 7, kLightRed);
    c.FillEllipse(16, 28, 2.5f, 3, kLightAmber);
}

void Save(PixelCanvas& c) {
    c.Bevel(5, 5, 22, 22, {70, 110, 170});
    c.FillRect(10, 5, 12, 8, kIcon);
    c.FillRect(18, 6, 2, 6, {70, 110, 170});
    c.FillRect(9, 17, 14, 10, {220, 224, 232});
}

void Gear(PixelCanvas& c) {
    // Eight thick spokes, an eighth of a turn apart, reach radius 12; the disc of radius 8.5 then
    // covers their inner parts and leaves the ends as teeth.
    for (int i = 0; i < 8; ++i) {
        float a = i * 0.785398f;
        c.ThickLine(16, 16, 16 + 12 * std::cos(a), 16 + 12 * std::sin(a), 4.5f, kIcon);
    }
    c.FillCircle(16, 16, 8.5f, kIcon);
    // The hole is made of fully transparent pixels and has to come last, since the disc would fill
    // it again. Distance is taken from pixel centres to keep it round.
    for (int y = 12; y < 21; ++y)
        for (int x = 12; x < 21; ++x)
            if (std::hypot(x + 0.5f - 16, y + 0.5f - 16) < 3.5f) c.Set(x, y, {0, 0, 0, 0});
}

// A map pin: a round head over a point.
void Pin(PixelCanvas& c) {
    // Rows shrink from 12 pixels at y 16 to 1 pixel at y 27, and the head drawn next hides the
    // flat top edge.
    for (int j = 0; j < 12; ++j) c.FillRect(16 - (12 - j) / 2, 16 + j, std::max(1, 12 - j), 1, kLightRed);
    c.FillCircle(16, 12, 9, kLightRed);
    c.FillCircle(16, 12, 4, kWhite);
}

// Corner brackets around the whole picture: the selection mark on the map (white, for a tint).
void Select(PixelCanvas& c) {
    // The width is used for both directions, so the canvas is taken to be square.
    int n = c.Width();
    const Rgba mark{255, 255, 255, 255};
    // k runs along an arm of nine pixels and t across its three; each step sets both arms in all
    // four corners by mirroring with n - 1.
    for (int k = 0; k < 9; ++k)
        for (int t = 0; t < 3; ++t) {
            c.Set(k, t, mark); c.Set(t, k, mark);
            c.Set(n - 1 - k, t, mark); c.Set(n - 1 - t, k, mark);
            c.Set(k, n - 1 - t, mark); c.Set(t, n - 1 - k, mark);
            c.Set(n - 1 - k, n - 1 - t, mark); c.Set(n - 1 - t, n - 1 - k, mark);
        }
}

// A square frame round the whole picture (white, for a tint): marks a device in an overlay
// while its own picture stays visible inside.
void Frame(PixelCanvas& c) {
    const int n = c.Width();
    const Rgba mark{255, 255, 255, 255};
    c.FillRect(1, 1, n - 2, 3, mark);
    c.FillRect(1, n - 4, n - 2, 3, mark);
    // The sides fill just the rows between the two bars. For n = 32 the bars cover rows 1 to 3 and
    // 28 to 30, and the sides rows 4 to 27.
    c.FillRect(1, 4, 3, n - 8, mark);
    c.FillRect(n - 4, 4, 3, n - 8, mark);
}

// A line chart: two axes and a line that dips and climbs.
void History(PixelCanvas& c) {
    c.FillRect(5, 5, 3, 22, kIcon);
    c.FillRect(5, 24, 22, 3, kIcon);
    const float xs[] = {9, 14, 18, 26};
    const float ys[] = {14, 19, 12, 7};
    for (int i = 0; i + 1 < 4; ++i) c.ThickLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 2.5f, kLightGreen);
}

// A blueprint nobody can reach: a dashed red border round the whole cell, unlike the ghost's
// solid outline, and a no-way-through sign in its corner.
void Unreachable(PixelCanvas& c) {
    const int n = c.Width();
    const Rgba mark = kLightRed;
    for (int i = 0; i < n; ++i) {
        // Four pixels on, four off: 0 to 3 is drawn, 4 to 7 is left open, 8 to 11 is drawn.
        if ((i / 4) % 2) continue;
        c.FillRect(i, 0, 1, 3, mark);
        c.FillRect(i, n - 3, 1, 3, mark);
        c.FillRect(0, i, 3, 1, mark);
        c.FillRect(n - 3, i, 3, 1, mark);
    }
    // The sign keeps four pixels from the top and right edges, clear of the border of three. For n
    // = 32 the radius is 6.4 and the centre (21.6, 10.4).
    const float r = n * 0.2f, cx = n - r - 4.0f, cy = r + 4.0f;
    c.FillCircle(cx, cy, r, kWhite);
    c.StrokeCircle(cx, cy, r, 2.0f, mark);
    // 0.65 of the radius on each axis puts the ends about 0.92 of the radius from the centre,
    // inside the ring.
    c.ThickLine(cx - r * 0.65f, cy - r * 0.65f, cx + r * 0.65f, cy + r * 0.65f, 2.0f, mark);
}

using Painter = void (*)(PixelCanvas&);

}  // namespace

void PaintUiIcon(PixelCanvas& c, const std::string& name) {
    // Several names may share a painter. Entries must be in lower case, because they are compared
    // with the lower-cased name.
    static const struct {
        const char* name;
        Painter painter;
    } kIcons[] = {
        {"pause", Pause}, {"play", Play}, {"fast", Fast}, {"faster", Fastest}, {"fastest", Fastest},
        {"close", Close}, {"cancel", Close}, {"menu", Menu}, {"check", Check}, {"ok", Check},
        {"warning", Warning}, {"alert", Warning}, {"info", Info}, {"power", Power}, {"water", Water}, {"waste", Waste},
        {"oxygen", Oxygen}, {"food", Food}, {"crew", Crew}, {"build", Build}, {"zone", Zone},
        {"demolish", Demolish}, {"deconstruct", Demolish}, {"erase", Demolish}, {"mission", Rocket},
        {"launch", Rocket}, {"save", Save}, {"settings", Gear}, {"options", Gear}, {"pin", Pin}, {"select", Select}, {"frame", Frame},
        {"history", History},
        {"unreachable", Unreachable},
    };
    std::string lower = ToLower(name);
    // A name that PaintAlertIcon accepts ends here, so it takes precedence over an equal name in
    // the table and gets no rim from this function.
    if (PaintAlertIcon(c, lower)) return;
    for (const auto& icon : kIcons)
        if (lower == icon.name) {
            icon.painter(c);
            // The selection mark stays a thin bracket; every other icon gets a dark rim.
            if (icon.painter != Select) c.Outline(kOutline.WithAlpha(200));
            return;
        }
    // An unknown name still gives a visible picture, the info mark, drawn without the rim added
    // above.
    Info(c);
}

}  // namespace Tolvaran::Engine
