#include "Engine/Desktop/PanelLayout.h"

namespace Tolvaran::Engine {

namespace {

// 0 = left (top), 1 = middle, 2 = right (bottom).
int ColumnOf(Anchor a) {
    switch (a) {
        case Anchor::TopLeft: case Anchor::Left: case Anchor::BottomLeft: return 0;
        case Anchor::Top: case Anchor::Center: case Anchor::Bottom: return 1;
        default: return 2;
    }
}

int RowOf(Anchor a) {
    switch (a) {
        case Anchor::TopLeft: case Anchor::Top: case Anchor::TopRight: return 0;
        case Anchor::Left: case Anchor::Center: case Anchor::Right: return 1;
        default: return 2;
    }
}

float Place(int slot, float extent, float offset) {
    if (slot == 0) return offset;
    if (slot == 1) return extent * 0.5f + offset;
    return extent - offset;
}

}  // namespace

PanelPlacement PlacePanel(Anchor anchor, Vec2 screenSize, Vec2 offsetPixels) {
    int col = ColumnOf(anchor), row = RowOf(anchor);
    return {{Place(col, screenSize.x, offsetPixels.x), Place(row, screenSize.y, offsetPixels.y)},
            {col * 0.5f, row * 0.5f}};
}

}  // namespace Tolvaran::Engine
