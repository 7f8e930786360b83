/*
 * Checks the first frames of a run: a new run lays its floor and then scatters resources, while a
 * pending save is applied one frame later in place of both. Each test builds a BootstrapScene,
 * steps the host by hand and reads back the phase, the grid and the resource stacks. The
 * grid-change event and the save loader write to one shared call list, so its entries show which
 * step ran, in which frame and in which phase. Loading the scene leaves the run in Boot; the first
 * step moves it to Phase1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Construction/BuildController.h"
#include "Construction/TileSetSO.h"
#include "Core/Resources/ResourceStackTemplate.h"
#include "Core/Resources/ResourceWorld.h"
#include "Core/Resources/StartingResourcesSpawner.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Run/GameRunContext.h"
#include "Sim/Phase1Bootstrapper.h"

using namespace Tolvaran;

namespace {

Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.consoleLog = false;
    return s;
}

// Stands in for the save service, recording each call with the frame it happened in.
struct FakeSave : IPendingSaveLoader {
    explicit FakeSave(Engine::Host& h) : host(h) {}

    bool HasPendingSave() const override { return savePending; }
    // An empty failReason means success, and the caller's reason is overwritten in both cases. The
    // call is recorded before the result is known, so failed attempts show up in the list too.
    bool ApplyPendingSave(std::string& reason) override {
        Record("apply save");
        reason = failReason;
        return failReason.empty();
    }

    // Builds entries such as "floor @1 phase Phase1". The scene must hold a GameRunContext by
    // then, since the instance is used without a null check.
    void Record(const std::string& what) {
        calls.push_back(what + " @" + std::to_string(host.time.frameCount) + " phase " +
                        RunPhaseName(GameRunContext::Instance(host)->Phase()));
    }

    Engine::Host& host;
    bool savePending = false;
    std::string failReason;
    std::vector<std::string> calls;
};

// The bootstrap with the real construction controller and resource spawner of a small grid.
// The floor's grid change is recorded with its frame and phase; the spawner scatters only over
// floor, so stacks after the first frame also show that the floor came first.
struct BootstrapScene {
    // With wireBuild false only the bootstrap's own pointer stays null. The controller and its
    // grid still exist, so the helpers below keep working.
    explicit BootstrapScene(bool savePending, std::string failReason = {}, bool wireBuild = true)
        : host(QuietHost()), save(host) {
        log = std::make_shared<Engine::CapturingSink>();
        host.log.AddSink(log);
        save.savePending = savePending;
        save.failReason = std::move(failReason);
        tileSet.FloorTile = "floor";
        // The host keeps this function, so wireBuild is captured by value; the rest is reached
        // through this fixture, which owns the host.
        host.scenes.Register("Main", [&, wireBuild](Engine::Scene& s) {
            s.CreateObject("RunContext").AddComponent<GameRunContext>();
            auto& gridObject = s.CreateObject("Grid");
            auto& layout = gridObject.AddComponent<Engine::GridLayout>();
            auto& floor = s.CreateObject("Floor", &gridObject).AddComponent<Engine::TileLayer>();
            floor.layout = &layout;
            build = &s.CreateObject("Build").AddComponent<Construction::BuildController>();
            build->autoLoadBuildItems = false;
            build->gridSize = {12, 12};
            build->Tiles().floorLayer = &floor;
            build->Tiles().wallLayer = &s.CreateObject("Walls", &gridObject).AddComponent<Engine::TileLayer>();
            build->tileSet = &tileSet;
            // Runs after the size, layers and tile set are assigned and before the grid pointer is
            // handed to the world and the spawner. Subscribing afterwards keeps any change raised
            // during setup out of the call list.
            build->InitialiseGrids();
            build->OnGridChanged.Subscribe([this] { save.Record("floor"); });
            world = &s.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
            world->gridLayout = &layout;
            world->refTileLayer = &floor;
            world->grid = build->Grid();
            world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
            world->defs = {alloys};
            auto& spawner = s.CreateObject("StartingResources").AddComponent<Core::Resources::StartingResourcesSpawner>();
            spawner.grid = build->Grid();
            spawner.resourceWorld = world;
            spawner.alloys = alloys;
            auto& boot = s.CreateObject("Bootstrap").AddComponent<Sim::Phase1Bootstrapper>();
            boot.build = wireBuild ? build : nullptr;
            boot.startingResources = &spawner;
            boot.saveLoader = &save;
        });
        host.scenes.LoadScene("Main");
    }

    int FloorCells() const {
        int n = 0;
        for (Engine::CellCoord c : build->Grid()->AllCellsInBounds())
            if (build->Grid()->PeekCell(c).Type == Grid::CellType::Floor) ++n;
        return n;
    }
    std::size_t Stacks() const { return world->AllStacks().size(); }

    // Must stay above save, which takes a reference to it: members are built in the order they are
    // declared.
    Engine::Host host;
    FakeSave save;
    Construction::TileSetSO tileSet;
    // Filled in through a non-const pointer, then kept as const. As a member initialiser it is
    // ready before the constructor body loads the scene that shares it.
    std::shared_ptr<const Core::Resources::ResourceDefSO> alloys = [] {
        auto def = std::make_shared<Core::Resources::ResourceDefSO>();
        def->id = "Alloys";
        def->resourceType = Core::ResourceType::Alloys;
        def->stackLimit = 50;
        return def;
    }();
    // Both are owned by the scene and stay null until its setup function has run.
    Construction::BuildController* build = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    std::shared_ptr<Engine::CapturingSink> log;
};

}  // namespace

// The second step would add another entry if the floor were laid again. The floor covers 49 of the
// 144 grid cells; the number of stacks is left open, as long as there are some.
TEST(Phase1Bootstrapper, NewRunLaysFloorThenResourcesInPhase1) {
    BootstrapScene scene(false);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Boot);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    scene.host.Step(0.1f);
    EXPECT_EQ(scene.save.calls, (std::vector<std::string>{"floor @1 phase Phase1"}));
    EXPECT_EQ(scene.FloorCells(), 7 * 7);
    EXPECT_GT(scene.Stacks(), 0u);
}

// After the first step the phase has changed but the loader has not been called. Three more steps
// reach frame 4, so the single entry at frame 2 also shows that the save is applied only once.
TEST(Phase1Bootstrapper, PendingSaveIsAppliedOneFrameLaterInsteadOfANewShip) {
    BootstrapScene scene(true);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    EXPECT_TRUE(scene.save.calls.empty());
    for (int i = 0; i < 3; ++i) scene.host.Step(0.1f);
    EXPECT_EQ(scene.save.calls, (std::vector<std::string>{"apply save @2 phase Phase1"}));
    EXPECT_EQ(scene.FloorCells(), 0);
    EXPECT_EQ(scene.Stacks(), 0u);
    EXPECT_EQ(scene.log->Count(Engine::LogLevel::Error), 0);
}

// The loader fails at frame 2 and frame 3 still runs, so one entry means there is no retry. The
// logged text is a fixed prefix followed by the loader's reason, unchanged.
TEST(Phase1Bootstrapper, FailedSaveIsLoggedAndNothingElseHappens) {
    BootstrapScene scene(true, "Missing core scene references (Build/Phase/Resources/Crew).");
    for (int i = 0; i < 3; ++i) scene.host.Step(0.1f);
    EXPECT_EQ(scene.save.calls, (std::vector<std::string>{"apply save @2 phase Phase1"}));
    EXPECT_EQ(scene.Stacks(), 0u);
    EXPECT_TRUE(scene.log->Contains("Save load failed: Missing core scene references (Build/Phase/Resources/Crew)."));
}

TEST(Phase1Bootstrapper, WithoutConstructionNoStartingResourcesEither) {
    BootstrapScene scene(false, {}, false);
    scene.host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(scene.host)->Phase(), RunPhase::Phase1);
    EXPECT_TRUE(scene.save.calls.empty());
    EXPECT_EQ(scene.Stacks(), 0u);
}
