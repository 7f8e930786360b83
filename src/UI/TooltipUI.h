#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Engine {
class Camera2D;
}

namespace Tolvaran::UI {

// A box with one line of text that follows the pointer while the pointer rests on a control
// that has a tooltip trigger. It waits for the pointer to move once in the scene: a pointer left
// resting where the previous screen was clicked shows no tooltip over the new one.
class TooltipUI : public Engine::Component {
public:
    Engine::Vec2 offset{12.0f, -12.0f};  // from the pointer, in canvas units (y up)
    // Its viewport gives the screen size when no window is open (headless runs and tests).
    const Engine::Camera2D* camera = nullptr;

    Engine::Panel root;  // the box
    Engine::Label* label = nullptr;

    TooltipUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Show(const std::string& text);
    void Hide();
    bool IsShown() const { return root.visible; }

private:
    Engine::Vec2 PointerPosition() const;
    void FollowPointer();
    bool PointerHasMoved();

    Engine::Vec2 _pointerAtOpen;
    bool _pointerMoved = false;
    bool _wanted = false;  // a control asked for the box and has not let it go
};

}  // namespace Tolvaran::UI
