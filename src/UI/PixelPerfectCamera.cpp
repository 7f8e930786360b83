/*
 * Recomputes the camera's view height from the window size on each update, using a whole-number
 * upscale.
 */
#include "UI/PixelPerfectCamera.h"

#include <algorithm>

#include "Engine/Camera2D.h"
#include "Engine/SceneObject.h"

namespace Tolvaran::UI {

void PixelPerfectCamera::Awake() {
    _camera = Object().GetComponent<Engine::Camera2D>();
    Apply();
}

// The window can change size at any time; the view follows it.
void PixelPerfectCamera::Update() { Apply(); }

void PixelPerfectCamera::SetPixelsPerUnit(int ppu) {
    pixelsPerUnit = ppu;
    Apply();
}

int PixelPerfectCamera::UpscaleFactor() const {
    if (!_camera || refResolutionX <= 0 || refResolutionY <= 0) return 1;
    // Integer division drops the remainder: 1600x900 over 640x360 gives 2 and 2, so the factor is
    // 2.
    int fx = static_cast<int>(_camera->viewportSize.x) / refResolutionX;
    int fy = static_cast<int>(_camera->viewportSize.y) / refResolutionY;
    return std::max(1, std::min(fx, fy));
}

void PixelPerfectCamera::Apply() {
    if (!_camera || pixelsPerUnit <= 0) return;
    _camera->pixelsPerUnit = pixelsPerUnit;
    float screenPixelsPerUnit = static_cast<float>(pixelsPerUnit * UpscaleFactor());
    // Half the window height in world units: 1080 pixels at 16 times 3 give 11.25.
    _camera->orthographicSize = _camera->viewportSize.y / (2.0f * screenPixelsPerUnit);
}

}  // namespace Tolvaran::UI
