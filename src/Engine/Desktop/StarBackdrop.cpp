#include "Engine/Desktop/StarBackdrop.h"

#include <SDL.h>

#include <cmath>

#include "Engine/Desktop/PictureFactory.h"
#include "Engine/Desktop/PixelCanvas.h"

namespace Tolvaran::Engine {

namespace {

int ToByte(float v) { return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); }

PixelCanvas PaintStars(Color background) {
    PixelCanvas c(StarBackdrop::kTileSize, StarBackdrop::kTileSize);
    Rgba base(ToByte(background.r), ToByte(background.g), ToByte(background.b));
    c.Clear(base);
    // Stars only read as stars on a dark sky; a light background stays plain.
    if (background.r + background.g + background.b > 1.2f) return c;
    for (int i = 0; i < 110; ++i) {
        int x = static_cast<int>(ArtHash(i, 1, 99) % StarBackdrop::kTileSize);
        int y = static_cast<int>(ArtHash(i, 2, 99) % StarBackdrop::kTileSize);
        int brightness = 40 + static_cast<int>(ArtHash(i, 3, 99) % 120);
        int tint = static_cast<int>(ArtHash(i, 4, 99) % 3);
        Rgba star = Rgba::Mix(base, {tint == 0 ? 255 : 200, 220, tint == 2 ? 170 : 255}, brightness / 255.0f);
        c.Set(x, y, star);
        if (brightness > 140) {
            Rgba halo = Rgba::Mix(base, star, 0.4f);
            c.Set(x + 1, y, halo), c.Set(x - 1, y, halo), c.Set(x, y + 1, halo), c.Set(x, y - 1, halo);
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
    const int n = kTileSize;
    int offsetX = static_cast<int>(std::fmod(scroll.x * 0.15f, static_cast<float>(n)));
    int offsetY = static_cast<int>(std::fmod(-scroll.y * 0.15f, static_cast<float>(n)));
    if (offsetX < 0) offsetX += n;
    if (offsetY < 0) offsetY += n;
    for (int y = -offsetY; y < pixelSize.y; y += n)
        for (int x = -offsetX; x < pixelSize.x; x += n) {
            SDL_Rect dst{x, y, n, n};
            SDL_RenderCopy(renderer, _texture, nullptr, &dst);
        }
}

}  // namespace Tolvaran::Engine
