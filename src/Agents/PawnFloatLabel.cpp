/*
 * Animates one short text above a pawn, on either a world-space or a screen-space child label.
 * Show cancels the running text and starts a scheduler routine that lifts and fades the active
 * label each frame, then hides it. `_co` is true while that routine is pending, and both replacing
 * a text and disabling the component rely on it to cancel the routine.
 */
#include "Agents/PawnFloatLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

namespace Tolvaran::Agents {

namespace {

// The label starts hidden, so nothing is drawn before the first Show.
Engine::TextLabel& CreateChildLabel(Engine::SceneObject& pawn, const std::string& name, bool worldSpace) {
    Engine::SceneObject& child = pawn.GetScene().CreateObject(name, &pawn);
    child.position = pawn.position;
    auto& label = child.AddComponent<Engine::TextLabel>();
    label.worldSpace = worldSpace;
    label.fontSize = PawnFloatLabel::kFontSize;
    label.visible = false;
    return label;
}

}  // namespace

void PawnFloatLabel::Awake() {
    if (useScreenOverlay) {
        EnsureScreenText();
        if (worldLabel) worldLabel->visible = false;
        return;
    }
    if (!worldLabel) CreateWorldLabel();
    Hide(*worldLabel);
}

void PawnFloatLabel::OnDisable() {
    // The pawn left the ship or died: a half-faded text must not come back with it.
    StopAnimation();
    if (Engine::TextLabel* label = ActiveLabel()) Hide(*label);
}

// Can be called repeatedly. If overlay mode is switched on after Awake, this must run before Show,
// which otherwise finds no label and does nothing.
void PawnFloatLabel::EnsureScreenText() {
    if (_screenText) return;
    _screenText = &CreateChildLabel(Object(), "FloatText", false);
}

void PawnFloatLabel::CreateWorldLabel() {
    worldLabel = &CreateChildLabel(Object(), "FloatLabel", true);
}

Engine::TextLabel* PawnFloatLabel::ActiveLabel() const {
    return useScreenOverlay ? _screenText : worldLabel;
}

void PawnFloatLabel::Show(const std::string& msg, Engine::Color color, float duration) {
    // An empty message leaves a running text alone, because this comes before the cancel.
    if (msg.empty()) return;
    Engine::TextLabel* label = ActiveLabel();
    if (!label) return;
    StopAnimation();
    _co = true;
    Engine::Color shown{color.r, color.g, color.b, 1.0f};
    // The routine keeps its own copy of the message, clock and label pointer, so a mode change
    // midway does not swap the label it writes to.
    auto step = [this, label, msg, shown, duration, t = 0.0f, first = true]() mutable {
        if (first) {
            label->text = msg;
            label->color = shown;
            label->visible = true;
            first = false;
        }
        // Tested before the division below, so a duration of zero or less ends at once and never
        // divides by zero.
        if (t >= duration) {
            Hide(*label);
            _co = false;
            return Engine::RoutineStep::Done();
        }
        t += GetHost().time.deltaTime;
        float k = std::clamp(t / duration, 0.0f, 1.0f);
        // The sine adds a hump that is zero at both ends. With the default settings the lift is
        // 0.15 + 0.175 = 0.325 halfway, at alpha 0.5, and about 0.35 at the end.
        float lift = std::sin(k * std::numbers::pi_v<float>) * bounce + k * rise;
        PlaceText(*label, lift);
        label->color.a = 1.0f - k;
        return Engine::RoutineStep::NextFrame();
    };
    GetScene().GetScheduler().StartRoutine(this, step);
}

void PawnFloatLabel::PlaceText(Engine::TextLabel& label, float lift) const {
    // Read from the pawn each frame, so the text follows it as it walks.
    Engine::Vec2 worldPoint = Object().position + localOffset + Engine::Vec2{0.0f, lift};
    if (!useScreenOverlay) {
        label.Object().position = worldPoint;
        return;
    }
    // Without a camera the text still fades, but keeps its last screen position.
    if (!camera) return;
    // Screen y grows downwards, so a lift up the screen subtracts.
    label.screenPosition = camera->WorldToScreen(worldPoint) + Engine::Vec2{screenOffset.x, -screenOffset.y};
}

void PawnFloatLabel::Hide(Engine::TextLabel& label) const {
    label.visible = false;
    if (!useScreenOverlay) label.Object().position = Object().position + localOffset;
}

void PawnFloatLabel::StopAnimation() {
    // Cancels every routine owned by this component, so another routine started with the same
    // owner would stop too.
    if (_co) GetScene().GetScheduler().CancelAll(this);
    _co = false;
}

}  // namespace Tolvaran::Agents
