#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class Camera2D;
}

namespace Tolvaran::UI {

class PixelPerfectCamera;

// Pans and zooms the top-down view: keys, mouse wheel, middle-button drag, two-finger pinch and
// pan, within world bounds. With a pixel-perfect component the zoom steps through ppuSteps.
class CameraController2D : public Engine::Component {
public:
    Engine::Camera2D* cam = nullptr;  // the view it moves, handed in by the screen
    float panSpeed = 12.0f;
    float dragPanSpeed = 1.0f;
    bool enableMiddleMouseDrag = true;
    float zoomSpeed = 2.5f;
    float minOrthoSize = 3.0f;
    float maxOrthoSize = 25.0f;
    bool enableTouchPinchZoom = true;
    float touchPinchZoomSpeed = 0.01f;
    float touchPinchStepThreshold = 8.0f;  // screen pixels
    bool enableTouchTwoFingerPan = true;
    float touchTwoFingerPanSpeed = 1.0f;
    float touchPinchDominance = 1.25f;
    PixelPerfectCamera* ppc = nullptr;  // taken from the camera's object when not set
    std::vector<int> ppuSteps{8, 16, 32, 64};
    int startStepIndex = 1;
    bool clampToBounds = true;
    Engine::Vec2 worldMin{-10.0f, -10.0f};
    Engine::Vec2 worldMax{10.0f, 10.0f};
    // Where Home brings the view back to (the ship); set by the game screen.
    Engine::Vec2 homePosition;
    bool hasHome = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetBounds(Engine::Vec2 min, Engine::Vec2 max);
    void SnapTo(Engine::Vec2 worldPos);
    void SetHome(Engine::Vec2 worldPos);
    void ClampCamera();
    // One zoom step out about the view's middle; false when already zoomed out as far as allowed.
    bool ZoomOutOneStep();
    // How far the view is zoomed in from the start step (1 without pixel-perfect steps).
    float ZoomScale() const;
    int PpuIndex() const { return _ppuIndex; }

private:
    void HandleTouch();
    void HandleWheel();
    void HandleKeyPan();
    void HandleMiddleDrag();
    void StepPpu(int step);
    void ZoomOrtho(float delta);
    // Zooms by `step` wheel notches keeping the world point under `screenPoint` in place.
    void ZoomAbout(Engine::Vec2 screenPoint, int step);
    bool HasPpuSteps() const { return ppc && !ppuSteps.empty(); }
    int ClampedStepIndex(int index) const;
    Engine::Vec2 WorldAt(Engine::Vec2 screen) const;
    void MoveBy(Engine::Vec2 delta);
    int ActiveTouchCount() const;

    int _ppuIndex = 0;
    Engine::Vec2 _dragStartWorld;
    bool _dragging = false;
    float _lastTouchPinchDistance = -1.0f;
    Engine::Vec2 _lastTouchMidpoint;
    bool _hasLastTouchMidpoint = false;  // the midpoint is "not a number" when false
    float _lastOrtho = 0.0f;
};

}  // namespace Tolvaran::UI
