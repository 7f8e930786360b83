#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Sim/Phase1Bootstrapper.h"

using namespace Tolvaran;

namespace {

Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.consoleLog = false;
    return s;
}

// Stands in for construction, the resource spawner and the save service, recording each call
// with the frame it happened in.
struct FakeCollaborators : Sim::IInitialFloorBuilder, Sim::IStartingResources, Sim::IPendingSaveLoader {
    explicit FakeCollaborators(Engine::Host& h) : host(h) {}

    void PlaceInitialFloorRect(Engine::CellCoord bottomLeft, int width, int height) override {
        Record("floor " + std::to_string(bottomLeft.x) + "," + std::to_string(bottomLeft.y) + "," +
               std::to_string(bottomLeft.z) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void SpawnStartingResources() override { Record("resources"); }
    bool HasPendingSave() const override { return savePending; }
    bool ApplyPendingSave(std::string& reason) override {
        Record("apply save");
        reason = failReason;
        return failReason.empty();
    }

    void Record(const std::string& what) {
        calls.push_back(what + " @" + std::to_string(host.time.frameCount) + " phase " +
                        RunPhaseName(GameRunContext::Instance(host)->Phase()));
    }

    Engine::Host& host;
    bool savePending = false;
    std::string failReason;
    std::vector<std::string> calls;
};

struct BootstrapScene {
    explicit BootstrapScene(bool savePending, std::string failReason = {}, bool wireBuild = true)
        : host(QuietHost()), fakes(host) {
        log = std::make_shared<Engine::CapturingSink>();
        host.log.AddSink(log);
        fakes.savePending = savePending;
        fakes.failReason = std::move(failReason);
        host.scenes.Register("Main", [&, wireBuild](Engine::Scene& s) {
            s.CreateObject("RunContext").AddComponent<GameRunContext>();
            auto& boot = s.CreateObject("Bootstrap").AddComponent<Sim::Phase1Bootstrapper>();
            boot.build = wireBuild ? &fakes : nullptr;
            boot.startingResources = &fakes;
            boot.saveLoader = &fakes;
        });
        host.scenes.LoadScene("Main");
    }

    Engine::Host host;
    FakeCollaborators fakes;
    std::shared_ptr<Engine::CapturingSink> log;
};

}  // namespace

TEST(Phase1Bootstrapper, NewRunLaysFloorThenResourcesInPhase1) {
    BootstrapScene scene(false);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Boot);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    scene.host.Step(0.1f);
    EXPECT_EQ(scene.fakes.calls,
              (std::vector<std::string>{"floor 0,0,0 7x7 @1 phase Phase1", "resources @1 phase Phase1"}));
}

TEST(Phase1Bootstrapper, PendingSaveIsAppliedOneFrameLaterInsteadOfANewShip) {
    BootstrapScene scene(true);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    EXPECT_TRUE(scene.fakes.calls.empty());
    for (int i = 0; i < 3; ++i) scene.host.Step(0.1f);
    EXPECT_EQ(scene.fakes.calls, (std::vector<std::string>{"apply save @2 phase Phase1"}));
    EXPECT_EQ(scene.log->Count(Engine::LogLevel::Error), 0);
}

TEST(Phase1Bootstrapper, FailedSaveIsLoggedAndNothingElseHappens) {
    BootstrapScene scene(true, "Missing core scene references (Build/Phase/Resources/Crew).");
    for (int i = 0; i < 3; ++i) scene.host.Step(0.1f);
    EXPECT_EQ(scene.fakes.calls, (std::vector<std::string>{"apply save @2 phase Phase1"}));
    EXPECT_TRUE(scene.log->Contains("Save load failed: Missing core scene references (Build/Phase/Resources/Crew)."));
}

TEST(Phase1Bootstrapper, WithoutConstructionNoStartingResourcesEither) {
    BootstrapScene scene(false, {}, false);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    EXPECT_TRUE(scene.fakes.calls.empty());
}
