// Keys, mouse and touch: choosing modes and rotations, painting blueprints along a stroke, and
// the right click (or long press) that opens the context menu.
#include <algorithm>
#include <vector>

#include "Build/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/CellLine.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"

namespace Tolvaran::Build {

namespace {

using Engine::Key;
using Engine::TouchPhase;

// Ended and cancelled touches do not count, so a finger being lifted this frame is left out of
// both the pinch test and the pinch distance.
bool IsActivePhase(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

}  // namespace

void BuildController::HandleKeys() {
    const Engine::Input& input = GetHost().input;
    if (input.GetKeyDown(Key::C)) SetActiveBuildItem(nullptr);
    if (input.GetKeyDown(Key::Escape) && mainMenu) mainMenu->OpenMenu();

    // Rotation applies only while an item is chosen; without one, Q and E leave _placementRot as
    // it was.
    if (!_activeBuildItem) return;
    if (input.GetKeyDown(Key::Q)) _placementRot = RotRight(_placementRot);
    if (input.GetKeyDown(Key::E)) _placementRot = RotLeft(_placementRot);
}

void BuildController::HandleMouse() {
    const Engine::Input& input = GetHost().input;
    const Engine::Vec2 mouse = input.MousePosition();
    // Polled while the button is held, not just on the press, so a drag paints;
    // PlaceAtScreenPosition drops the repeats on an unchanged cell.
    if (input.GetMouseButton(Engine::MouseButton::Left)) PlaceAtScreenPosition(mouse, kMousePointerId);
    if (input.GetMouseButtonDown(Engine::MouseButton::Right)) HandleRightClickAt(mouse, kMousePointerId);
    // Without this reset the next press would draw a line from the old stroke's end, and a second
    // click on the same cell would be ignored.
    if (input.GetMouseButtonUp(Engine::MouseButton::Left)) _pointer.lastCell = Engine::CellCoord::None();
}

// True when the touch screen took this frame's pointer work.
bool BuildController::HandleTouchInput() {
    if (!enableTouchControls) return false;
    const Engine::Input& input = GetHost().input;
    if (input.TouchCount() == 0) {
        _pointer.ResetTouch();
        // A negative distance means there is no baseline, so the next pinch starts by measuring
        // instead of zooming from an old spread.
        _pointer.lastPinchDistance = -1.0f;
        return false;
    }

    const auto& touches = input.Touches();
    const int activeTouches = static_cast<int>(
        std::count_if(touches.begin(), touches.end(), [](const Engine::Touch& t) { return IsActivePhase(t.phase); }));
    // Exactly two active fingers make a pinch. It is tested before the single-finger path, so
    // neither finger paints on a pinch frame.
    if (enablePinchZoom && activeTouches == 2) {
        HandlePinchZoom();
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
        if (_activeBuildItem) PlaceAtScreenPosition(touch.position, touch.fingerId);
        return true;
    }
    // Only the finger that began the gesture drives it; other touches are still reported as
    // handled.
    if (!_pointer.touchTracking || touch.fingerId != _pointer.touchFingerId) return true;

    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        bool longPressNow = false;
        if (!_pointer.touchLongPressTriggered) {
            // Distance is measured from the start, so slow drift adds up. Once the threshold is
            // reached, touchMoved rules out a long press for the rest of this touch.
            if (!_pointer.touchMoved && Engine::Distance(touch.position, _pointer.touchStartPos) >= touchMoveThresholdPixels) {
                _pointer.touchMoved = true;
            } else if (!_pointer.touchMoved && now - _pointer.touchStartTime >= touchLongPressSeconds) {
                HandleRightClickAt(touch.position, touch.fingerId);
                // Set so that the menu opens once per touch and lifting the finger afterwards does
                // not count as a tap.
                _pointer.touchLongPressTriggered = true;
                longPressNow = true;
            }
        }
        if (!longPressNow && _activeBuildItem) PlaceAtScreenPosition(touch.position, touch.fingerId);
        return true;
    }

    // Ended or cancelled: a touch that neither moved nor long-pressed is a tap.
    if (!_pointer.touchMoved && !_pointer.touchLongPressTriggered) PlaceAtScreenPosition(touch.position, touch.fingerId);
    _pointer.touchTracking = false;
    // Cleared only after the tap above, which needs lastCell to skip a cell already painted when
    // the touch began.
    _pointer.lastCell = Engine::CellCoord::None();
    _pointer.lastPinchDistance = -1.0f;
    return true;
}

void BuildController::HandlePinchZoom() {
    std::vector<Engine::Vec2> points;
    for (const Engine::Touch& t : GetHost().input.Touches())
        if (IsActivePhase(t.phase)) points.push_back(t.position);
    if (points.size() < 2) return;
    const float distance = Engine::Distance(points[0], points[1]);
    // The first pinch frame only records its distance. Later frames zoom by the change: with a
    // speed of 0.01, spreading from 200 to 240 pixels lowers the size by 0.4, which zooms in,
    // within the two limits.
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
    // Without a camera the screen position is taken as a world position.
    const Engine::Vec2 world = camera ? camera->ScreenToWorld(screenPos) : screenPos;
    return gridLayout->WorldToCell(world);
}

void BuildController::PlaceAtScreenPosition(Engine::Vec2 screenPos, int pointerId) {
    if (IsPointerOverUI(pointerId)) return;
    const Engine::CellCoord cell = ScreenToCell(screenPos);
    if (cell == _pointer.lastCell) return;  // one placement per cell per stroke
    // The pointer may have crossed several cells since the last frame: every one of them is
    // placed, so a quick drag leaves no gaps.
    const Engine::CellCoord from = _pointer.lastCell;
    _pointer.lastCell = cell;
    // While this is set, EndStroke leaves pending revalidation waiting, and EndPointerStroke runs
    // it once for the whole drag.
    _pointer.strokeOpen = true;
    // A line needs two real ends, so a stroke's first cell is handled alone.
    if (from.IsNone() || cell.IsNone()) {
        PlaceActiveItemAt(cell);
        return;
    }
    const std::vector<Engine::CellCoord> crossed = Engine::CellsOnLine(from, cell);
    // Starts at 1 because the first cell is where the last call ended: from (2,3) to (5,3) handles
    // (3,3), (4,3) and (5,3).
    for (std::size_t i = 1; i < crossed.size(); ++i) PlaceActiveItemAt(crossed[i]);
}

void BuildController::PlaceActiveItemAt(Engine::CellCoord cell) {
    if (!IsInsideGrid(cell) || !_activeBuildItem) return;
    BuildStroke stroke(*this);  // the mark and the announcement below revalidate once
    TryDesignateAtMouseWithActiveItem(cell);
    NotifyGridChanged(cell);  // whether or not a blueprint was placed
}

void BuildController::HandleRightClickAt(Engine::Vec2 screenPos, int pointerId) {
    // Comes before the interface test, so a right click or long press drops the chosen item even
    // over a panel or outside the grid, where no menu opens.
    SetActiveBuildItem(nullptr);
    if (IsPointerOverUI(pointerId)) return;
    const Engine::CellCoord cell = ScreenToCell(screenPos);
    if (IsInsideGrid(cell) && contextMenu) contextMenu->Show(cell, screenPos);
}

}  // namespace Tolvaran::Build
