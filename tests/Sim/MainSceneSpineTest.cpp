#include <gtest/gtest.h>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"
#include "Run/GameRunContext.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Bootstrapper.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"

using namespace Tolvaran;

// The game scene carries the simulation spine: the run enters Phase1, time runs at 1x and the
// day clock counts days at the speed the controller sets.
TEST(MainSceneSpine, ClockBootstrapAndSpeedRunTogether) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    ASSERT_NE(scene.FindComponent<Jobs::JobManager>(), nullptr);
    ASSERT_NE(scene.FindComponent<Sim::Phase1Bootstrapper>(), nullptr);
    ASSERT_NE(scene.FindComponent<Sim::ShipSimBootstrap>(), nullptr);
    auto* clock = scene.FindComponent<Sim::Phase1Manager>();
    ASSERT_NE(clock, nullptr);
    auto* speed = Sim::GameTimeController::Instance(host);
    ASSERT_NE(speed, nullptr);

    host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(host)->Phase(), RunPhase::Phase1);
    EXPECT_EQ(speed->SpeedLabel(), "x1");

    speed->SpeedUp();
    speed->SpeedUp();
    speed->SpeedUp();  // 4x: one day per 4.5 s of real time
    for (int i = 0; i < 46; ++i) host.Step(0.1f);
    EXPECT_EQ(clock->Day(), 1);
}
