#pragma once
#include <vector>

#include "Engine/Math.h"

struct SDL_Renderer;

namespace Tolvaran::Engine {

class Camera2D;
class Host;
class PictureFactory;
class StarBackdrop;
class UiTheme;

// Draws the world through the active scene's camera: background, tile layers and sprites
// (merged by sorting order, only what the camera sees) and the text labels.
class WorldDrawer {
public:
    WorldDrawer(SDL_Renderer* renderer, PictureFactory& pictures, StarBackdrop& backdrop)
        : _renderer(renderer), _pictures(pictures), _backdrop(backdrop) {}

    // The camera of the active scene (or of the kept objects), with its viewport set to the
    // drawable size; nullptr when there is none.
    static Camera2D* PrepareCamera(Host& host, Vec2 pixelSize);

    // SDL drawing: background, tiles and sprites.
    void DrawWorld(Host& host, Camera2D* camera, Vec2 pixelSize);
    // World-space and screen-space text labels; needs a running ImGui frame (they go under the panels).
    void DrawLabels(Host& host, const Camera2D* camera, const UiTheme& theme);

    // Tiles drawn by the last DrawWorld (tests and the frame statistics use it).
    int LastTileCount() const { return _lastTiles; }

private:
    void DrawTileLayers(Host& host, const Camera2D& camera);

    SDL_Renderer* _renderer;
    PictureFactory& _pictures;
    StarBackdrop& _backdrop;
    int _lastTiles = 0;
};

}  // namespace Tolvaran::Engine
