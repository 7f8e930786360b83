#include "UI/ShipViewKeeper.h"

#include <algorithm>

#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Scene.h"
#include "Engine/Widgets.h"
#include "Grid/GridData.h"
#include "UI/BuildDockUI.h"
#include "UI/CameraController2D.h"
#include "UI/TopStripUI.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

float AxisShift(float start, float length, float clearStart, float clearLength) {
    if (start >= clearStart && start + length <= clearStart + clearLength) return 0.0f;
    return (clearStart + clearLength * 0.5f) - (start + length * 0.5f);
}

}  // namespace

Vec2 ShipViewKeeper::ShiftIntoView(const Rect& ship, const Rect& clear) {
    return {AxisShift(ship.x, ship.w, clear.x, clear.w), AxisShift(ship.y, ship.h, clear.y, clear.h)};
}

void ShipViewKeeper::Update() {
    const bool open = buildDock && buildDock->IsPaletteOpen();
    if (open && !_wasOpen) _pending = true;
    _wasOpen = open;
    if (!open) _pending = false;
    if (!_pending) return;
    // The bottom panels are stacked by the sizes they were drawn at the frame before, so the
    // palette's place is known once it is drawn in the same place twice running.
    const Rect drawn = buildDock->paletteFlyout.screenRect;
    const bool settled = drawn.h > 0.0f && drawn.x == _lastPaletteRect.x && drawn.y == _lastPaletteRect.y &&
                         drawn.w == _lastPaletteRect.w && drawn.h == _lastPaletteRect.h;
    _lastPaletteRect = drawn;
    if (!settled) return;
    _pending = false;
    BringShipIntoView();
}

bool ShipViewKeeper::ShipOnScreen(Rect& out) const {
    if (!grid || !gridLayout || !cameraController || !cameraController->cam) return false;
    bool any = false;
    CellCoord low{}, high{};
    for (CellCoord c : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(c);
        if (cd.Type == Grid::CellType::Void && !cd.HasBlueprint) continue;
        if (!any) low = high = c;
        low = {std::min(low.x, c.x), std::min(low.y, c.y), 0};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), 0};
        any = true;
    }
    if (!any) return false;
    const Camera2D& cam = *cameraController->cam;
    // World y grows upwards and screen y downwards: the top-left corner is the high row's top.
    const Vec2 topLeft = cam.WorldToScreen(gridLayout->CellToWorld({low.x, high.y + 1, 0}));
    const Vec2 bottomRight = cam.WorldToScreen(gridLayout->CellToWorld({high.x + 1, low.y, 0}));
    out = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    return true;
}

bool ShipViewKeeper::CoveredByPanels(const Rect& ship) const {
    if (topStrip && topStrip->panel.screenRect.h > 0.0f && Overlaps(ship, topStrip->panel.screenRect)) return true;
    for (const Panel* panel : GetScene().Panels())
        if (panel->visible && panel->dock == PanelDock::Bottom && panel->screenRect.h > 0.0f &&
            Overlaps(ship, panel->screenRect))
            return true;
    return false;
}

Rect ShipViewKeeper::ClearOfPanels() const {
    const Vec2 screen = cameraController && cameraController->cam ? cameraController->cam->viewportSize : Vec2{};
    float top = 0.0f, bottom = screen.y;
    if (topStrip && topStrip->panel.screenRect.h > 0.0f)
        top = topStrip->panel.screenRect.y + topStrip->panel.screenRect.h;
    for (const Panel* panel : GetScene().Panels())
        if (panel->visible && panel->dock == PanelDock::Bottom && panel->screenRect.h > 0.0f)
            bottom = std::min(bottom, panel->screenRect.y);
    return {0.0f, top, screen.x, std::max(0.0f, bottom - top)};
}

void ShipViewKeeper::BringShipIntoView() {
    Rect ship;
    // A ship the panels leave alone stays where it is, on screen or panned away from.
    if (!ShipOnScreen(ship) || !CoveredByPanels(ship)) return;
    const Rect clear = ClearOfPanels();
    while ((ship.w > clear.w || ship.h > clear.h) && cameraController->ZoomOutOneStep())
        if (!ShipOnScreen(ship)) return;
    const Vec2 shift = ShiftIntoView(ship, clear);
    if (shift.x == 0.0f && shift.y == 0.0f) return;
    // Moving the ship by `shift` on screen moves the view the other way in the world.
    const Camera2D& cam = *cameraController->cam;
    const Vec2 middle{ship.x + ship.w * 0.5f, ship.y + ship.h * 0.5f};
    const Vec2 worldShift = cam.ScreenToWorld(middle) - cam.ScreenToWorld(middle + shift);
    cameraController->SnapTo(cam.Position() + worldShift);
}

}  // namespace Tolvaran::UI
