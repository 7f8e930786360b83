/*
 * Maps between world and screen with the object's position at the viewport centre. The conversions
 * share the scale from PixelsPerWorldUnit, so a snapped zoom stays consistent between them.
 */
#include "Engine/Camera2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"

namespace Tolvaran::Engine {

Vec2 Camera2D::Position() const { return Object().position; }
void Camera2D::SetPosition(Vec2 p) { Object().position = p; }

float Camera2D::PixelsPerWorldUnit() const {
    float size = std::max(0.0001f, orthographicSize);
    // A 720-pixel height at size 10 gives 36 pixels per unit; size 11 gives 32.7, which snaps to
    // 33.
    float ppwu = viewportSize.y / (2.0f * size);
    // Without the lower bound a far zoom would round to 0, and ScreenToWorld would divide by it.
    if (pixelsPerUnit > 0) ppwu = std::max(1.0f, std::round(ppwu));
    return ppwu;
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    float s = PixelsPerWorldUnit();
    Vec2 c = Position();
    return {viewportSize.x * 0.5f + (world.x - c.x) * s, viewportSize.y * 0.5f - (world.y - c.y) * s};
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    float s = PixelsPerWorldUnit();
    Vec2 c = Position();
    return {c.x + (screen.x - viewportSize.x * 0.5f) / s, c.y - (screen.y - viewportSize.y * 0.5f) / s};
}

Rect Camera2D::VisibleWorldRect() const {
    float s = PixelsPerWorldUnit();
    float w = viewportSize.x / s;
    float h = viewportSize.y / s;
    Vec2 c = Position();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace Tolvaran::Engine
