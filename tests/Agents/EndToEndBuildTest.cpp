#include <string>

#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Build/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Backend.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Jobs/JobManager.h"
#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

// The road of one blueprint: a crew member hauls the wall's alloys from the stack to the
// blueprint, builds it, and the board empties.
TEST(EndToEndBuild, CrewMemberSuppliesAndBuildsOneWall) {
    Engine::Host host(WorkerScene::Settings(3));
    auto log = std::make_shared<Engine::CapturingSink>();
    host.log.AddSink(log);
    Build::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    CrewManager* crew = nullptr;
    auto alloys = MakeDef("Alloys", ResourceType::Alloys);

    host.scenes.Register("Main", [&](Engine::Scene& scene) {
        auto& layoutObject = scene.CreateObject("Grid");
        auto& layout = layoutObject.AddComponent<Engine::GridLayout>();
        auto layer = [&](const char* name) {
            auto& l = scene.CreateObject(name, &layoutObject).AddComponent<Engine::TileLayer>();
            l.layout = &layout;
            return &l;
        };
        jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
        build = &scene.CreateObject("Build").AddComponent<Build::BuildController>();
        build->gridSize = {12, 12};
        build->gridLayout = &layout;
        build->floorLayer = layer("Floor");
        build->wallLayer = layer("Walls");
        build->objectLayer = layer("Objects");
        build->blueprintLayer = layer("Blueprints");
        build->scaffoldLayer = layer("Scaffold");
        build->jobManager = jobs;
        build->tileSetId = "basic";
        build->InitialiseGrids();
        world = &scene.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
        world->gridLayout = &layout;
        world->refTileLayer = build->floorLayer;
        world->grid = build->Grid();
        world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
        world->defs = {alloys};
        crew = &scene.CreateObject("Crew").AddComponent<CrewManager>();
        crew->startingCrew = 1;
        crew->build = build;
        crew->gridLayout = &layout;
        crew->floorTileLayer = build->floorLayer;
        crew->jobManager = jobs;
        crew->resourceWorld = world;
        build->resourceWorld = world;
        build->crewManager = crew;
    });
    host.scenes.LoadScene("Main");
    build->PlaceInitialFloorRect({0, 0, 0}, 7, 7);
    int accepted = 0;
    ASSERT_TRUE(world->TrySpawn(alloys, 20, {1, 1, 0}, accepted));
    Core::Resources::ResourceStack* stack = nullptr;
    world->TryGetStack({1, 1, 0}, stack);

    Engine::HeadlessBackend backend;
    Engine::FrameLoopOptions options;
    options.maxGameSeconds = 0.2;  // the roster places its pawn
    Engine::RunFrameLoop(host, backend, options);
    ASSERT_EQ(crew->AliveCount(), 1);

    const CellCoord wallCell{5, 3, 0};
    const Build::BuildItemSO* wall = build->FindBuildItemById("wall");
    ASSERT_NE(wall, nullptr);
    build->SetActiveBuildItem(wall);
    ASSERT_TRUE(build->TryDesignateAtMouseWithActiveItem(wallCell));
    ASSERT_FALSE(jobs->Tasks().empty());  // the supply haul

    options.maxGameSeconds = 120.0;
    options.stopWhen = [&](Engine::Host&) {
        return build->Grid()->GetCell(wallCell).Type == Grid::CellType::Wall && jobs->Tasks().empty();
    };
    Engine::RunFrameLoop(host, backend, options);

    Grid::CellData cd = build->Grid()->GetCell(wallCell);
    EXPECT_EQ(cd.Type, Grid::CellType::Wall);
    EXPECT_FALSE(cd.HasBlueprint);
    EXPECT_EQ(stack->Amount(), 20 - wall->costAlloys);
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_TRUE(jobs->Tasks().empty());
    EXPECT_GT(crew->Crew()[0]->ConstructionXP + crew->Crew()[0]->Construction, 0);
    EXPECT_LT(host.time.time, 60.0);
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
