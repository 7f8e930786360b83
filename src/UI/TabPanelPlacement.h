#pragma once
#include "Engine/Widgets.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI {

// The panel of an open dock tab (build, zones, overlays, missions, hints) sits in the bottom
// stack just above the tabs and is drawn over the map's labels.
inline void PlaceAsTabPanel(Engine::Panel& panel) {
    panel.anchor = Engine::Anchor::Bottom;
    panel.offset = {0.0f, 80.0f};
    panel.dock = Engine::PanelDock::Bottom;
    panel.dockOrder = kDockOrderTabPanel;
    panel.drawOrder = 20;
}

}  // namespace Tolvaran::UI
