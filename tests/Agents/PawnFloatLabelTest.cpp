/*
 * Drives a float label through a real host and scene, one 0.125 s frame at a time, and checks its
 * text, position, alpha and visibility. Show takes the first animation step itself, using the last
 * frame's time, so after n further frames the animation stands at (n + 1) * 0.125 s. That is why
 * each test calls Load, which also steps one frame, before it shows anything. The world and
 * overlay forms share the same lift and fade and differ in where the text is placed.
 */
#include <gtest/gtest.h>

#include "Agents/PawnFloatLabel.h"
#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

using namespace Tolvaran;
using Agents::PawnFloatLabel;
using Engine::Color;
using Engine::Vec2;

namespace {

// A pawn at (2, 3) with a float label; frames are 0.125 s so the times below are exact.
struct PawnFloatLabelTest : ::testing::Test {
    static constexpr float kDt = 0.125f;

    Engine::Host host{Settings()};
    // These three stay null until Load has built the scene.
    Engine::SceneObject* pawn = nullptr;
    PawnFloatLabel* label = nullptr;
    Engine::Camera2D* camera = nullptr;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }

    void Load(bool overlay) {
        host.scenes.Register("T", [this, overlay](Engine::Scene& scene) {
            camera = &scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
            pawn = &scene.CreateObject("Pawn");
            pawn->position = {2.0f, 3.0f};
            label = &pawn->AddComponent<PawnFloatLabel>();
            label->useScreenOverlay = overlay;
            label->camera = camera;
        });
        host.scenes.LoadScene("T");
        host.Step(kDt);  // the frame time the first step of an animation uses
    }

    // Dereferences without a check, so it may be used only after Load has given the component an
    // active label.
    Engine::TextLabel& Text() { return *label->ActiveLabel(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host.Step(kDt);
    }
};

TEST_F(PawnFloatLabelTest, WorldLabelRisesBouncesAndFadesThenHides) {
    Load(false);
    ASSERT_NE(label->worldLabel, nullptr);
    EXPECT_TRUE(Text().worldSpace);
    EXPECT_FALSE(Text().visible);

    // The alpha of 0.2 passed here has no effect: the fade sets alpha to 1 - t / duration, which
    // gives 0.5 halfway through.
    label->Show("Starving", Color{1.0f, 0.45f, 0.25f, 0.2f}, 1.0f);
    EXPECT_TRUE(Text().visible);
    EXPECT_EQ(Text().text, "Starving");
    EXPECT_FLOAT_EQ(Text().color.r, 1.0f);
    EXPECT_FLOAT_EQ(Text().color.g, 0.45f);

    Frames(3);  // t = 0.5: k = 0.5, lift = sin(pi / 2) * 0.15 + 0.5 * 0.35
    EXPECT_NEAR(Text().Object().position.y, 3.0f + 0.8f + 0.325f, 1e-5f);
    EXPECT_FLOAT_EQ(Text().Object().position.x, 2.0f);
    EXPECT_NEAR(Text().color.a, 0.5f, 1e-6f);

    Frames(4);  // t = 1: faded out, still drawn this frame
    EXPECT_NEAR(Text().color.a, 0.0f, 1e-6f);
    EXPECT_NEAR(Text().Object().position.y, 3.0f + 0.8f + 0.35f, 1e-5f);
    EXPECT_TRUE(label->IsShowing());
    Frames(1);
    EXPECT_FALSE(Text().visible);
    EXPECT_FALSE(label->IsShowing());
    EXPECT_FLOAT_EQ(Text().Object().position.y, 3.8f);  // back at its resting offset
}

TEST_F(PawnFloatLabelTest, OverlayTextFollowsTheProjectedPawnPosition) {
    Load(true);
    ASSERT_NE(label->ActiveLabel(), nullptr);
    EXPECT_FALSE(Text().worldSpace);

    label->Show("Having a moment", Color{1.0f, 0.85f, 0.3f, 1.0f}, 1.0f);
    Frames(3);
    Vec2 expected = camera->WorldToScreen({2.0f, 3.0f + 0.8f + 0.325f}) + Vec2{0.0f, -24.0f};
    EXPECT_NEAR(Text().screenPosition.x, expected.x, 1e-3f);
    EXPECT_NEAR(Text().screenPosition.y, expected.y, 1e-3f);
    EXPECT_NEAR(Text().color.a, 0.5f, 1e-6f);

    // Moved in the middle of the animation, so the text must be projected from the pawn's current
    // position on each frame, not from where Show was called.
    pawn->position = {5.0f, 3.0f};  // a walking pawn takes its text along
    Frames(1);
    EXPECT_GT(Text().screenPosition.x, expected.x);
}

TEST_F(PawnFloatLabelTest, ASecondCallReplacesTheTextWithItsOwnFullDuration) {
    Load(false);
    label->Show("BOTCHED", Color{1.0f, 0.4f, 0.4f, 1.0f}, 1.0f);
    // The first text is now at t = 0.75 and would be hidden three frames later.
    Frames(5);
    label->Show("+10 XP", Color{0.45f, 1.0f, 0.45f, 1.0f}, 1.0f);
    EXPECT_EQ(Text().text, "+10 XP");
    EXPECT_NEAR(Text().color.a, 1.0f - 0.125f, 1e-6f);  // started over

    Frames(4);  // the first text would have ended by now
    EXPECT_TRUE(Text().visible);
    EXPECT_EQ(Text().text, "+10 XP");
    // The second text began at 0.125 s, reaches 1.0 s after seven frames and is hidden on the
    // eighth, which is this one.
    Frames(4);
    EXPECT_FALSE(Text().visible);
}

TEST_F(PawnFloatLabelTest, ZeroDurationHidesAtOnceAndEmptyTextIsIgnored) {
    Load(true);
    label->Show("blink", Color::White(), 0.0f);
    EXPECT_FALSE(Text().visible);
    EXPECT_EQ(Text().text, "blink");
    EXPECT_FALSE(label->IsShowing());

    // An empty text returns before anything is stored, so the earlier "blink" remains.
    label->Show("", Color::White(), 1.0f);
    EXPECT_FALSE(Text().visible);
    EXPECT_EQ(Text().text, "blink");
}

TEST_F(PawnFloatLabelTest, DeactivatingThePawnStopsAndHidesTheText) {
    Load(false);
    label->Show("Starving", Color::White(), 1.0f);
    Frames(2);
    // Only 0.375 s of the one second has run, so the text can be gone afterwards only because
    // deactivation ended it; activating the pawn again doesn't resume it.
    pawn->SetActive(false);
    Frames(2);
    pawn->SetActive(true);
    EXPECT_FALSE(Text().visible);
    EXPECT_FALSE(label->IsShowing());
}

}  // namespace
