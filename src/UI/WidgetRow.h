#pragma once
#include <vector>

#include "Engine/Widgets.h"

namespace Tolvaran::UI {

// Widgets of one panel that show and hide together (a stepper row, page controls).
struct WidgetRow {
    std::vector<Engine::Widget*> widgets;

    void SetVisible(bool visible) {
        for (Engine::Widget* w : widgets) w->visible = visible;
    }
    bool Visible() const { return !widgets.empty() && widgets.front()->visible; }
};

}  // namespace Tolvaran::UI
