/*
 * Turns the pointer into zone painting while the tool is open. Touch is tried first, and the mouse
 * is read only when no touch is present; both end in PaintAtScreen, which finds the cell and
 * paints what was crossed since _lastCell. That field marks the stroke in progress, and setting it
 * to None makes the next paint start from a single cell.
 */
#include "Zones/ZoneToolController.h"

#include <vector>

#include "Engine/Camera2D.h"
#include "Engine/CellLine.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Zones {

using namespace Engine;

bool ZoneToolController::ToolIsOpen() const {
    return dockTabs && dockTabs->IsZoneTabOpen() && zones && gridLayout;
}

void ZoneToolController::Update() {
    if (!ToolIsOpen()) return;
    if (HandleTouch()) return;
    HandleMouse();
}

void ZoneToolController::StopTouchPainting() {
    _touchPainting = false;
    _touchFingerId = -1;
}

bool ZoneToolController::HandleTouch() {
    const Input& input = GetHost().input;
    if (input.TouchCount() == 0) {
        StopTouchPainting();
        return false;
    }
    const Touch& touch = input.Touches().front();
    bool overUi = input.PointerOverInterface();
    if (touch.phase == TouchPhase::Began) {
        // A touch that starts on the interface belongs to the interface.
        if (overUi) return true;
        _touchPainting = true;
        _touchFingerId = touch.fingerId;
        PaintAtScreen(touch.position);
        return true;
    }
    // Other fingers, and presses that never started painting, still count as handled, which keeps
    // HandleMouse out of the frame.
    if (!_touchPainting || touch.fingerId != _touchFingerId) return true;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        if (!overUi) PaintAtScreen(touch.position);
    } else {
        StopTouchPainting();
        _lastCell = CellCoord::None();
    }
    return true;
}

void ZoneToolController::HandleMouse() {
    const Input& input = GetHost().input;
    if (input.PointerOverInterface()) return;
    if (input.GetMouseButton(MouseButton::Left)) PaintAtScreen(input.MousePosition());
    else if (input.GetMouseButtonUp(MouseButton::Left)) _lastCell = CellCoord::None();
}

void ZoneToolController::PaintAtScreen(Vec2 screenPos) {
    if (!camera || !gridLayout || !zones) return;
    CellCoord cell = gridLayout->WorldToCell(camera->ScreenToWorld(screenPos));
    if (cell == _lastCell) return;
    // Every cell the pointer crossed since the last frame is painted, however fast the drag.
    CellCoord from = _lastCell;
    _lastCell = cell;
    // The cell is recorded before this check, so picking a zone mid-drag does not paint back over
    // cells crossed without one.
    if (activeZone == ZoneType::None) return;
    std::vector<CellCoord> crossed = from.IsNone() ? std::vector<CellCoord>{cell} : CellsOnLine(from, cell);
    // A continued stroke skips index 0, the cell the last call ended on; a new stroke holds one
    // cell and starts at 0.
    for (std::size_t i = from.IsNone() ? 0 : 1; i < crossed.size(); ++i) zones->SetZone(crossed[i], activeZone, !eraseMode);
}

// Leaves erase mode, so SetErase(true) has to come after this call.
void ZoneToolController::SetActiveZone(int zoneEnumValue) {
    activeZone = static_cast<ZoneType>(zoneEnumValue);
    eraseMode = false;
}

void ZoneToolController::SetErase(bool on) { eraseMode = on; }

}  // namespace Tolvaran::Zones
