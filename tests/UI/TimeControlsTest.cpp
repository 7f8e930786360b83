#include <gtest/gtest.h>

#include <string>

#include "Commands/CommandQueue.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/GameTimeController.h"
#include "UI/TimeControlsUI.h"

using namespace Tolvaran;

namespace {

// The game speed, its controls and the command queue they go through.
struct TimeScene {
    TimeScene() : host(Quiet()) {
        host.scenes.Register("Main", [this](Engine::Scene& s) {
            speed = &s.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();
            controls = &s.CreateObject("TimeControls").AddComponent<UI::TimeControlsUI>();
            queue = &s.CreateObject("Commands").AddComponent<Commands::CommandQueue>();
        });
        host.scenes.LoadScene("Main");
        host.Step(0.1f);
    }
    static Engine::HostSettings Quiet() {
        Engine::HostSettings settings;
        settings.consoleLog = false;
        return settings;
    }
    Engine::Host host;
    Sim::GameTimeController* speed = nullptr;
    UI::TimeControlsUI* controls = nullptr;
    Commands::CommandQueue* queue = nullptr;
};

}  // namespace

// Keys and buttons queue their command; the speed changes at the start of the next frame.
TEST(TimeControls, KeysAndButtonsStepTheSpeedThroughCommands) {
    TimeScene scene;
    struct Case {
        Engine::Key key;       // pressed for a frame, unless a button is given
        Engine::Button* button;
        const char* label;
    };
    UI::TimeControlsUI& c = *scene.controls;
    const Case cases[] = {
        {Engine::Key::Plus, nullptr, "x2"},       {Engine::Key::Equals, nullptr, "x3"},
        {Engine::Key::KeypadPlus, nullptr, "x4"}, {Engine::Key::KeypadPlus, nullptr, "x4"},  // the top rung stays
        {Engine::Key::Space, nullptr, "Paused"},  {Engine::Key::Space, nullptr, "x4"},
        {Engine::Key::Minus, nullptr, "x3"},      {Engine::Key::KeypadMinus, nullptr, "x2"},
        {Engine::Key::A, c.btnPause, "Paused"},
        {Engine::Key::A, c.btnSlower, "x1"},  // a step resumes the game
        {Engine::Key::A, c.btnFaster, "x2"},
    };
    for (const Case& k : cases) {
        const std::string before = scene.speed->SpeedLabel();
        if (k.button) {
            k.button->Click();
        } else {
            scene.host.input.PressKey(k.key);
            scene.host.Step(0.1f);
            scene.host.input.ReleaseKey(k.key);
        }
        EXPECT_EQ(scene.queue->QueuedCount(), 1u) << k.label;
        EXPECT_EQ(scene.speed->SpeedLabel(), before) << "nothing changes before the frame's start";
        scene.host.Step(0.1f);
        EXPECT_EQ(scene.speed->SpeedLabel(), k.label);
    }
}
