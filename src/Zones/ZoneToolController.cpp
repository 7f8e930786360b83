/*
 * Turns a pointer drag into one rectangle of zone cells. Each frame Update drops the drag if the
 * tool is closed, else offers the frame to touch and, when there is no touch, to the mouse; the
 * preview is then redrawn from whatever drag is left. Commit and Cancel both end the drag, so its
 * preview goes in the same frame.
 */
#include "Zones/ZoneToolController.h"

#include <vector>

#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Zones {

using namespace Engine;

namespace {

constexpr Color kPaintTint{0.55f, 0.9f, 1.0f, 0.35f};
constexpr Color kEraseTint{1.0f, 0.35f, 0.3f, 0.35f};

}  // namespace

bool ZoneToolController::ToolIsOpen() const {
    return dockTabs && dockTabs->IsZoneTabOpen() && zones && gridLayout;
}

void ZoneToolController::Update() {
    if (!ToolIsOpen()) {
        // Closing the tab in the middle of a drag therefore paints nothing, even if it opens again
        // before the release.
        Cancel();
    } else if (!HandleTouch()) {
        HandleMouse();
    }
    DrawPreview();
}

CellCoord ZoneToolController::CellAt(Vec2 screenPos) const {
    if (!camera || !gridLayout) return CellCoord::None();
    return gridLayout->WorldToCell(camera->ScreenToWorld(screenPos));
}

bool ZoneToolController::HandleTouch() {
    const Input& input = GetHost().input;
    if (input.TouchCount() == 0) {
        // Only the finger is forgotten: the mouse uses the same _drag, which must survive frames
        // without touches.
        _touchFingerId = -1;
        return false;
    }
    const Touch& touch = input.Touches().front();
    const bool overUi = input.PointerOverInterface();
    if (touch.phase == TouchPhase::Began) {
        // A touch that starts on the interface belongs to the interface.
        if (overUi) return true;
        _touchFingerId = touch.fingerId;
        _drag.Begin(CellAt(touch.position), DragShape::Rectangle);
        return true;
    }
    // A drag follows the finger that began it. Other touches change nothing, but still return true
    // to keep the mouse out of this frame.
    if (!_drag.IsOpen() || touch.fingerId != _touchFingerId) return true;
    if (!overUi) _drag.MoveTo(CellAt(touch.position));
    if (touch.phase == TouchPhase::Ended) Commit();
    else if (touch.phase == TouchPhase::Canceled) Cancel();
    return true;
}

// The frame's press, move and release are handled in that order, so a click shorter than a
// frame paints its one cell.
void ZoneToolController::HandleMouse() {
    const Input& input = GetHost().input;
    const bool overUi = input.PointerOverInterface();
    const bool released = input.GetMouseButtonUp(MouseButton::Left);
    if (input.GetMouseButtonDown(MouseButton::Left) && !overUi)
        _drag.Begin(CellAt(input.MousePressPosition(MouseButton::Left)), DragShape::Rectangle);
    if (!_drag.IsOpen()) return;
    // On release the cell comes from where the button went up, not from where the pointer has
    // moved since. Over the interface the drag keeps its last cell.
    if (!overUi) _drag.MoveTo(CellAt(released ? input.MouseReleasePosition(MouseButton::Left) : input.MousePosition()));
    // Tested before the release, so cancelling wins when both fall in one frame.
    if (input.GetMouseButtonDown(MouseButton::Right) || input.GetKeyDown(Key::Escape)) Cancel();
    else if (released) Commit();
}

void ZoneToolController::Commit() {
    // Copied because Cancel ends _drag; closing it first means every way out below leaves no drag
    // open.
    const CellDrag drag = _drag;
    Cancel();
    if (activeZone == ZoneType::None || drag.Start() == CellCoord::None() || drag.Current() == CellCoord::None()) return;
    if (paintRectangle) {
        paintRectangle(drag.Start(), drag.Current(), activeZone, !eraseMode);
        return;
    }
    // SetZone skips cells that cannot hold a zone, so the rectangle may cross walls and empty
    // space.
    for (CellCoord c : drag.Cells()) zones->SetZone(c, activeZone, !eraseMode);
}

void ZoneToolController::Cancel() {
    _drag.End();
    _touchFingerId = -1;
}

void ZoneToolController::DrawPreview() {
    if (!previewLayer) return;
    // Takes back the cells drawn last frame, since the rectangle may have shrunk or moved.
    for (CellCoord c : _previewCells) previewLayer->ClearTile(c);
    _previewCells.clear();
    if (!_drag.IsOpen() || activeZone == ZoneType::None) return;
    for (CellCoord c : _drag.Cells()) {
        previewLayer->SetTile(c, Tile{"solid", eraseMode ? kEraseTint : kPaintTint});
        _previewCells.push_back(c);
    }
}

void ZoneToolController::SetActiveZone(int zoneEnumValue) {
    activeZone = static_cast<ZoneType>(zoneEnumValue);
    // Choosing a zone returns to painting, so SetErase(true) has to come after SetActiveZone, not
    // before.
    eraseMode = false;
}

void ZoneToolController::SetErase(bool on) { eraseMode = on; }

}  // namespace Tolvaran::Zones
