#pragma once
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// What the back end draws on: the window's size in pixels and the interface scale. Interface
// code lays out in canvas units (pixels at scale 1); a headless run has no display (size 0).
struct Display {
    Vec2 pixelSize;
    float uiScale = 1.0f;

    bool Present() const { return pixelSize.x > 0.0f && pixelSize.y > 0.0f; }
    Vec2 CanvasSize() const {
        float s = uiScale > 0.0f ? uiScale : 1.0f;
        return {pixelSize.x / s, pixelSize.y / s};
    }
};

}  // namespace Tolvaran::Engine
