#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class Camera2D;
class TextLabel;
}

namespace Tolvaran::Agents {

// A short text over a pawn that rises with a small bounce and fades out ("Starving",
// "+10 XP"). One text at a time; a new one replaces the running one at once.
//
// By default the text is a world-space label on a child object: our world labels are drawn
// over the world, centred and at a fixed pixel size, so they stay readable at any zoom. With
// useScreenOverlay on it is a screen-space label placed at the pawn's projected position
// (the back end hangs screen labels from their top-left corner). Our 2D drawing has no draw
// layers or depth, so the layer, order, depth and on-top settings are kept for the scene data
// but change nothing on screen.
class PawnFloatLabel : public Engine::Component {
public:
    bool useScreenOverlay = false;
    const Engine::Camera2D* camera = nullptr;  // places screen-space labels; unused otherwise
    Engine::TextLabel* worldLabel = nullptr;
    Engine::Vec2 localOffset{0.0f, 0.8f};
    float rise = 0.35f;
    float bounce = 0.15f;
    std::string sortingLayerName = "UI";
    int sortingOrder = 500;
    float worldZOffset = -0.2f;
    bool forceOverlayRendering = true;
    Engine::Vec2 screenOffset{0.0f, 24.0f};  // pixels; positive y is up the screen

    void Awake() override;
    void OnDisable() override;

    // Shows `msg` in `color` (its alpha is ignored) for `duration` seconds of game time.
    void Show(const std::string& msg, Engine::Color color, float duration);
    void EnsureScreenText();

    // The label drawing the text in the current mode, or nullptr.
    Engine::TextLabel* ActiveLabel() const;
    bool IsShowing() const { return _co; }

    // Our labels are sized in screen pixels in both modes.
    static constexpr float kFontSize = 15.0f;

private:
    void CreateWorldLabel();
    void PlaceText(Engine::TextLabel& label, float lift) const;
    void Hide(Engine::TextLabel& label) const;
    void StopAnimation();

    Engine::TextLabel* _screenText = nullptr;
    bool _co = false;
};

}  // namespace Tolvaran::Agents
