#pragma once
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// The top-left corner for a tooltip box of `box` size that keeps clear of `avoid` (the panel
// or row the pointer is on, so the box hides neither the control nor its neighbours) and stays
// inside the screen: below it when there is room, else above, else beside it. Horizontally it
// follows the pointer. All in one unit (pixels or canvas units).
Vec2 PlaceTooltip(Rect avoid, Vec2 pointer, Vec2 box, Vec2 screen, float gap);

}  // namespace Tolvaran::Engine
