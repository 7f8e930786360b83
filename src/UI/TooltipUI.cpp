#include "UI/TooltipUI.h"

#include <algorithm>

#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/UiCanvas.h"

namespace Tolvaran::UI {

using namespace Engine;

TooltipUI::TooltipUI() {
    root.anchor = Anchor::TopLeft;
    root.drawOrder = 100;
    root.backgroundAlpha = 0.95f;
    root.visible = false;
    label = &root.Add<Label>("text");
}

void TooltipUI::Awake() { GetScene().AddPanel(&root); }

void TooltipUI::OnDestroy() { GetScene().RemovePanel(&root); }

void TooltipUI::Show(const std::string& text) {
    label->text = text;
    root.visible = true;
    FollowPointer();
}

void TooltipUI::Hide() { root.visible = false; }

void TooltipUI::Update() {
    if (root.visible) FollowPointer();
}

Vec2 TooltipUI::PointerPosition() const {
    const Input& input = GetHost().input;
    for (const Touch& t : input.Touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t.position;
    return input.MousePosition();
}

void TooltipUI::FollowPointer() {
    const Scene& scene = GetScene();
    // Canvas units grow downwards here, so the offset's upward y is turned round.
    Vec2 place = ScreenToCanvas(scene, PointerPosition()) + Vec2{offset.x, -offset.y};
    // Near the right or bottom edge the box would leave the window: keep it inside.
    const Camera2D* camera = scene.FindComponent<Camera2D>();
    if (camera && root.screenRect.w > 0.0f) {
        float scale = CanvasScale(scene);
        Vec2 screen = ScreenToCanvas(scene, camera->viewportSize);
        // A little room to spare: the scale is only known to a pixel.
        constexpr float kSpare = 4.0f;
        place.x = std::max(0.0f, std::min(place.x, screen.x - root.screenRect.w / scale - kSpare));
        place.y = std::max(0.0f, std::min(place.y, screen.y - root.screenRect.h / scale - kSpare));
    }
    root.offset = place;
}

}  // namespace Tolvaran::UI
