/*
 * Turns presses and releases into held state plus edges that last until EndFrame, which keeps what
 * is held and so must run after the frame's readers.
 */
#include "Engine/Input.h"

#include <algorithm>

namespace Tolvaran::Engine {

void Input::PressKey(Key k) {
    // A repeated press of a held key inserts nothing, so it makes no second edge.
    if (_held.insert(k).second) _pressed.insert(k);
}

void Input::ReleaseKey(Key k) {
    if (_held.erase(k) > 0) _released.insert(k);
}

void Input::PressMouse(MouseButton b) {
    // A repeat while held must not move the drag's start.
    if (!_mouseHeld[Index(b)]) {
        _mouseDown[Index(b)] = true;
        _pressPosition[Index(b)] = _mousePosition;
    }
    _mouseHeld[Index(b)] = true;
}

void Input::ReleaseMouse(MouseButton b) {
    if (_mouseHeld[Index(b)]) {
        _mouseUp[Index(b)] = true;
        _releasePosition[Index(b)] = _mousePosition;
    }
    _mouseHeld[Index(b)] = false;
}

void Input::EndFrame() {
    _pressed.clear();
    _released.clear();
    for (int i = 0; i < 3; ++i) _mouseDown[i] = _mouseUp[i] = false;
    _wheel = 0.0f;
    // Finished touches stay readable until here.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : _touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

}  // namespace Tolvaran::Engine
