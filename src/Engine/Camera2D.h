#pragma once
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// An orthographic 2D camera looking at its object's position. orthographicSize is half the
// visible height in world units. Screen coordinates are pixels with y growing downwards.
class Camera2D : public Component {
public:
    float orthographicSize = 10.0f;
    Vec2 viewportSize{1280.0f, 720.0f};  // set by the back end to the window's pixel size
    Color background{0.04f, 0.05f, 0.09f, 1.0f};

    // Pixel-perfect scaling: with pixelsPerUnit > 0, the back end snaps the zoom so that one
    // world unit is a whole number of screen pixels.
    int pixelsPerUnit = 0;

    Vec2 Position() const;
    void SetPosition(Vec2 p);

    // Screen pixels per world unit at the current size.
    float PixelsPerWorldUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Visible world rectangle (x, y = lower-left corner).
    Rect VisibleWorldRect() const;
};

}  // namespace Tolvaran::Engine
