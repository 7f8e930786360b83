#include "UI/UiCanvas.h"

#include "Engine/Scene.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

float CanvasScale(const Engine::Scene& scene) {
    for (const Engine::Panel* panel : scene.Panels())
        if (panel->visible && panel->size.x > 0.0f && panel->screenRect.w > 0.0f)
            return panel->screenRect.w / panel->size.x;
    return 1.0f;
}

Engine::Vec2 ScreenToCanvas(const Engine::Scene& scene, Engine::Vec2 screen) {
    float scale = CanvasScale(scene);
    return {screen.x / scale, screen.y / scale};
}

}  // namespace Tolvaran::UI
