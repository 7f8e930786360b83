#include "UI/UiCanvas.h"

#include "Engine/Scene.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

float CanvasScale(const Engine::Scene& scene) {
    // Drawn widths are whole pixels, so the widest such panel gives the closest figure.
    const Engine::Panel* widest = nullptr;
    for (const Engine::Panel* panel : scene.Panels())
        if (panel->visible && panel->size.x > 0.0f && panel->screenRect.w > 0.0f && (!widest || panel->size.x > widest->size.x))
            widest = panel;
    return widest ? widest->screenRect.w / widest->size.x : 1.0f;
}

Engine::Vec2 ScreenToCanvas(const Engine::Scene& scene, Engine::Vec2 screen) {
    float scale = CanvasScale(scene);
    return {screen.x / scale, screen.y / scale};
}

}  // namespace Tolvaran::UI
