#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "Engine/Input.h"
#include "Engine/Math.h"

union SDL_Event;

namespace Tolvaran::Engine {

// The game key for an SDL key code, if the game has one.
std::optional<Key> KeyFromSdl(int sdlKeycode);

// Turns SDL events into the host's Input: keys, mouse, wheel and touches (with phases and
// small finger ids, in pixels).
class SdlInput {
public:
    // `pixelScale` converts window coordinates to drawable pixels; `pixelSize` is the drawable size.
    // Key presses are dropped while `keyboardCaptured` (typing into a text field); releases always pass.
    void Handle(const SDL_Event& event, Input& input, Vec2 pixelScale, Vec2 pixelSize, bool keyboardCaptured);

    // Mouse buttons pressed since the last call (so a click shorter than a frame still
    // reaches the widgets), cleared by reading.
    bool TakePressLatch(int button);
    bool MouseInWindow() const { return _mouseInWindow; }

private:
    void HandleTouch(const SDL_Event& event, Input& input, Vec2 pixelSize);
    int FingerIdFor(std::int64_t sdlFinger, bool create);

    std::map<std::int64_t, int> _fingerIds;
    bool _pressLatch[3] = {false, false, false};
    bool _mouseInWindow = true;
};

}  // namespace Tolvaran::Engine
