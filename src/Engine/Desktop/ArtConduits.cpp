#include <algorithm>

#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

struct ConduitStyle {
    Rgba body;
    int halfWidth;  // pixels either side of the centre line
    bool stripe;    // a light highlight along pipes
};

ConduitStyle StyleOf(ConduitKind kind) {
    switch (kind) {
        case ConduitKind::Power: return {kWire, 1, false};
        case ConduitKind::Supply: return {kSupplyPipe, 3, true};
        case ConduitKind::Waste: return {kWastePipe, 3, true};
    }
    return {kWire, 1, false};
}

// One arm from the centre to a side. (dx, dy) points to the side on screen (north is up).
void PaintArm(PixelCanvas& c, const ConduitStyle& s, int dx, int dy) {
    int w = s.halfWidth;
    int x0 = 16 - w - 1, x1 = 16 + w;  // inclusive columns of a vertical arm, with a dark rim
    if (dx == 0) {
        int yStart = dy < 0 ? 0 : 16, yEnd = dy < 0 ? 16 : 32;
        c.FillRect(x0 - 1, yStart, x1 - x0 + 3, yEnd - yStart, kOutline);
        c.FillRect(x0, yStart, x1 - x0 + 1, yEnd - yStart, s.body);
        if (s.stripe) c.FillRect(x0 + 1, yStart, 1, yEnd - yStart, s.body.Shade(60));
        c.FillRect(x1, yStart, 1, yEnd - yStart, s.body.Shade(-45));
    } else {
        int xStart = dx < 0 ? 0 : 16, xEnd = dx < 0 ? 16 : 32;
        c.FillRect(xStart, x0 - 1, xEnd - xStart, x1 - x0 + 3, kOutline);
        c.FillRect(xStart, x0, xEnd - xStart, x1 - x0 + 1, s.body);
        if (s.stripe) c.FillRect(xStart, x0 + 1, xEnd - xStart, 1, s.body.Shade(60));
        c.FillRect(xStart, x1, xEnd - xStart, 1, s.body.Shade(-45));
    }
}

// Couplings where a pipe meets the cell edge, so runs read as separate segments.
void PaintCouplings(PixelCanvas& c, const ConduitStyle& s, int mask) {
    if (!s.stripe) return;
    int w = s.halfWidth + 2;
    Rgba ring = s.body.Shade(-25);
    // Centred on the pipe's centre line (between pixels 15 and 16), so turned pieces match.
    if (mask & 1) c.FillRect(16 - w - 1, 1, 2 * w + 2, 2, ring);
    if (mask & 4) c.FillRect(16 - w - 1, 29, 2 * w + 2, 2, ring);
    if (mask & 8) c.FillRect(1, 16 - w - 1, 2, 2 * w + 2, ring);
    if (mask & 2) c.FillRect(29, 16 - w - 1, 2, 2 * w + 2, ring);
}

}  // namespace

// Pipes and wires from the centre to every connected side, with a junction dot in the middle.
void PaintConduit(PixelCanvas& c, ConduitKind kind, int mask) {
    ConduitStyle s = StyleOf(kind);
    if (mask & 1) PaintArm(c, s, 0, -1);
    if (mask & 4) PaintArm(c, s, 0, 1);
    if (mask & 8) PaintArm(c, s, -1, 0);
    if (mask & 2) PaintArm(c, s, 1, 0);
    PaintCouplings(c, s, mask);
    int arms = ((mask >> 0) & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1) + ((mask >> 3) & 1);
    float radius = static_cast<float>(s.halfWidth) + (arms >= 3 || arms == 0 ? 3.0f : 1.5f);
    c.FillCircle(16, 16, radius + 1.0f, kOutline);
    c.FillCircle(16, 16, radius, s.body.Shade(arms >= 3 ? 25 : 0));
    c.FillCircle(15.3f, 15.3f, std::max(1.0f, radius * 0.4f), s.body.Shade(70));
    if (kind == ConduitKind::Waste) c.FillCircle(16.5f, 16.5f, std::max(1.0f, radius * 0.35f), kWasteSludge);
}

}  // namespace Tolvaran::Engine
