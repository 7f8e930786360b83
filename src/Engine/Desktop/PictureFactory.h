#pragma once
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tolvaran::Engine {

class PixelCanvas;

// Makes an SDL texture for a picture name on first use (painted by the procedural art) and
// keeps it. Turned variants are painted turned, so tiles never need a rotated copy at draw time.
class PictureFactory {
public:
    explicit PictureFactory(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~PictureFactory();
    PictureFactory(const PictureFactory&) = delete;
    PictureFactory& operator=(const PictureFactory&) = delete;

    // The texture of a picture turned counter-clockwise by quarter turns; nullptr only when
    // SDL cannot make textures at all.
    SDL_Texture* Get(const std::string& name, int quarterTurns = 0);
    // A texture from any canvas (the star backdrop); owned by the caller.
    SDL_Texture* MakeTexture(const PixelCanvas& canvas);
    void Clear();
    std::size_t CachedCount() const { return _textures.size(); }

private:
    SDL_Renderer* _renderer;
    std::map<std::pair<std::string, int>, SDL_Texture*> _textures;
};

}  // namespace Tolvaran::Engine
