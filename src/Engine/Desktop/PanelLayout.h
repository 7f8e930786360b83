#pragma once
#include "Engine/Math.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Engine {

// Where a panel goes on a screen: the point its pivot sits on, and the pivot as a fraction of
// the panel's size (0 = left/top edge, 0.5 = centre, 1 = right/bottom edge).
struct PanelPlacement {
    Vec2 position;
    Vec2 pivot;
};

// The offset (already scaled to pixels) moves the panel away from its anchor: right and down
// from left and top anchors, left and up from right and bottom anchors, and right and down
// from the centre.
PanelPlacement PlacePanel(Anchor anchor, Vec2 screenSize, Vec2 offsetPixels);

}  // namespace Tolvaran::Engine
