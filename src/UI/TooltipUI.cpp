/*
 * Drives one text box that callers turn on with Show and off with Hide, and that is placed anew by
 * the pointer on each update while visible. Until the pointer has moved once in the scene, Show
 * only records the wish; Update opens the box later if the wish still stands. Placement is worked
 * out in screen pixels and turned into unscaled panel units at the end.
 */
#include "UI/TooltipUI.h"

#include <algorithm>

#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TooltipPlacement.h"
#include "UI/UiCanvas.h"

namespace Tolvaran::UI {

using namespace Engine;

TooltipUI::TooltipUI() {
    root.anchor = Anchor::TopLeft;
    root.drawOrder = 100;
    root.backgroundAlpha = 0.95f;
    root.visible = false;
    label = &root.Add<Label>("text");
    label->wrap = true;  // long texts wrap at this width instead of running off the screen
    label->width = 380.0f;
}

void TooltipUI::Awake() {
    GetScene().AddPanel(&root);
    _pointerAtOpen = PointerPosition();
}

void TooltipUI::OnDestroy() { GetScene().RemovePanel(&root); }

void TooltipUI::Show(const std::string& text) {
    label->text = text;
    _wanted = true;
    root.visible = PointerHasMoved();
    if (root.visible) FollowPointer();
}

void TooltipUI::Hide() {
    _wanted = false;
    root.visible = false;
}

void TooltipUI::Update() {
    if (_wanted && !root.visible && PointerHasMoved()) root.visible = true;
    if (root.visible) FollowPointer();
}

bool TooltipUI::PointerHasMoved() {
    // Once true this stays true, so a pointer that returns to its first position still gets
    // tooltips. Any touch counts as movement, wherever it lands.
    if (!_pointerMoved) _pointerMoved = !GetHost().input.Touches().empty() || PointerPosition() != _pointerAtOpen;
    return _pointerMoved;
}

Vec2 TooltipUI::PointerPosition() const {
    const Input& input = GetHost().input;
    for (const Touch& t : input.Touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t.position;
    return input.MousePosition();
}

void TooltipUI::FollowPointer() {
    const Scene& scene = GetScene();
    const Host& host = GetHost();
    Vec2 screen = host.display.Present() ? host.display.pixelSize : camera ? camera->viewportSize : Vec2{};
    float scale = host.display.Present() ? host.display.uiScale : CanvasScale(scene);
    Vec2 pointer = PointerPosition();
    // The box keeps clear of the whole panel under the pointer, not only of the pointer, so it
    // covers neither the control pointed at nor the ones beside it.
    Rect avoid{pointer.x - 1.0f, pointer.y - 1.0f, 2.0f, 2.0f};
    // Where panels overlap, the last match in the scene's order wins.
    for (const Panel* panel : scene.Panels())
        if (panel != &root && panel->visible && panel->screenRect.w > 0.0f && panel->screenRect.Contains(pointer))
            avoid = panel->screenRect;
    // Before the box has a drawn size, 240 by 32 units is assumed.
    Vec2 box = root.screenRect.w > 0.0f ? Vec2{root.screenRect.w, root.screenRect.h} : Vec2{240.0f * scale, 32.0f * scale};
    Vec2 place = screen.x > 0.0f ? PlaceTooltip(avoid, pointer, box, screen, 6.0f * scale)
                                 : pointer + Vec2{offset.x * scale, -offset.y * scale};
    // Panel offsets are unscaled: at scale 1.5, a place at x 300 becomes offset 200.
    root.offset = {place.x / scale, place.y / scale};
}

}  // namespace Tolvaran::UI
