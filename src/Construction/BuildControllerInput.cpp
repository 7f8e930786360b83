// Keys, mouse and touch: choosing modes and rotations, the drags that place blueprints, and
// the right click (or long press) that opens the context menu.
#include <algorithm>
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"

namespace Tolvaran::Construction {

namespace {

using Engine::Key;
using Engine::TouchPhase;

bool IsActivePhase(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

}  // namespace

void BuildController::HandleKeys() {
    const Engine::Input& input = GetHost().input;
    if (input.GetKeyDown(Key::Escape)) {
        // Escape first lets go of a drag in progress; then the menu closes what is open, or opens.
        if (IsDragging()) CancelDrag();
        else if (mainMenu && !(zoneDrag && zoneDrag->IsOpen())) mainMenu->OnEscape();
    }
    if (input.GetKeyDown(Key::C)) {
        CancelDrag();
        SetActiveBuildItem(nullptr);
    }

    if (!_activeBuildItem) return;
    if (input.GetKeyDown(Key::Q)) _placementRot = RotRight(_placementRot);
    if (input.GetKeyDown(Key::E)) _placementRot = RotLeft(_placementRot);
}

// The frame's press and release are both handled, in that order, so a click shorter than a
// frame (a synthetic click, a quick tap on a trackpad) places its item like a longer one.
void BuildController::HandleMouse() {
    const Engine::Input& input = GetHost().input;
    const Engine::Vec2 mouse = input.MousePosition();
    const bool overUi = IsPointerOverUI(kMousePointerId);
    const bool released = input.GetMouseButtonUp(Engine::MouseButton::Left);
    if (input.GetMouseButtonDown(Engine::MouseButton::Left) && !overUi && _activeBuildItem)
        BeginDrag(ScreenToCell(input.MousePressPosition(Engine::MouseButton::Left)));
    if (IsDragging()) {
        const bool outline = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
        if (_activeBuildItem) _pointer.drag.SetShape(DragShapeFor(*_activeBuildItem, outline));
        // Over the interface the drag keeps the last cell it had on the map.
        if (!overUi) DragTo(ScreenToCell(released ? input.MouseReleasePosition(Engine::MouseButton::Left) : mouse));
    }
    if (input.GetMouseButtonDown(Engine::MouseButton::Right)) {
        if (IsDragging()) CancelDrag();
        else if (!overUi) HandleRightClickAt(mouse, kMousePointerId);
    }
    // Let go over the interface too: the drag ends either way.
    if (released && IsDragging()) CommitDrag();
}

// True when the touch screen took this frame's pointer work.
bool BuildController::HandleTouchInput() {
    if (!enableTouchControls) return false;
    const Engine::Input& input = GetHost().input;
    if (input.TouchCount() == 0) {
        _pointer.ResetTouch();
        _pointer.lastPinchDistance = -1.0f;
        return false;
    }

    const auto& touches = input.Touches();
    const int activeTouches = static_cast<int>(
        std::count_if(touches.begin(), touches.end(), [](const Engine::Touch& t) { return IsActivePhase(t.phase); }));
    if (enablePinchZoom && activeTouches == 2) {
        HandlePinchZoom();
        CancelDrag();
        _pointer.ResetTouch();
        return true;
    }

    const Engine::Touch& touch = touches.front();
    const double now = GetHost().time.unscaledTime;
    if (touch.phase == TouchPhase::Began) {
        _pointer.touchTracking = true;
        _pointer.touchFingerId = touch.fingerId;
        _pointer.touchStartPos = touch.position;
        _pointer.touchStartTime = now;
        _pointer.touchMoved = false;
        _pointer.touchLongPressTriggered = false;
        if (_activeBuildItem && !IsPointerOverUI(touch.fingerId)) BeginDrag(ScreenToCell(touch.position));
        return true;
    }
    if (!_pointer.touchTracking || touch.fingerId != _pointer.touchFingerId) return true;

    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        if (!_pointer.touchLongPressTriggered) {
            if (!_pointer.touchMoved && Engine::Distance(touch.position, _pointer.touchStartPos) >= touchMoveThresholdPixels) {
                _pointer.touchMoved = true;
            } else if (!_pointer.touchMoved && now - _pointer.touchStartTime >= touchLongPressSeconds) {
                // A long press asks for the context menu instead of placing.
                CancelDrag();
                HandleRightClickAt(touch.position, touch.fingerId);
                _pointer.touchLongPressTriggered = true;
                return true;
            }
        }
        if (IsDragging() && !IsPointerOverUI(touch.fingerId)) {
            _pointer.drag.SetShape(DragShapeFor(*_activeBuildItem, false));
            DragTo(ScreenToCell(touch.position));
        }
        return true;
    }

    // Ended: the drag places what it covers (a tap: its one cell); cancelled: nothing.
    if (touch.phase == TouchPhase::Ended && IsDragging() && _activeBuildItem) {
        if (!IsPointerOverUI(touch.fingerId)) DragTo(ScreenToCell(touch.position));
        CommitDrag();
    }
    CancelDrag();
    _pointer.touchTracking = false;
    _pointer.lastPinchDistance = -1.0f;
    return true;
}

void BuildController::HandlePinchZoom() {
    std::vector<Engine::Vec2> points;
    for (const Engine::Touch& t : GetHost().input.Touches())
        if (IsActivePhase(t.phase)) points.push_back(t.position);
    if (points.size() < 2) return;
    const float distance = Engine::Distance(points[0], points[1]);
    if (_pointer.lastPinchDistance >= 0.0f && camera) {
        const float size = camera->orthographicSize - (distance - _pointer.lastPinchDistance) * pinchZoomSpeed;
        camera->orthographicSize = std::clamp(size, minOrthoZoom, maxOrthoZoom);
    }
    _pointer.lastPinchDistance = distance;
}

bool BuildController::IsPointerOverUI(int /*pointerId*/) const {
    // The back end reports one pointer-over-interface flag for the mouse and the touches alike.
    return GetHost().input.PointerOverInterface();
}

Engine::CellCoord BuildController::ScreenToCell(Engine::Vec2 screenPos) const {
    if (!gridLayout) return Engine::CellCoord::None();
    const Engine::Vec2 world = camera ? camera->ScreenToWorld(screenPos) : screenPos;
    return gridLayout->WorldToCell(world);
}

void BuildController::PlaceActiveItemAt(Engine::CellCoord cell) {
    if (!IsInsideGrid(cell) || !_activeBuildItem) return;
    BuildStroke stroke(*this);  // the mark and the announcement below revalidate once
    TryDesignateAtMouseWithActiveItem(cell);
    NotifyGridChanged(cell);  // whether or not a blueprint was placed
}

void BuildController::HandleRightClickAt(Engine::Vec2 screenPos, int pointerId) {
    CancelDrag();
    SetActiveBuildItem(nullptr);
    if (IsPointerOverUI(pointerId)) return;
    const Engine::CellCoord cell = ScreenToCell(screenPos);
    if (IsInsideGrid(cell) && contextMenu) contextMenu->Show(cell, screenPos);
}

}  // namespace Tolvaran::Construction
