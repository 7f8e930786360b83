#pragma once
#include "Engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Tolvaran::Engine {

class PictureFactory;

// The space behind the ship: the camera's background colour with a faint star field that
// drifts slowly as the camera moves. One opaque texture, repeated, so it costs no more than a clear.
class StarBackdrop {
public:
    static constexpr int kTileSize = 1024;

    explicit StarBackdrop(PictureFactory& pictures) : _pictures(pictures) {}
    ~StarBackdrop();
    StarBackdrop(const StarBackdrop&) = delete;
    StarBackdrop& operator=(const StarBackdrop&) = delete;

    // `scroll` is the camera position in screen pixels (the field moves at a fraction of it).
    void Draw(SDL_Renderer* renderer, Color background, Vec2 scroll, Vec2 pixelSize);

private:
    void Bake(Color background);

    PictureFactory& _pictures;
    SDL_Texture* _texture = nullptr;
    Color _bakedFor{-1, -1, -1, -1};
};

}  // namespace Tolvaran::Engine
