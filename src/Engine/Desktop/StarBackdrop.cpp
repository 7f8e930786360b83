#include "Engine/Desktop/StarBackdrop.h"

#include <SDL.h>

#include <cmath>

#include "Engine/Desktop/PictureFactory.h"
#include "Engine/Desktop/PixelCanvas.h"

namespace Tolvaran::Engine {

namespace {

int ToByte(float v) { return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); }

// Soft clouds from a few waves whose whole-number frequencies repeat across the tile, so the
// haze has no seams and no grid pattern.
float Cloudiness(float u, float v) {
    const struct { float ku, kv, phase, weight; } kWaves[] = {
        {1, 1, 1.3f, 0.45f}, {1, -1, 0.4f, 0.30f}, {2, 1, 2.1f, 0.15f}, {-3, 2, 4.0f, 0.10f},
    };
    float sum = 0.0f;
    for (const auto& w : kWaves) sum += w.weight * std::sin(6.2831853f * (w.ku * u + w.kv * v) + w.phase);
    return sum;  // about -1 .. 1
}

// A faint two-colour haze, so the sky is not a flat fill.
void PaintHaze(PixelCanvas& c, Rgba base) {
    const int n = StarBackdrop::kTileSize;
    const Rgba violet = Rgba(base.r + 20, base.g + 6, base.b + 28);
    const Rgba teal = Rgba(base.r, base.g + 14, base.b + 20);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
            float cloud = Cloudiness(u, v);
            float hue = 0.5f + 0.5f * std::sin(6.2831853f * (u - 2 * v) + 0.9f);
            float strength = std::fmin(0.8f, std::fmax(0.0f, cloud - 0.1f) * 1.2f);
            c.Set(x, y, Rgba::Mix(base, Rgba::Mix(violet, teal, hue), strength));
        }
}

void PaintStar(PixelCanvas& c, int x, int y, Rgba colour, bool glint) {
    Rgba at = c.Get(x, y);
    c.Set(x, y, colour);
    Rgba halo = Rgba::Mix(at, colour, 0.45f);
    c.Set(x + 1, y, halo); c.Set(x - 1, y, halo); c.Set(x, y + 1, halo); c.Set(x, y - 1, halo);
    if (!glint) return;
    Rgba ray = Rgba::Mix(at, colour, 0.22f);
    c.Set(x + 2, y, ray); c.Set(x - 2, y, ray); c.Set(x, y + 2, ray); c.Set(x, y - 2, ray);
}

PixelCanvas PaintStars(Color background) {
    const int n = StarBackdrop::kTileSize;
    PixelCanvas c(n, n);
    Rgba base(ToByte(background.r), ToByte(background.g), ToByte(background.b));
    c.Clear(base);
    // Stars only read as stars on a dark sky; a light background stays plain.
    if (background.r + background.g + background.b > 1.2f) return c;
    PaintHaze(c, base);
    for (int i = 0; i < 1500; ++i) {
        int x = static_cast<int>(ArtHash(i, 1, 99) % n), y = static_cast<int>(ArtHash(i, 2, 99) % n);
        unsigned roll = ArtHash(i, 3, 99) % 1000;
        int tint = static_cast<int>(ArtHash(i, 4, 99) % 4);
        Rgba hue(tint == 0 ? 255 : 210, tint == 3 ? 200 : 225, tint == 1 ? 180 : 255);
        if (roll < 930) {
            // Most stars are dim single pixels.
            Rgba at = c.Get(x, y);
            c.Set(x, y, Rgba::Mix(at, hue, 0.15f + (roll % 100) / 400.0f));
        } else {
            PaintStar(c, x, y, Rgba::Mix(base, hue, 0.55f + (roll - 930) / 160.0f), roll > 985);
        }
    }
    return c;
}

}  // namespace

StarBackdrop::~StarBackdrop() {
    if (_texture) SDL_DestroyTexture(_texture);
}

void StarBackdrop::Bake(Color background) {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = _pictures.MakeTexture(PaintStars(background));
    if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _bakedFor = background;
}

void StarBackdrop::Draw(SDL_Renderer* renderer, Color background, Vec2 scroll, Vec2 pixelSize) {
    SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    if (!(background == _bakedFor)) Bake(background);
    if (!_texture) {
        SDL_RenderClear(renderer);
        return;
    }
    // On big screens the tile is drawn larger (stars grow with the interface), and every other
    // copy is mirrored: mirrored copies meet without seams and the pattern repeats only every
    // two tiles, wider than a 4K screen.
    const int n = static_cast<int>(kTileSize * std::fmax(1.0f, pixelSize.y / 1080.0f));
    const int period = 2 * n;
    int offsetX = static_cast<int>(std::fmod(scroll.x * 0.15f, static_cast<float>(period)));
    int offsetY = static_cast<int>(std::fmod(-scroll.y * 0.15f, static_cast<float>(period)));
    if (offsetX < 0) offsetX += period;
    if (offsetY < 0) offsetY += period;
    for (int row = 0, y = -offsetY; y < pixelSize.y; y += n, ++row)
        for (int column = 0, x = -offsetX; x < pixelSize.x; x += n, ++column) {
            SDL_Rect dst{x, y, n, n};
            int flip = (column % 2 ? SDL_FLIP_HORIZONTAL : 0) | (row % 2 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(renderer, _texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
}

}  // namespace Tolvaran::Engine
