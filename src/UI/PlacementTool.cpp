// Keys, mouse and touch of the placement tool: turning and putting down the item, the drags
// that place blueprints, and the right click (or long press) that opens the context menu.
#include "UI/PlacementTool.h"

#include <algorithm>
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"

namespace Tolvaran::UI {

namespace {

using Engine::Key;
using Engine::TouchPhase;

bool IsActivePhase(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

}  // namespace

void PlacementTool::Update() {
    HandleKeys();
    if (!HandleTouch()) HandleMouse();
    PlanDrag();
    UpdatePreview();
}

bool PlacementTool::IsInsideGrid(Engine::CellCoord cell) const { return build && build->IsInsideGrid(cell); }

void PlacementTool::HandleKeys() {
    const Engine::Input& input = GetHost().input;
    if (input.GetKeyDown(Key::Escape)) {
        // Escape first lets go of a drag in progress; then the menu closes what is open, or opens.
        if (IsDragging()) CancelDrag();
        else if (mainMenu && !(zoneDrag && zoneDrag->IsOpen())) mainMenu->OnEscape();
    }
    if (input.GetKeyDown(Key::C)) {
        CancelDrag();
        SetActiveItem(nullptr);
    }

    if (!_item) return;
    if (input.GetKeyDown(Key::Q)) _rotation = Construction::BuildController::RotRight(_rotation);
    if (input.GetKeyDown(Key::E)) _rotation = Construction::BuildController::RotLeft(_rotation);
}

// The frame's press and release are both handled, in that order, so a click shorter than a
// frame (a synthetic click, a quick tap on a trackpad) places its item like a longer one.
void PlacementTool::HandleMouse() {
    const Engine::Input& input = GetHost().input;
    const Engine::Vec2 mouse = input.MousePosition();
    const bool overUi = IsPointerOverUI(kMousePointerId);
    const bool released = input.GetMouseButtonUp(Engine::MouseButton::Left);
    if (input.GetMouseButtonDown(Engine::MouseButton::Left) && !overUi && _item)
        BeginDrag(ScreenToCell(input.MousePressPosition(Engine::MouseButton::Left)));
    if (IsDragging()) {
        const bool outline = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
        if (_item) _drag.SetShape(DragShapeFor(*_item, outline));
        // Over the interface the drag keeps the last cell it had on the map.
        if (!overUi) DragTo(ScreenToCell(released ? input.MouseReleasePosition(Engine::MouseButton::Left) : mouse));
    }
    // A right click lets go of a drag, or else puts the item down; the selection opens the
    // cell's menu for it (a long press on a touch screen opens it here).
    if (input.GetMouseButtonDown(Engine::MouseButton::Right)) {
        if (IsDragging()) CancelDrag();
        else if (!overUi) SetActiveItem(nullptr);
    }
    // Let go over the interface too: the drag ends either way.
    if (released && IsDragging()) CommitDrag();
}

void PlacementTool::ResetTouch() {
    _touchTracking = false;
    _touchMoved = false;
    _touchLongPressTriggered = false;
    _touchFingerId = -1;
}

bool PlacementTool::HandleTouch() {
    if (!enableTouchControls) return false;
    const Engine::Input& input = GetHost().input;
    if (input.TouchCount() == 0) {
        ResetTouch();
        _lastPinchDistance = -1.0f;
        return false;
    }

    const auto& touches = input.Touches();
    const int activeTouches = static_cast<int>(
        std::count_if(touches.begin(), touches.end(), [](const Engine::Touch& t) { return IsActivePhase(t.phase); }));
    if (enablePinchZoom && activeTouches == 2) {
        HandlePinchZoom();
        CancelDrag();
        ResetTouch();
        return true;
    }

    const Engine::Touch& touch = touches.front();
    const double now = GetHost().time.unscaledTime;
    if (touch.phase == TouchPhase::Began) {
        _touchTracking = true;
        _touchFingerId = touch.fingerId;
        _touchStartPos = touch.position;
        _touchStartTime = now;
        _touchMoved = false;
        _touchLongPressTriggered = false;
        if (_item && !IsPointerOverUI(touch.fingerId)) BeginDrag(ScreenToCell(touch.position));
        return true;
    }
    if (!_touchTracking || touch.fingerId != _touchFingerId) return true;

    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        if (!_touchLongPressTriggered) {
            if (!_touchMoved && Engine::Distance(touch.position, _touchStartPos) >= touchMoveThresholdPixels) {
                _touchMoved = true;
            } else if (!_touchMoved && now - _touchStartTime >= touchLongPressSeconds) {
                // A long press asks for the context menu instead of placing.
                CancelDrag();
                HandleRightClickAt(touch.position, touch.fingerId);
                _touchLongPressTriggered = true;
                return true;
            }
        }
        if (IsDragging() && _item && !IsPointerOverUI(touch.fingerId)) {
            _drag.SetShape(DragShapeFor(*_item, false));
            DragTo(ScreenToCell(touch.position));
        }
        return true;
    }

    // Ended: the drag places what it covers (a tap: its one cell); cancelled: nothing.
    if (touch.phase == TouchPhase::Ended && IsDragging() && _item) {
        if (!IsPointerOverUI(touch.fingerId)) DragTo(ScreenToCell(touch.position));
        CommitDrag();
    }
    CancelDrag();
    _touchTracking = false;
    _lastPinchDistance = -1.0f;
    return true;
}

void PlacementTool::HandlePinchZoom() {
    std::vector<Engine::Vec2> points;
    for (const Engine::Touch& t : GetHost().input.Touches())
        if (IsActivePhase(t.phase)) points.push_back(t.position);
    if (points.size() < 2) return;
    const float distance = Engine::Distance(points[0], points[1]);
    if (_lastPinchDistance >= 0.0f && camera) {
        const float size = camera->orthographicSize - (distance - _lastPinchDistance) * pinchZoomSpeed;
        camera->orthographicSize = std::clamp(size, minOrthoZoom, maxOrthoZoom);
    }
    _lastPinchDistance = distance;
}

bool PlacementTool::IsPointerOverUI(int /*pointerId*/) const {
    // The back end reports one pointer-over-interface flag for the mouse and the touches alike.
    return GetHost().input.PointerOverInterface();
}

Engine::CellCoord PlacementTool::ScreenToCell(Engine::Vec2 screenPos) const {
    if (!gridLayout) return Engine::CellCoord::None();
    const Engine::Vec2 world = camera ? camera->ScreenToWorld(screenPos) : screenPos;
    return gridLayout->WorldToCell(world);
}

void PlacementTool::HandleRightClickAt(Engine::Vec2 screenPos, int pointerId) {
    CancelDrag();
    SetActiveItem(nullptr);
    if (IsPointerOverUI(pointerId)) return;
    const Engine::CellCoord cell = ScreenToCell(screenPos);
    if (IsInsideGrid(cell) && contextMenu) contextMenu->Show(cell, screenPos);
}

}  // namespace Tolvaran::UI
