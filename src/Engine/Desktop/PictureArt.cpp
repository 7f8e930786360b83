#include "Engine/Desktop/PictureArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "Engine/Desktop/ArtPalette.h"

namespace Tolvaran::Engine {

using namespace Palette;

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

bool ContainsAny(const std::string& lowerText, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lowerText.find(w) != std::string::npos) return true;
    return false;
}

void PaintPicture(const PictureName& picture, PixelCanvas& c) {
    c.Clear();
    switch (picture.kind) {
        case PictureKind::Solid: PaintSolid(c); break;
        case PictureKind::Floor: PaintFloor(c); break;
        case PictureKind::Scaffold: PaintScaffold(c); break;
        case PictureKind::Wall: PaintWall(c, picture.mask, picture.reinforced); break;
        case PictureKind::Door: PaintDoor(c, false, picture.horizontal, picture.open); break;
        case PictureKind::Airlock: PaintDoor(c, true, picture.horizontal, picture.open); break;
        case PictureKind::Conduit: PaintConduit(c, picture.conduit, picture.mask); break;
        case PictureKind::Object: PaintObject(c, picture.id); break;
        case PictureKind::Icon: PaintIcon(c, picture.id); break;
        case PictureKind::Resource: PaintResource(c, picture.id); break;
        case PictureKind::Pawn: PaintPawn(c, picture.variant, false); break;
        case PictureKind::PawnSuit: PaintPawn(c, picture.variant, true); break;
        case PictureKind::Ghost:
            if (picture.id.empty()) PaintGhost(c);
            else PaintGhostOf(c, picture.id);
            break;
        case PictureKind::Fire: PaintFire(c, picture.variant); break;
        case PictureKind::Ui: PaintUiIcon(c, picture.id); break;
        case PictureKind::MissionMap: PaintMissionMap(c); break;
        case PictureKind::MissionSite: PaintMissionSite(c, picture.id); break;
        case PictureKind::Unknown: PaintFallback(c); break;
    }
}

void PictureCanvasSize(const PictureName& picture, int& width, int& height) {
    width = height = kArtSize;
    if (picture.kind == PictureKind::MissionMap) {
        width = 320;
        height = 180;
    } else if (picture.kind == PictureKind::MissionSite) {
        width = height = 64;
    }
}

void PictureCanvasSize(const std::string& name, int& width, int& height) {
    PictureName picture;
    ParsePictureName(name, picture);
    PictureCanvasSize(picture, width, height);
}

bool PaintPicture(const std::string& name, PixelCanvas& out) {
    PictureName picture;
    bool known = ParsePictureName(name, picture);
    PaintPicture(picture, out);
    return known;
}

void PaintSolid(PixelCanvas& c) { c.Clear({255, 255, 255, 255}); }

// A white square (so the tint shows) with a grey cross, so a missing picture is obvious but tidy.
void PaintFallback(PixelCanvas& c) {
    c.Clear({230, 230, 235});
    c.StrokeRect(0, 0, c.Width(), c.Height(), {120, 120, 130});
    c.ThickLine(7, 7, 24.5f, 24.5f, 2.5f, {150, 150, 160});
    c.ThickLine(24.5f, 7, 7, 24.5f, 2.5f, {150, 150, 160});
}

// A blueprint marker: a see-through white hatch with a dashed border and corner brackets.
// White, because the caller tints it (build blue, deconstruct orange).
void PaintGhost(PixelCanvas& c) {
    int n = c.Width();
    c.Clear({255, 255, 255, 70});
    for (int i = -n; i < n; i += 6) c.Line(i, n - 1, i + n - 1, 0, {255, 255, 255, 90});
    for (int i = 0; i < n; ++i) {
        if ((i / 3) % 2) continue;
        c.Set(i, 0, {255, 255, 255, 230});
        c.Set(i, n - 1, {255, 255, 255, 230});
        c.Set(0, i, {255, 255, 255, 230});
        c.Set(n - 1, i, {255, 255, 255, 230});
    }
    Rgba corner{255, 255, 255, 255};
    for (int k = 0; k < 6; ++k) {
        c.Set(k, 0, corner); c.Set(0, k, corner);
        c.Set(n - 1 - k, 0, corner); c.Set(n - 1, k, corner);
        c.Set(k, n - 1, corner); c.Set(0, n - 1 - k, corner);
        c.Set(n - 1 - k, n - 1, corner); c.Set(n - 1, n - 1 - k, corner);
    }
}

void PaintGhostOf(PixelCanvas& c, const std::string& picture) {
    PaintPicture(picture, c);
    int n = c.Width();
    // See-through enough to show what lies under it, opaque enough to read on any floor.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < n; ++x) {
            Rgba p = c.Get(x, y);
            if (p.a > 0) c.Set(x, y, p.WithAlpha(static_cast<std::uint8_t>(p.a * 0.55f)));
        }
    const Rgba line{150, 225, 255, 235};
    for (int i = 0; i < n; ++i) {
        if ((i / 4) % 2) continue;  // dashed: a plan, not a built thing
        c.Set(i, 0, line); c.Set(i, 1, line);
        c.Set(i, n - 1, line); c.Set(i, n - 2, line);
        c.Set(0, i, line); c.Set(1, i, line);
        c.Set(n - 1, i, line); c.Set(n - 2, i, line);
    }
}

// Flame tongues over a glowing floor: red outside, orange, then a yellow-white core. The frames
// differ in how high each tongue reaches and which way it leans, so cycling them flickers. A
// dark rim around the flames and a solid bright core keep a burning cell readable when the
// view is zoomed far out and the picture is only a few pixels wide.
void PaintFire(PixelCanvas& c, int frame) {
    const float phase = static_cast<float>(((frame % kFireFrames) + kFireFrames) % kFireFrames) * 1.5708f;
    c.FillCircle(16, 18, 15, {255, 90, 20, 70});
    c.FillCircle(16, 22, 9, {255, 150, 40, 200});
    struct Tongue { float x, base, height, width; };
    const Tongue tongues[] = {{9, 27, 16, 5.5f}, {16, 28, 24, 7.5f}, {23, 27, 18, 5.5f}, {12.5f, 29, 11, 4}, {20, 29, 12, 4}};
    const Rgba layers[] = {{120, 20, 10, 255}, {215, 45, 20, 245}, {250, 130, 30, 250}, {255, 214, 90, 255}, {255, 250, 210, 255}};
    for (int layer = 0; layer < 5; ++layer) {
        // The first layer is the dark rim: a little wider and taller than the red flames.
        float shrink = layer == 0 ? 1.12f : 1.0f - (layer - 1) * 0.24f;
        for (std::size_t i = 0; i < std::size(tongues); ++i) {
            const Tongue& t = tongues[i];
            float reach = 1.0f + 0.18f * std::sin(phase + static_cast<float>(i) * 2.1f);
            float h = t.height * shrink * reach, w = t.width * shrink;
            for (int y = 0; y < static_cast<int>(h); ++y) {
                float k = static_cast<float>(y) / h;  // 0 at the base, 1 at the tip
                float half = w * std::sqrt(1.0f - k) * (1.0f - 0.15f * k);
                float sway = std::sin(k * 3.2f + t.x + phase) * 1.8f * k;
                float cy = t.base - y;
                c.FillRect(static_cast<int>(std::lround(t.x + sway - half)), static_cast<int>(cy),
                           std::max(1, static_cast<int>(std::lround(half * 2))), 1, layers[layer]);
            }
        }
    }
    for (int i = 0; i < 6; ++i) {
        int x = 4 + static_cast<int>(ArtHash(i, 3 + frame, 7) % 24), y = 2 + static_cast<int>(ArtHash(i, 5 + frame, 7) % 10);
        c.Set(x, y, {255, 200, 80, 220});
    }
}

}  // namespace Tolvaran::Engine
