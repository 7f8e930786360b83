/*
 * Translates SDL events into calls on Input, one event per Handle call. Keys and mouse buttons go
 * through lookup functions that return nothing for codes without a counterpart, and such events
 * press or release nothing. Touches take a longer path: HandleTouch copies the current list, edits
 * the entry of one finger and writes the list back. Between events the object keeps the finger
 * numbering, the press latches and whether the mouse is over the window.
 */
#include "Engine/Desktop/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace Tolvaran::Engine {

// The range branches turn an offset from the first SDL code into an offset from the first Key, so
// A..Z, Digit0..Digit9 and F1..F12 must stay consecutive and in order in Key. SDLK_c, for example,
// is Key::A plus 2. Inserting a Key inside one of these runs would shift every key after it.
std::optional<Key> KeyFromSdl(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    switch (code) {
        // Keypad 0 stands apart because SDL numbers it after keypad 9, outside the range above.
        // Keypad digits and Enter share the main keys, while keypad plus and minus stay distinct.
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_PLUS: return Key::Plus;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return std::nullopt;
    }
}

namespace {

std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

Vec2 ToPixels(int x, int y, Vec2 scale) { return {x * scale.x, y * scale.y}; }

}  // namespace

void SdlInput::Handle(const SDL_Event& e, Input& input, Vec2 pixelScale, Vec2 pixelSize, bool keyboardCaptured) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat events are dropped so that holding a key counts as one press.
            if (e.key.repeat || keyboardCaptured) break;
            if (auto k = KeyFromSdl(e.key.keysym.sym)) input.PressKey(*k);
            break;
        case SDL_KEYUP:
            // Not gated by the keyboard capture: a key held down when a text field takes over
            // would otherwise stay pressed in Input.
            if (auto k = KeyFromSdl(e.key.keysym.sym)) input.ReleaseKey(*k);
            break;
        case SDL_MOUSEMOTION:
            input.SetMousePosition(ToPixels(e.motion.x, e.motion.y, pixelScale));
            _mouseInWindow = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The position is set before the press so that the click lands where it happened, even
            // if no motion event came first.
            input.SetMousePosition(ToPixels(e.button.x, e.button.y, pixelScale));
            if (auto b = ButtonFromSdl(e.button.button)) {
                input.PressMouse(*b);
                // The button's enum value is the index, so the three MouseButton values must lie
                // in 0..2.
                _pressLatch[static_cast<int>(*b)] = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            input.SetMousePosition(ToPixels(e.button.x, e.button.y, pixelScale));
            if (auto b = ButtonFromSdl(e.button.button)) input.ReleaseMouse(*b);
            break;
        case SDL_MOUSEWHEEL:
            // The precise value carries fractional scrolling; the whole-step value is used when it
            // is zero.
            input.AddWheel(e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) _mouseInWindow = false;
            if (e.window.event == SDL_WINDOWEVENT_ENTER) _mouseInWindow = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(e, input, pixelSize);
            break;
        default:
            break;
    }
}

// Returns the small id for an SDL finger, or -1 if it is unknown and create is false. Ids are
// reused: with 0 and 1 held, lifting 0 makes the next finger 0 again.
int SdlInput::FingerIdFor(std::int64_t sdlFinger, bool create) {
    auto it = _fingerIds.find(sdlFinger);
    if (it != _fingerIds.end()) return it->second;
    if (!create) return -1;
    // The smallest id no finger holds, as touch screens number fingers from 0.
    int id = 0;
    while (std::any_of(_fingerIds.begin(), _fingerIds.end(), [id](const auto& p) { return p.second == id; })) ++id;
    _fingerIds[sdlFinger] = id;
    return id;
}

void SdlInput::HandleTouch(const SDL_Event& e, Input& input, Vec2 pixelSize) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // SDL reports touches as fractions of the window, so 0.5 on a width of 1920 is pixel 960.
    // Mouse coordinates need a scale factor instead, hence the two conversions.
    Vec2 position{f.x * pixelSize.x, f.y * pixelSize.y};
    std::vector<Touch> touches = input.Touches();
    // Only a finger going down may get a new id; motion or release of an unknown finger leaves
    // Input untouched.
    int id = FingerIdFor(f.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    if (e.type == SDL_FINGERDOWN) {
        // If the list still holds a touch with a reused id, it is overwritten, so one id never
        // appears twice.
        if (it == touches.end()) touches.push_back({id, position, {}, TouchPhase::Began});
        else *it = {id, position, {}, TouchPhase::Began};
    } else if (it != touches.end()) {
        // Movement accumulates over the events applied to the same entry: 3 pixels and then 4 give
        // a delta of 7.
        it->deltaPosition = it->deltaPosition + (position - it->position);
        it->position = position;
        if (e.type == SDL_FINGERUP) {
            it->phase = TouchPhase::Ended;
            _fingerIds.erase(f.fingerId);
        } else if (it->phase != TouchPhase::Began) {
            it->phase = TouchPhase::Moved;
        }
    }
    input.SetTouches(std::move(touches));
}

bool SdlInput::TakePressLatch(int button) {
    if (button < 0 || button > 2) return false;
    bool pressed = _pressLatch[button];
    _pressLatch[button] = false;
    return pressed;
}

}  // namespace Tolvaran::Engine
