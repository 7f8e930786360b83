/*
 * Runs GameTimeController inside a host and checks the speed ladder, pausing, and what happens
 * when a second controller appears or the scene is reloaded. A speed change shows in the
 * controller's label, the host's timeScale and its fixedDeltaTime, and the tests read all three.
 * Each test builds its own SpeedScene, so no speed carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/GameTimeController.h"

using namespace Tolvaran;
using Sim::GameTimeController;

namespace {

Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.consoleLog = false;
    return s;
}

struct SpeedScene {
    explicit SpeedScene(int defaultIndex = 1) : host(QuietHost()) {
        host.time.fixedDeltaTime = 0.02f;
        // defaultIndex is copied because the callback runs again on a later load, when the
        // constructor's parameter is gone. The rest is reached through this, so each load points
        // speed at the new controller, and the struct must stay where it was built.
        host.scenes.Register("Main", [&, defaultIndex](Engine::Scene& s) {
            speed = &s.CreateObject("GameTime").AddComponent<GameTimeController>();
            speed->defaultIndex = defaultIndex;
        });
        host.scenes.LoadScene("Main");
    }

    Engine::Host host;
    GameTimeController* speed = nullptr;
};

}  // namespace

TEST(GameSpeed, LadderEndsAndLabels) {
    SpeedScene scene;
    GameTimeController& speed = *scene.speed;
    EXPECT_EQ(GameTimeController::Instance(scene.host), &speed);
    EXPECT_EQ(speed.SpeedLabel(), "x1");
    EXPECT_EQ(scene.host.time.timeScale, 1.0f);

    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        speed.SpeedUp();
        labels.push_back(speed.SpeedLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"x2", "x3", "x4", "x4"}));
    EXPECT_EQ(scene.host.time.timeScale, 4.0f);
    // The fixed step scales with the speed: 0.02 x 4 = 0.08 here, and 0.02 x 0.5 = 0.01 on the
    // bottom rung.
    EXPECT_FLOAT_EQ(scene.host.time.fixedDeltaTime, 0.08f);

    labels.clear();
    for (int i = 0; i < 5; ++i) {
        speed.SlowDown();
        labels.push_back(speed.SpeedLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"x3", "x2", "x1", "x0.5", "x0.5"}));
    EXPECT_EQ(scene.host.time.timeScale, 0.5f);
    EXPECT_FLOAT_EQ(scene.host.time.fixedDeltaTime, 0.01f);
}

TEST(GameSpeed, PauseAndResume) {
    SpeedScene scene;
    GameTimeController& speed = *scene.speed;
    speed.SpeedUp();
    speed.SpeedUp();  // x3
    speed.Pause();
    EXPECT_TRUE(speed.IsPaused());
    EXPECT_EQ(speed.SpeedLabel(), "Paused");
    EXPECT_EQ(scene.host.time.timeScale, 0.0f);
    speed.TogglePause();  // back on the rung from before the pause
    EXPECT_EQ(speed.SpeedLabel(), "x3");
    speed.TogglePause();
    EXPECT_TRUE(speed.IsPaused());
    speed.SpeedUp();  // a change of speed ends the pause at the new rung
    EXPECT_EQ(speed.SpeedLabel(), "x4");
    speed.Pause();
    speed.SlowDown();
    EXPECT_EQ(speed.SpeedLabel(), "x3");
    speed.Pause();
    speed.Resume();
    EXPECT_EQ(scene.host.time.timeScale, 3.0f);
}

// The rungs run from index 0 (x0.5) to 4 (x4), so 9 ends at 4 and -3 at 0.
TEST(GameSpeed, StartingRungIsClamped) {
    EXPECT_EQ(SpeedScene(9).speed->SpeedLabel(), "x4");
    EXPECT_EQ(SpeedScene(-3).speed->SpeedLabel(), "x0.5");
}

TEST(GameSpeed, OneControllerPerHostAndTheFixedStepIsHandedBack) {
    SpeedScene scene;
    Engine::Scene& active = *scene.host.scenes.ActiveScene();
    auto& second = active.CreateObject("GameTime2").AddComponent<GameTimeController>();
    // The extra controller's object is gone after this step, so second must not be used from here
    // on.
    scene.host.Step(0.1f);
    EXPECT_EQ(GameTimeController::Instance(scene.host), scene.speed);
    EXPECT_EQ(active.FindObject("GameTime2"), nullptr);
    (void)second;

    // Leaving the scene at 4x must not make 0.08 the next controller's base step.
    scene.speed->SpeedUp();
    scene.speed->SpeedUp();
    scene.speed->SpeedUp();
    scene.host.scenes.LoadScene("Main");
    EXPECT_FLOAT_EQ(scene.host.time.fixedDeltaTime, 0.02f);
    GameTimeController* next = GameTimeController::Instance(scene.host);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->SpeedLabel(), "x1");
}
