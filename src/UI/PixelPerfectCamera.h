#pragma once
#include "Engine/Component.h"

namespace Tolvaran::Engine {
class Camera2D;
}

namespace Tolvaran::UI {

// Pixel-perfect zoom for the 2D camera on its object: pixelsPerUnit screen pixels per world
// unit at the reference resolution, scaled up by the largest whole factor the window allows,
// so tiles always land on whole pixels whatever the window size.
class PixelPerfectCamera : public Engine::Component {
public:
    int pixelsPerUnit = 16;
    int refResolutionX = 640;
    int refResolutionY = 360;

    void Awake() override;
    void Update() override;

    void SetPixelsPerUnit(int ppu);
    // The whole-number upscale of the reference resolution that fits the window (at least 1).
    int UpscaleFactor() const;
    // Sets the camera's view size from the pixels per unit and the window size.
    void Apply();

private:
    Engine::Camera2D* _camera = nullptr;
};

}  // namespace Tolvaran::UI
