#pragma once
#include <functional>
#include <vector>

#include "Engine/Input.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

// Keyboard control of a menu screen: Tab, Down and Right move the focus to the next button that
// can be pressed, Shift+Tab, Up and Left to the previous one, Enter presses the focused button and
// Escape goes back. The focus is drawn on the button, so a player without a mouse sees where it is.
class MenuKeyboard {
public:
    // The buttons in focus order. Hidden or disabled buttons are skipped, never focused.
    void SetButtons(std::vector<Engine::Button*> buttons);
    void SetBack(std::function<void()> back) { _back = std::move(back); }

    // Reads this frame's keys. Returns true when a key was used.
    bool Handle(const Engine::Input& input);

    Engine::Button* Focused() const;
    void Focus(Engine::Button* button);
    void ClearFocus();

private:
    void Move(int step);
    void MarkFocus();
    static bool CanFocus(const Engine::Button* button);

    std::vector<Engine::Button*> _buttons;
    std::function<void()> _back;
    int _focus = -1;
};

}  // namespace Tolvaran::UI
