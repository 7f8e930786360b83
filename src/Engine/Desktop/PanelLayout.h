#pragma once
#include <vector>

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

// A docked panel as drawn last frame (size in pixels; zero before its first drawing).
struct DockedPanel {
    PanelDock dock = PanelDock::None;
    int order = 0;
    Vec2 size;
    // Pixels this panel keeps in its column against the panels before it: they are cut shorter
    // (and scroll) rather than leave it less. Never more than the panel's own drawn height.
    float keepRoom = 0.0f;
};

// Where a docked panel goes and the largest size it may take there, in pixels.
struct DockPlacement {
    PanelPlacement place;
    Vec2 maxSize;
    bool fits = true;  // false: no room left on its side this frame; the panel is not drawn
};

// Stacks docked panels along their sides (see PanelDock), `margin` from the window's edges
// and `gap` apart, in the order given by their dock order. The result is in the input's order.
// The top-right column may take up to `rightColumnShare` of the width. A panel taller than the
// room left on its side still goes there, cut to that height (it scrolls), when at least
// `minRoom` is left; with less it is not drawn that frame.
std::vector<DockPlacement> LayoutDockedPanels(const std::vector<DockedPanel>& panels, Vec2 screenSize, float margin,
                                              float gap, float rightColumnShare = 0.36f, float minRoom = 48.0f);

}  // namespace Tolvaran::Engine
