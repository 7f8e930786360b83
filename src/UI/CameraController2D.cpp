/*
 * Pans and zooms a 2D camera from touch, mouse wheel, keys and middle-button drag, and keeps the
 * view inside the world's bounds. Zoom works in one of two ways, chosen by HasPpuSteps: fixed
 * steps of pixels per unit through the pixel-perfect camera, or a continuous change of
 * orthographicSize. Update lets each input move the camera in turn and clamps once at the end.
 * Touch and drag remember their last positions between frames.
 */
#include "UI/CameraController2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/PixelPerfectCamera.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

bool IsActivePhase(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

}  // namespace

void CameraController2D::Awake() {
    // A pixel-perfect camera assigned beforehand is kept; otherwise it is looked up on the
    // camera's own object.
    if (!ppc && cam) ppc = cam->Object().GetComponent<PixelPerfectCamera>();
    if (!cam) GetHost().log.Error("CameraController2D: no camera found.");
}

// Brings the camera's size into the allowed range and applies the starting step, so that _ppuIndex
// and the picture agree before the first zoom.
void CameraController2D::Start() {
    if (!cam) return;
    cam->orthographicSize = std::clamp(cam->orthographicSize, minOrthoSize, maxOrthoSize);
    if (HasPpuSteps()) {
        _ppuIndex = ClampedStepIndex(startStepIndex);
        ppc->SetPixelsPerUnit(ppuSteps[static_cast<std::size_t>(_ppuIndex)]);
    }
    _lastOrtho = cam->orthographicSize;
}

void CameraController2D::Update() {
    if (!cam) return;
    HandleTouch();
    HandleWheel();
    HandleKeyPan();
    HandleMiddleDrag();
    if (hasHome && GetHost().input.GetKeyDown(Key::Home)) cam->SetPosition(homePosition);
    // Last of the moves, so that panning, zooming and the jump home are all held to the bounds.
    if (clampToBounds) ClampCamera();
    _lastOrtho = cam->orthographicSize;
}

int CameraController2D::ClampedStepIndex(int index) const {
    // With no steps the upper bound would be -1; the inner max makes it 0, since std::clamp needs
    // its bounds in order.
    return std::clamp(index, 0, std::max(0, static_cast<int>(ppuSteps.size()) - 1));
}

Vec2 CameraController2D::WorldAt(Vec2 screen) const { return cam->ScreenToWorld(screen); }

void CameraController2D::MoveBy(Vec2 delta) { cam->SetPosition(cam->Position() + delta); }

int CameraController2D::ActiveTouchCount() const {
    int count = 0;
    for (const Touch& t : GetHost().input.Touches()) count += IsActivePhase(t.phase) ? 1 : 0;
    return count;
}

void CameraController2D::StepPpu(int step) {
    _ppuIndex = ClampedStepIndex(_ppuIndex + step);
    ppc->SetPixelsPerUnit(ppuSteps[static_cast<std::size_t>(_ppuIndex)]);
}

// Returns false once the view is as far out as it goes, so a caller can repeat it until it fails.
bool CameraController2D::ZoomOutOneStep() {
    if (!cam) return false;
    if (HasPpuSteps()) {
        if (_ppuIndex <= 0) return false;
        StepPpu(-1);
    } else {
        if (cam->orthographicSize >= maxOrthoSize) return false;
        ZoomOrtho(-zoomSpeed);
    }
    if (clampToBounds) ClampCamera();
    return true;
}

// A positive delta zooms in by shrinking the visible area: size 10 with delta 1.5 becomes 8.5.
void CameraController2D::ZoomOrtho(float delta) {
    cam->orthographicSize = std::clamp(cam->orthographicSize - delta, minOrthoSize, maxOrthoSize);
}

void CameraController2D::HandleTouch() {
    if (!enableTouchPinchZoom) return;
    std::vector<Vec2> active;
    for (const Touch& t : GetHost().input.Touches())
        if (IsActivePhase(t.phase)) active.push_back(t.position);
    if (active.size() < 2) {
        // A negative distance means "none yet". Clearing both memories lets the next gesture start
        // fresh instead of jumping from where the last one ended.
        _lastTouchPinchDistance = -1.0f;
        _hasLastTouchMidpoint = false;
        return;
    }
    Vec2 p0 = active[0], p1 = active[1];
    Vec2 mid = (p0 + p1) * 0.5f;
    float moved = _hasLastTouchMidpoint ? Distance(mid, _lastTouchMidpoint) : 0.0f;
    float d = Distance(p0, p1);
    float delta = _lastTouchPinchDistance >= 0.0f ? d - _lastTouchPinchDistance : 0.0f;
    // Tells a pinch from a two-finger pan. With a dominance of 2 and a threshold of 5, a midpoint
    // move of 3 needs a spread change above 6: 8 is a pinch, 5.5 is a pan.
    bool isPinch = (moved <= 0.001f || std::fabs(delta) > moved * touchPinchDominance) &&
                   std::fabs(delta) >= touchPinchStepThreshold;

    if (enableTouchTwoFingerPan) {
        // Old point minus new point, so the map follows the fingers.
        if (_hasLastTouchMidpoint && !isPinch) MoveBy((WorldAt(_lastTouchMidpoint) - WorldAt(mid)) * touchTwoFingerPanSpeed);
        _lastTouchMidpoint = mid;
        _hasLastTouchMidpoint = true;
    } else {
        _hasLastTouchMidpoint = false;
    }

    // Read before the distance is overwritten: the first frame of a gesture only records it and
    // does not zoom.
    bool hadDistance = _lastTouchPinchDistance >= 0.0f;
    _lastTouchPinchDistance = d;
    if (!hadDistance || !isPinch) return;
    // Fingers apart zoom in.
    if (HasPpuSteps()) StepPpu(delta > 0.0f ? 1 : -1);
    else ZoomOrtho(delta * touchPinchZoomSpeed);
}

void CameraController2D::HandleWheel() {
    // With two or more fingers down the wheel is ignored, so a pinch cannot zoom a second time
    // through it.
    if (ActiveTouchCount() > 1) return;
    float wheel = GetHost().input.MouseWheel();
    if (std::fabs(wheel) < 0.01f) return;
    // Only the sign of the wheel counts: one step per frame, however far it turned.
    ZoomAbout(GetHost().input.MousePosition(), wheel > 0.0f ? 1 : -1);
}

void CameraController2D::ZoomAbout(Vec2 screenPoint, int step) {
    // The point under the pointer is where the player looks: it stays put, as on any map.
    Vec2 before = WorldAt(screenPoint);
    if (HasPpuSteps()) {
        StepPpu(step);
    } else {
        ZoomOrtho(zoomSpeed * static_cast<float>(step));
    }
    // If the pointer was over x = 10 and the zoom puts it over x = 8, the camera moves by 2 and
    // the pointer is over 10 again.
    MoveBy(before - WorldAt(screenPoint));
}

// How far the view is zoomed in compared with the starting step. Going from 32 to 64 pixels per
// unit gives 2, and HandleKeyPan then halves its world step, so the map crosses the screen at the
// same pace.
float CameraController2D::ZoomScale() const {
    if (!HasPpuSteps()) return 1.0f;
    float start = static_cast<float>(ppuSteps[static_cast<std::size_t>(ClampedStepIndex(startStepIndex))]);
    float now = static_cast<float>(ppuSteps[static_cast<std::size_t>(ClampedStepIndex(_ppuIndex))]);
    return start > 0.0f ? now / start : 1.0f;
}

void CameraController2D::HandleKeyPan() {
    const Input& input = GetHost().input;
    // Opposite keys cancel out, and a letter held with its matching arrow counts once.
    int x = (input.GetKey(Key::D) || input.GetKey(Key::Right) ? 1 : 0) - (input.GetKey(Key::A) || input.GetKey(Key::Left) ? 1 : 0);
    int y = (input.GetKey(Key::W) || input.GetKey(Key::Up) ? 1 : 0) - (input.GetKey(Key::S) || input.GetKey(Key::Down) ? 1 : 0);
    if (x == 0 && y == 0) return;
    // Real time: the view moves alike at every game speed and while the game is paused.
    float step = panSpeed * GetHost().time.unscaledDeltaTime / ZoomScale();
    MoveBy(Vec2{static_cast<float>(x), static_cast<float>(y)} * step);
}

void CameraController2D::HandleMiddleDrag() {
    if (!enableMiddleMouseDrag) return;
    const Input& input = GetHost().input;
    if (input.GetMouseButtonDown(MouseButton::Middle)) {
        _dragging = true;
        // Fixed for the whole drag; each frame moves the camera by the gap between this point and
        // the one now under the pointer.
        _dragStartWorld = WorldAt(input.MousePosition());
    }
    if (input.GetMouseButtonUp(MouseButton::Middle)) _dragging = false;
    // The grabbed world point stays under the pointer.
    if (_dragging) MoveBy((_dragStartWorld - WorldAt(input.MousePosition())) * dragPanSpeed);
}

// Uses half the view's height and width as margins. In a world from 0 to 100, size 10 and aspect
// 1.5 give a half width of 15, so x stays between 15 and 85.
void CameraController2D::ClampCamera() {
    float h = cam->orthographicSize;
    float aspect = cam->viewportSize.y > 0.0f ? cam->viewportSize.x / cam->viewportSize.y : 1.0f;
    float w = h * aspect;
    Vec2 p = cam->Position();
    if (p.x < worldMin.x + w) p.x = worldMin.x + w;
    else if (p.x > worldMax.x - w) p.x = worldMax.x - w;
    if (p.y < worldMin.y + h) p.y = worldMin.y + h;
    else if (p.y > worldMax.y - h) p.y = worldMax.y - h;
    cam->SetPosition(p);
}

// Does not move the camera itself; the new bounds take effect at the next clamp.
void CameraController2D::SetBounds(Vec2 min, Vec2 max) {
    worldMin = min;
    worldMax = max;
}

void CameraController2D::SetHome(Vec2 worldPos) {
    homePosition = worldPos;
    hasHome = true;
}

void CameraController2D::SnapTo(Vec2 worldPos) {
    if (!cam) return;
    cam->SetPosition(worldPos);
    // Clamped at once, so code that reads the position before the next Update already gets the
    // bounded one.
    if (clampToBounds) ClampCamera();
}

}  // namespace Tolvaran::UI
