/*
 * Turns anchors and dock sides into screen positions, using arithmetic on sizes alone and keeping
 * no state between calls. Docked panels are laid out in a fixed order: the bottom stack first,
 * since what it leaves sets where both columns end, then the right column, whose widest panel sets
 * the width left for the left column. Sizes come from the last drawing, so a panel's effect on its
 * neighbours starts once it has been measured.
 */
#include "Engine/Desktop/PanelLayout.h"

#include <algorithm>
#include <numeric>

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

// The offset is subtracted at the far edge, so a positive one moves inward from either edge. With
// extent 1280 and offset 10, the slots give 10, 650 and 1270.
float Place(int slot, float extent, float offset) {
    if (slot == 0) return offset;
    if (slot == 1) return extent * 0.5f + offset;
    return extent - offset;
}

// Indices of the panels docked to one side, nearest the edge first.
std::vector<std::size_t> DockedTo(const std::vector<DockedPanel>& panels, PanelDock dock) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i].dock == dock) indices.push_back(i);
    // Stable, so panels with equal order keep their input order and don't swap places between
    // frames.
    std::stable_sort(indices.begin(), indices.end(),
                     [&panels](std::size_t a, std::size_t b) { return panels[a].order < panels[b].order; });
    return indices;
}

// A panel goes where it fits whole, or where at least `minRoom` is left: there it is drawn as
// tall as the room and scrolls. A panel not yet drawn (height 0) always goes, to be measured.
bool HasRoom(float room, float height, float minRoom) {
    // The half pixel absorbs rounding in measured sizes.
    if (height <= room + 0.5f) return true;
    return room >= minRoom;
}

// The room the panels after `position` in a column keep for themselves, with their gaps.
float RoomKeptAfter(const std::vector<DockedPanel>& panels, const std::vector<std::size_t>& column, std::size_t position,
                    float gap) {
    float kept = 0.0f;
    for (std::size_t k = position + 1; k < column.size(); ++k) {
        const DockedPanel& p = panels[column[k]];
        // With keepRoom 120 and gap 8, a panel drawn 80 high keeps 88, and one not yet measured
        // keeps 128.
        if (p.keepRoom > 0.0f) kept += (p.size.y > 0.0f ? std::min(p.keepRoom, p.size.y) : p.keepRoom) + gap;
    }
    return kept;
}

}  // namespace

PanelPlacement PlacePanel(Anchor anchor, Vec2 screenSize, Vec2 offsetPixels) {
    int col = ColumnOf(anchor), row = RowOf(anchor);
    return {{Place(col, screenSize.x, offsetPixels.x), Place(row, screenSize.y, offsetPixels.y)},
            {col * 0.5f, row * 0.5f}};
}

std::vector<DockPlacement> LayoutDockedPanels(const std::vector<DockedPanel>& panels, Vec2 screen, float margin,
                                              float gap, float rightColumnShare, float minRoom) {
    std::vector<DockPlacement> out(panels.size());
    const float fullWidth = std::max(0.0f, screen.x - 2.0f * margin);

    // The bottom stack first: the columns end above it.
    float bottom = screen.y - margin;
    for (std::size_t i : DockedTo(panels, PanelDock::Bottom)) {
        out[i] = {{{screen.x * 0.5f, bottom}, {0.5f, 1.0f}}, {fullWidth, std::max(0.0f, bottom - margin)}};
        out[i].fits = HasRoom(bottom - margin, panels[i].size.y, minRoom);
        // With a 720 high screen, margin 10 and gap 8, a panel 100 high moves the edge from 710 to
        // 602. An unmeasured panel moves nothing, so the next one starts at the same edge.
        if (out[i].fits && panels[i].size.y > 0.0f) bottom -= std::min(panels[i].size.y, out[i].maxSize.y) + gap;
    }
    const float columnsEnd = bottom;

    float rightWidth = 0.0f;
    float y = margin;
    const std::vector<std::size_t> right = DockedTo(panels, PanelDock::TopRight);
    for (std::size_t k = 0; k < right.size(); ++k) {
        const std::size_t i = right[k];
        const float room = std::max(0.0f, columnsEnd - y - RoomKeptAfter(panels, right, k, gap));
        out[i] = {{{screen.x - margin, y}, {1.0f, 0.0f}}, {fullWidth * rightColumnShare, room}};
        out[i].fits = HasRoom(room, panels[i].size.y, minRoom);
        // A panel left out or not yet measured must neither push the next one down nor narrow the
        // left column.
        if (!out[i].fits || panels[i].size.y <= 0.0f) continue;
        rightWidth = std::max(rightWidth, std::min(panels[i].size.x, out[i].maxSize.x));
        y += std::min(panels[i].size.y, out[i].maxSize.y) + gap;
    }

    // The gap counts only when the right column has a measured panel: a full width of 1260 with
    // 300 taken leaves 952.
    const float leftWidth = std::max(0.0f, fullWidth - (rightWidth > 0.0f ? rightWidth + gap : 0.0f));
    y = margin;
    const std::vector<std::size_t> left = DockedTo(panels, PanelDock::TopLeft);
    for (std::size_t k = 0; k < left.size(); ++k) {
        const std::size_t i = left[k];
        const float room = std::max(0.0f, columnsEnd - y - RoomKeptAfter(panels, left, k, gap));
        out[i] = {{{margin, y}, {0.0f, 0.0f}}, {leftWidth, room}};
        out[i].fits = HasRoom(room, panels[i].size.y, minRoom);
        // When a panel doesn't fit, y stays put, so a shorter one later in the order can still
        // take the spot.
        if (out[i].fits && panels[i].size.y > 0.0f) y += std::min(panels[i].size.y, out[i].maxSize.y) + gap;
    }
    return out;
}

}  // namespace Tolvaran::Engine
