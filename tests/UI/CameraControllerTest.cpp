/*
 * Feeds wheel, key, mouse and touch input to a host, runs frames and checks where the camera ends
 * up and how far it is zoomed. CameraScene builds the camera in two ways: with PixelPerfectCamera
 * the zoom jumps between fixed pixelsPerUnit steps, without it the orthographicSize changes. Input
 * has to be set before the Step that should react to it. Tests that need free movement turn
 * clampToBounds off, since otherwise the controller pulls the view back inside its bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Camera2D.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/CameraController2D.h"
#include "UI/PixelPerfectCamera.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Engine::Key;
using Engine::MouseButton;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vec2;

namespace {

// 1/64 is exact in binary floating point, so 64 frames add up to exactly one second.
constexpr float kDt = 1.0f / 64.0f;

struct CameraScene {
    Engine::Host host{UI::Testing::QuietHost()};
    Engine::Camera2D* cam = nullptr;
    UI::PixelPerfectCamera* ppc = nullptr;
    UI::CameraController2D* controller = nullptr;

    explicit CameraScene(bool pixelPerfect, Vec2 viewport = {1280.0f, 720.0f}) {
        // The two parameters are captured by value so that the builder does not refer to them
        // after the constructor has returned. The members are reached through this.
        host.scenes.Register("T", [&, pixelPerfect, viewport](Engine::Scene& s) {
            Engine::SceneObject& camObject = s.CreateObject("Camera");
            cam = &camObject.AddComponent<Engine::Camera2D>();
            cam->viewportSize = viewport;
            // ppc stays null in scenes without pixel-perfect steps.
            if (pixelPerfect) ppc = &camObject.AddComponent<UI::PixelPerfectCamera>();
            controller = &s.CreateObject("CameraController").AddComponent<UI::CameraController2D>();
            controller->cam = cam;
        });
        host.scenes.LoadScene("T");
        Step();
    }
    void Step() { host.Step(kDt); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Touches(Vec2 a, Vec2 b, TouchPhase phase = TouchPhase::Moved) {
        // The ids 0 and 1 stay the same from call to call, so the same two fingers are followed
        // across frames.
        host.input.SetTouches({Touch{0, a, {}, phase}, Touch{1, b, {}, phase}});
        Step();
    }
};

}  // namespace

TEST(CameraController, TheViewEndsEveryFrameInsideTheBounds) {
    CameraScene scene(false, {720.0f, 720.0f});  // aspect ratio 1
    // With an aspect ratio of 1 the view is as wide as it is high, so the centre has the same
    // limits, -2 to 2, on both axes.
    scene.cam->orthographicSize = 8.0f;
    const Vec2 starts[] = {{100.0f, 100.0f}, {-100.0f, 3.0f}, {1.5f, -40.0f}, {0.0f, 0.0f}, {-2.0f, 2.0f}};
    for (Vec2 start : starts) {
        scene.cam->SetPosition(start);
        scene.Step();
        Vec2 p = scene.cam->Position();
        EXPECT_TRUE(p.x >= -2.0f && p.x <= 2.0f && p.y >= -2.0f && p.y <= 2.0f) << start.x << "," << start.y << " -> " << p.x << "," << p.y;
    }
    scene.cam->SetPosition({100.0f, 100.0f});
    scene.Step();
    EXPECT_EQ(scene.cam->Position(), (Vec2{2.0f, 2.0f}));
    scene.controller->SnapTo({-50.0f, 1.0f});
    // SnapTo applies the limits itself, with no frame in between. Each axis is limited alone: x
    // goes from -50 to -2 while y keeps its 1.
    EXPECT_EQ(scene.cam->Position(), (Vec2{-2.0f, 1.0f}));
}

TEST(CameraController, WheelStepsThroughThePixelPerfectSteps) {
    CameraScene scene(true);
    EXPECT_EQ(scene.cam->pixelsPerUnit, 16) << "the start step";
    // From 16 the steps up are 32 and 64, and the third notch stays at 64, the largest. On the way
    // down 8 is the smallest.
    const int upwards[] = {32, 64, 64};
    for (int expected : upwards) {
        scene.host.input.AddWheel(1.0f);
        scene.Step();
        EXPECT_EQ(scene.cam->pixelsPerUnit, expected);
    }
    const int downwards[] = {32, 16, 8, 8};
    for (int expected : downwards) {
        // A turn of 2.5 still moves a single step: beyond the small threshold only the direction
        // counts.
        scene.host.input.AddWheel(-2.5f);
        scene.Step();
        EXPECT_EQ(scene.cam->pixelsPerUnit, expected);
    }
    scene.host.input.AddWheel(0.005f);  // too small to count
    scene.Step();
    EXPECT_EQ(scene.cam->pixelsPerUnit, 8);
    // At 720 pixels the reference 360 fits twice: 8 pixels per unit become 16 on screen.
    EXPECT_FLOAT_EQ(scene.cam->PixelsPerWorldUnit(), 16.0f);
}

TEST(CameraController, WheelWithoutPixelPerfectStepsChangesTheViewSizeWithinItsLimits) {
    CameraScene scene(false);
    scene.controller->clampToBounds = false;
    EXPECT_FLOAT_EQ(scene.cam->orthographicSize, 10.0f);
    scene.host.input.AddWheel(1.0f);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.cam->orthographicSize, 7.5f);
    // More notches than it takes to get from 7.5 to the lower limit, so the size comes to rest at
    // 3. The twenty turns the other way do the same for the upper limit of 25.
    for (int i = 0; i < 5; ++i) {
        scene.host.input.AddWheel(1.0f);
        scene.Step();
    }
    EXPECT_FLOAT_EQ(scene.cam->orthographicSize, 3.0f);
    for (int i = 0; i < 20; ++i) {
        scene.host.input.AddWheel(-1.0f);
        scene.Step();
    }
    EXPECT_FLOAT_EQ(scene.cam->orthographicSize, 25.0f);
}

TEST(CameraController, KeysPanOnRealTimeAtEveryGameSpeedScaledByTheZoomAndDraggingWorksWhilePaused) {
    CameraScene scene(true);
    scene.controller->clampToBounds = false;
    // Holds both keys for 64 frames, one second, and returns the distance moved. The frame after
    // the release lets the controller see the keys go up, so the next call starts with fresh
    // presses.
    auto panOneSecond = [&scene] {
        Vec2 before = scene.cam->Position();
        scene.host.input.PressKey(Key::D);
        scene.host.input.PressKey(Key::Up);
        scene.Steps(64);
        scene.host.input.ReleaseKey(Key::D);
        scene.host.input.ReleaseKey(Key::Up);
        scene.Step();
        return scene.cam->Position() - before;
    };
    // One second of a key moves the view as far at normal speed, paused and at top speed.
    for (float timeScale : {1.0f, 0.0f, 4.0f}) {
        // At scale 0 game time stands still, so the same 12 units show that panning runs on
        // unscaled time.
        scene.host.time.timeScale = timeScale;
        Vec2 moved = panOneSecond();
        EXPECT_NEAR(moved.x, 12.0f, 1e-3f) << "game speed " << timeScale;
        EXPECT_NEAR(moved.y, 12.0f, 1e-3f) << "game speed " << timeScale;
    }
    scene.host.time.timeScale = 1.0f;
    scene.host.input.AddWheel(1.0f);  // to 32 pixels per unit
    scene.Step();
    Vec2 zoomedIn = panOneSecond();
    // Twice the pixels per unit halves the distance, 12 * 16 / 32 = 6, so the picture slides
    // equally fast on screen at both zooms.
    EXPECT_NEAR(zoomedIn.x, 6.0f, 1e-3f);

    scene.host.time.timeScale = 0.0f;  // paused
    Vec2 grab{400.0f, 300.0f};
    scene.host.input.SetMousePosition(grab);
    // The world point under the pointer is noted before the button goes down. Dragging has to keep
    // that point under the pointer wherever it moves.
    Vec2 grabbedWorld = scene.cam->ScreenToWorld(grab);
    scene.host.input.PressMouse(MouseButton::Middle);
    scene.Step();
    scene.host.input.SetMousePosition({520.0f, 260.0f});
    scene.Step();
    Vec2 under = scene.cam->ScreenToWorld({520.0f, 260.0f});
    EXPECT_NEAR(under.x, grabbedWorld.x, 1e-3f);
    EXPECT_NEAR(under.y, grabbedWorld.y, 1e-3f);
    scene.host.input.ReleaseMouse(MouseButton::Middle);
    scene.Step();
    Vec2 released = scene.cam->Position();
    scene.host.input.SetMousePosition({100.0f, 100.0f});
    scene.Step();
    EXPECT_EQ(scene.cam->Position(), released) << "the drag ends with the button";
}

TEST(CameraController, TheWheelZoomsAboutThePointer) {
    for (bool pixelPerfect : {true, false}) {
        CameraScene scene(pixelPerfect);
        scene.controller->clampToBounds = false;
        const Vec2 pointers[] = {{1000.0f, 150.0f}, {90.0f, 640.0f}, {640.0f, 360.0f}};
        for (Vec2 pointer : pointers) {
            // Zooming in and then out returns to the starting zoom, so every pointer position
            // begins with room to move both ways.
            for (float notch : {1.0f, -1.0f}) {
                scene.host.input.SetMousePosition(pointer);
                Vec2 before = scene.cam->ScreenToWorld(pointer);
                float sizeBefore = scene.cam->PixelsPerWorldUnit();
                scene.host.input.AddWheel(notch);
                scene.Step();
                // Without a change of zoom the point under the pointer would stay put anyway and
                // the checks below would prove nothing. PixelsPerWorldUnit reflects the zoom in
                // both modes.
                ASSERT_NE(scene.cam->PixelsPerWorldUnit(), sizeBefore) << "the wheel zoomed";
                Vec2 after = scene.cam->ScreenToWorld(pointer);
                EXPECT_NEAR(after.x, before.x, 1e-3f) << pixelPerfect << " at " << pointer.x << "," << pointer.y;
                EXPECT_NEAR(after.y, before.y, 1e-3f) << pixelPerfect << " at " << pointer.x << "," << pointer.y;
            }
        }
    }
}

TEST(CameraController, HomeBringsTheViewBackToTheShip) {
    CameraScene scene(true);
    scene.controller->clampToBounds = false;
    Vec2 start = scene.cam->Position();
    scene.host.input.PressKey(Key::Home);
    scene.Step();
    EXPECT_EQ(scene.cam->Position(), start) << "without a home the key does nothing";
    // The release is seen in the Step below, so the second press counts as a new one.
    scene.host.input.ReleaseKey(Key::Home);
    scene.controller->SetHome({40.5f, 38.5f});
    scene.cam->SetPosition({3.0f, -7.0f});
    scene.Step();
    scene.host.input.PressKey(Key::Home);
    scene.Step();
    EXPECT_EQ(scene.cam->Position(), (Vec2{40.5f, 38.5f}));
}

TEST(CameraController, TwoFingersPanTogetherAndZoomOneStepWhenSpread) {
    CameraScene scene(true);
    scene.controller->clampToBounds = false;
    Vec2 start = scene.cam->Position();
    // Sets the starting point: the fingers are 200 pixels apart with their midpoint at x = 600.
    scene.Touches({500, 300}, {700, 300}, TouchPhase::Began);
    scene.Touches({460, 300}, {660, 300});  // both 40 pixels left
    EXPECT_EQ(scene.cam->pixelsPerUnit, 16);
    float ppwu = scene.cam->PixelsPerWorldUnit();
    // The midpoint went from 600 to 560 while the gap stayed 200, so this is a pan without zoom.
    // Fingers moving left push the view right; at 32 screen pixels per unit that is 40 / 32 = 1.25
    // units.
    EXPECT_NEAR(scene.cam->Position().x - start.x, 40.0f / ppwu, 1e-3f) << "the view follows the fingers";

    // The gap grows from 200 to 208 around the same midpoint, which is enough for one step.
    scene.Touches({456, 300}, {664, 300});  // 8 pixels apart more, midpoint still
    EXPECT_EQ(scene.cam->pixelsPerUnit, 32);
    scene.Touches({455, 300}, {665, 300});  // 2 more: below the step threshold
    EXPECT_EQ(scene.cam->pixelsPerUnit, 32);
    // The gap shrinks from 210 to 190. That is more than twice the 8 pixels that made a step
    // before, yet the zoom moves back by only one.
    scene.Touches({465, 300}, {655, 300});  // pinched 20 together
    EXPECT_EQ(scene.cam->pixelsPerUnit, 16);
}
