/*
 * Keeps one focused position in a list of buttons and moves it by key presses. Handle turns at
 * most one key action per call into a back call, a Move or a click. Each change of focus ends in
 * MarkFocus, which copies the position into the buttons' own focused flags.
 */
#include "UI/NewRun/MenuKeyboard.h"

namespace Tolvaran::UI {

using Engine::Key;

void MenuKeyboard::SetButtons(std::vector<Engine::Button*> buttons) {
    // Read before the list is replaced, so focus follows the same button to its new position, or
    // is dropped if the button is gone.
    Engine::Button* keep = Focused();
    _buttons = std::move(buttons);
    _focus = -1;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i)
        if (_buttons[i] == keep) _focus = i;
    MarkFocus();
}

bool MenuKeyboard::CanFocus(const Engine::Button* button) {
    return button && button->visible && button->interactable;
}

Engine::Button* MenuKeyboard::Focused() const {
    if (_focus < 0 || _focus >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[_focus];
}

void MenuKeyboard::Focus(Engine::Button* button) {
    _focus = -1;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i)
        if (_buttons[i] == button) _focus = i;
    MarkFocus();
}

void MenuKeyboard::ClearFocus() {
    _focus = -1;
    MarkFocus();
}

bool MenuKeyboard::Handle(const Engine::Input& input) {
    bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    if (input.GetKeyDown(Key::Escape)) {
        if (_back) _back();
        return true;
    }
    if (input.GetKeyDown(Key::Tab)) {
        Move(shift ? -1 : 1);
        return true;
    }
    if (input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::Right)) {
        Move(1);
        return true;
    }
    if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::Left)) {
        Move(-1);
        return true;
    }
    if (input.GetKeyDown(Key::Enter)) {
        // A button may have been hidden or disabled since it gained focus, so it is checked again.
        // Enter then counts as unused.
        if (Engine::Button* button = Focused(); CanFocus(button)) {
            button->Click();
            return true;
        }
    }
    return false;
}

// Steps through the list, wrapping at the ends, and lands on the first button that can be pressed.
void MenuKeyboard::Move(int step) {
    const int count = static_cast<int>(_buttons.size());
    if (count == 0) return;
    // Without a focus, the start lies just outside the list, so the first step lands on index 0
    // going forward or on the last button going back.
    int index = _focus < 0 ? (step > 0 ? -1 : count) : _focus;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count avoids a negative remainder: with three buttons, stepping back from 0 gives
        // (0 - 1 + 3) % 3 = 2. After count tries without a usable button, the focus stays where it
        // was.
        index = (index + step + count) % count;
        if (CanFocus(_buttons[index])) {
            _focus = index;
            MarkFocus();
            return;
        }
    }
}

void MenuKeyboard::MarkFocus() {
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i)
        if (_buttons[i]) _buttons[i]->focused = (i == _focus);
}

}  // namespace Tolvaran::UI
