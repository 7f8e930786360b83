#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {
constexpr int kN = 1, kE = 2, kS = 4, kW = 8;
}

// A riveted deck plate with a faint tread pattern. Neighbouring plates meet at a dark seam.
void PaintFloor(PixelCanvas& c) {
    c.Bevel(0, 0, 32, 32, kFloor);
    c.Noise(1, 1, 30, 30, 3, 11);
    for (int y = 4; y < 28; y += 4)
        for (int x = 4 + (y / 4 % 2) * 2; x < 28; x += 4) {
            c.Blend(x, y, kFloor.Shade(16));
            c.Blend(x + 1, y, kFloor.Shade(-14));
        }
    c.FillRect(0, 31, 32, 1, kFloor.Shade(-34));
    c.FillRect(31, 0, 1, 32, kFloor.Shade(-34));
    for (int x : {3, 27})
        for (int y : {3, 27}) c.Rivet(x, y, kFloor);
}

// An open girder lattice: see-through between the beams, so space shows under it.
void PaintScaffold(PixelCanvas& c) {
    const Rgba beam{168, 142, 74};
    c.FillRect(0, 0, 32, 32, {40, 44, 52, 110});
    c.ThickLine(2, 2, 29.5f, 29.5f, 2.2f, beam.Shade(-30));
    c.ThickLine(29.5f, 2, 2, 29.5f, 2.2f, beam.Shade(-30));
    c.Bevel(0, 0, 32, 3, beam);
    c.Bevel(0, 29, 32, 3, beam);
    c.Bevel(0, 3, 3, 26, beam.Shade(-12));
    c.Bevel(29, 3, 3, 26, beam.Shade(-12));
    c.FillCircle(16, 16, 2.5f, beam);
    for (int x : {1, 29})
        for (int y : {1, 29}) c.Rivet(x, y, beam.Shade(-20));
}

namespace {

// Four dark plates over the cap's corners, each held by a rivet, with hazard-amber edges:
// a reinforced wall reads apart from a plain one at a glance.
void PaintArmourPlates(PixelCanvas& c) {
    const Rgba plate = kWallBody.Shade(-8);
    const Rgba edge{196, 150, 60};
    for (int x : {7, 19})
        for (int y : {7, 19}) {
            c.Bevel(x, y, 6, 6, plate);
            c.FillRect(x, y + 5, 6, 1, edge.Shade(-30));
            c.FillRect(x, y, 6, 1, edge);
            c.Rivet(x + 3, y + 3, kWallCap);
        }
}

}  // namespace

// A thick bulkhead. The lit cap runs from the centre to every side that has a wall
// neighbour, and the body is seamless on those sides, so a wall run reads as one piece;
// open sides get a dark edge. A reinforced wall carries bolted armour plates on its cap.
void PaintWall(PixelCanvas& c, int mask, bool reinforced) {
    c.FillRect(0, 0, 32, 32, kWallBody);
    c.Noise(0, 0, 32, 32, 3, 21);
    // Dark edge on sides without a neighbour.
    if (!(mask & kN)) c.FillRect(0, 0, 32, 2, kOutline);
    if (!(mask & kS)) c.FillRect(0, 30, 32, 2, kOutline);
    if (!(mask & kW)) c.FillRect(0, 0, 2, 32, kOutline);
    if (!(mask & kE)) c.FillRect(30, 0, 2, 32, kOutline);
    // Cap: the centre block plus arms to the connected sides.
    const int lo = 5, hi = 27;
    c.FillRect(lo, lo, hi - lo, hi - lo, kWallCap);
    if (mask & kN) c.FillRect(lo, 0, hi - lo, lo, kWallCap);
    if (mask & kS) c.FillRect(lo, hi, hi - lo, 32 - hi, kWallCap);
    if (mask & kW) c.FillRect(0, lo, lo, hi - lo, kWallCap);
    if (mask & kE) c.FillRect(hi, lo, 32 - hi, hi - lo, kWallCap);
    // Cap edges: light on the north and west rims, dark on the south and east rims.
    auto isCap = [&](int i, int j) {
        if (i < 0 || j < 0 || i > 31 || j > 31) return true;  // the cap runs on into the neighbour
        bool inCore = i >= lo && i < hi && j >= lo && j < hi;
        bool inNorth = (mask & kN) && i >= lo && i < hi && j < lo;
        bool inSouth = (mask & kS) && i >= lo && i < hi && j >= hi;
        bool inWest = (mask & kW) && j >= lo && j < hi && i < lo;
        bool inEast = (mask & kE) && j >= lo && j < hi && i >= hi;
        return inCore || inNorth || inSouth || inWest || inEast;
    };
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            if (!isCap(i, j)) continue;
            if (!isCap(i, j - 1) || !isCap(i - 1, j)) c.Set(i, j, kWallCap.Shade(34));
            else if (!isCap(i, j + 1) || !isCap(i + 1, j)) c.Set(i, j, kWallCap.Shade(-40));
        }
    // A glowing trim strip along the run.
    const int t0 = 15, t1 = 17;
    c.FillRect(t0 - 1, t0 - 1, t1 - t0 + 2, t1 - t0 + 2, kWallTrim.Shade(-40));
    if (mask & kN) c.FillRect(t0, 0, t1 - t0, t0, kWallTrim);
    if (mask & kS) c.FillRect(t0, t1, t1 - t0, 32 - t1, kWallTrim);
    if (mask & kW) c.FillRect(0, t0, t0, t1 - t0, kWallTrim);
    if (mask & kE) c.FillRect(t1, t0, 32 - t1, t1 - t0, kWallTrim);
    c.FillRect(t0, t0, t1 - t0, t1 - t0, kWallTrim.Shade(50));
    if (reinforced) {
        PaintArmourPlates(c);
        return;
    }
    if (mask == 0) {
        for (int x : {10, 20})
            for (int y : {10, 20}) c.Rivet(x, y, kWallCap);
    }
}

namespace {

// Draws a horizontal door (leaf running east-west between walls east and west); vertical
// doors are the same picture turned a quarter.
void PaintHorizontalDoor(PixelCanvas& c, bool airTight, bool open) {
    const int jamb = airTight ? 7 : 6;
    const int top = airTight ? 7 : 9, bottom = airTight ? 25 : 23;
    // Threshold between the jambs: see-through, with a faint track so the floor shows.
    c.FillRect(jamb, 14, 32 - 2 * jamb, 4, {20, 22, 28, 150});
    // Jambs join the walls on both sides.
    for (int x : {0, 32 - jamb}) {
        c.Bevel(x, top - 2, jamb, bottom - top + 4, kWallCap);
        if (airTight) c.HazardStripes(x + 1, top, jamb - 2, bottom - top, kHazardYellow, kHazardBlack, 3);
    }
    // Leaves: closed ones meet in the middle, open ones are pulled into the jambs.
    Rgba leaf = airTight ? Rgba{96, 136, 176} : Rgba{178, 146, 92};
    int leafTop = airTight ? top + 2 : top + 3, leafBottom = airTight ? bottom - 2 : bottom - 3;
    int span = 16 - jamb;
    int leafLen = open ? 3 : span;
    c.Bevel(jamb, leafTop, leafLen, leafBottom - leafTop, leaf);
    c.Bevel(32 - jamb - leafLen, leafTop, leafLen, leafBottom - leafTop, leaf);
    if (!open) {
        c.FillRect(15, leafTop, 2, leafBottom - leafTop, kOutline);
        if (airTight) {
            // Seal bar and window slits of the heavy door.
            c.FillRect(jamb + 2, 15, 32 - 2 * jamb - 4, 2, leaf.Shade(-45));
            c.FillRect(10, leafTop + 2, 4, 2, kScreen);
            c.FillRect(18, leafTop + 2, 4, 2, kScreen);
        } else {
            c.FillRect(10, 15, 3, 2, leaf.Shade(-40));
            c.FillRect(19, 15, 3, 2, leaf.Shade(-40));
        }
    } else {
        // Dashed passage arrows across the open doorway.
        for (int x = jamb + 5; x < 32 - jamb - 5; x += 4) c.FillRect(x, 15, 2, 2, kLightGreen.WithAlpha(200));
    }
    Rgba light = open ? kLightGreen : kLightRed;
    c.FillRect(2, top - 1, jamb - 4, 2, light);
    c.FillRect(32 - jamb + 2, bottom - 1, jamb - 4, 2, light);
}

}  // namespace

void PaintDoor(PixelCanvas& c, bool airTight, bool horizontal, bool open) {
    PixelCanvas flat(32, 32);
    PaintHorizontalDoor(flat, airTight, open);
    c = horizontal ? flat : flat.RotatedQuarterTurns(1);
}

}  // namespace Tolvaran::Engine
