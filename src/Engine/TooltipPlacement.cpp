#include "Engine/TooltipPlacement.h"

#include <algorithm>

namespace Tolvaran::Engine {

namespace {

float ClampInto(float v, float size, float extent) { return std::max(0.0f, std::min(v, extent - size)); }

}  // namespace

Vec2 PlaceTooltip(Rect avoid, Vec2 pointer, Vec2 box, Vec2 screen, float gap) {
    float x = ClampInto(pointer.x - box.x * 0.25f, box.x, screen.x);
    float below = avoid.y + avoid.h + gap;
    if (below + box.y <= screen.y) return {x, below};
    float above = avoid.y - gap - box.y;
    if (above >= 0.0f) return {x, above};
    // A panel as tall as the screen: beside it, on the side with more room.
    float y = ClampInto(pointer.y - box.y * 0.5f, box.y, screen.y);
    float right = avoid.x + avoid.w + gap;
    if (right + box.x <= screen.x) return {right, y};
    return {ClampInto(avoid.x - gap - box.x, box.x, screen.x), y};
}

}  // namespace Tolvaran::Engine
