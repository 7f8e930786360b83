/*
 * Turns a picture name and a rotation into an SDL texture, painting it on first request and
 * answering later calls from a map. Get sizes a canvas, has it painted, turns it if asked and
 * uploads it through MakeTexture. The map owns what Get returns, so Clear leaves those pointers
 * dangling.
 */
#include "Engine/Desktop/PictureFactory.h"

#include <SDL.h>

#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

PictureFactory::~PictureFactory() { Clear(); }

void PictureFactory::Clear() {
    for (auto& [key, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
    _textures.clear();
}

SDL_Texture* PictureFactory::MakeTexture(const PixelCanvas& canvas) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             canvas.Width(), canvas.Height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, canvas.Pixels().data(), canvas.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Nearest sampling keeps the pixel art crisp at any zoom.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

SDL_Texture* PictureFactory::Get(const std::string& name, int quarterTurns) {
    // Wraps into 0..3 so equal turns share one entry: -1 becomes 3 and 5 becomes 1.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    auto key = std::make_pair(name, quarterTurns);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    int width = kArtSize, height = kArtSize;
    PictureCanvasSize(name, width, height);
    PixelCanvas canvas(width, height);
    PaintPicture(name, canvas);
    SDL_Texture* texture = MakeTexture(quarterTurns ? canvas.RotatedQuarterTurns(quarterTurns) : canvas);
    // A null from a failed creation is stored too, so this key stays null until Clear.
    _textures.emplace(key, texture);
    return texture;
}

}  // namespace Tolvaran::Engine
