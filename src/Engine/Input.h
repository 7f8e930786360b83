#pragma once
#include <set>
#include <vector>

#include "Engine/Math.h"

namespace Tolvaran::Engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Escape, Enter, Tab, Backspace, Delete,
    Plus, Minus, Equals, KeypadPlus, KeypadMinus,
    Left, Right, Up, Down, Home,
    LeftShift, RightShift, LeftControl, RightControl,
    BackQuote,
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

// What the player did this frame. The back end (or a test script) feeds it;
// the host clears the per-frame edges after every frame.
class Input {
public:
    // --- reading ---
    bool GetKey(Key k) const { return _held.count(k) > 0; }
    bool GetKeyDown(Key k) const { return _pressed.count(k) > 0; }
    bool GetKeyUp(Key k) const { return _released.count(k) > 0; }
    bool GetMouseButton(MouseButton b) const { return _mouseHeld[Index(b)]; }
    bool GetMouseButtonDown(MouseButton b) const { return _mouseDown[Index(b)]; }
    bool GetMouseButtonUp(MouseButton b) const { return _mouseUp[Index(b)]; }
    Vec2 MousePosition() const { return _mousePosition; }
    // Where the pointer was when the button last went down and last came up: a drag starts
    // and ends there, even when the pointer moved on within the same frame.
    Vec2 MousePressPosition(MouseButton b) const { return _pressPosition[Index(b)]; }
    Vec2 MouseReleasePosition(MouseButton b) const { return _releasePosition[Index(b)]; }
    float MouseWheel() const { return _wheel; }
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // True while the pointer is over an interface widget (set by the back end each frame).
    bool PointerOverInterface() const { return _pointerOverInterface; }

    // --- feeding ---
    void PressKey(Key k);
    void ReleaseKey(Key k);
    void SetMousePosition(Vec2 p) { _mousePosition = p; }
    void PressMouse(MouseButton b);
    void ReleaseMouse(MouseButton b);
    void AddWheel(float delta) { _wheel += delta; }
    void SetTouches(std::vector<Touch> touches) { _touches = std::move(touches); }
    void SetPointerOverInterface(bool over) { _pointerOverInterface = over; }

    // Clears what happened "this frame" (pressed and released edges, wheel, ended touches).
    void EndFrame();

private:
    static int Index(MouseButton b) { return static_cast<int>(b); }

    std::set<Key> _held, _pressed, _released;
    bool _mouseHeld[3] = {false, false, false};
    bool _mouseDown[3] = {false, false, false};
    bool _mouseUp[3] = {false, false, false};
    Vec2 _mousePosition;
    Vec2 _pressPosition[3];
    Vec2 _releasePosition[3];
    float _wheel = 0.0f;
    std::vector<Touch> _touches;
    bool _pointerOverInterface = false;
};

}  // namespace Tolvaran::Engine
