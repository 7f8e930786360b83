#include <string>

#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Backend.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Headless/RunReport.h"
#include "Jobs/JobManager.h"
#include "Scenes/GameScene.h"
#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

// The road of one blueprint in the real game scene, built by the game's own composition root
// so that a fault in its wiring fails here: a crew member hauls the wall's alloys from the
// starting stacks to the blueprint, builds it, and the board empties.
TEST(EndToEndBuild, CrewMemberSuppliesAndBuildsOneWall) {
    Engine::Host host(WorkerScene::Settings(3));
    Scenes::GameScene game;
    host.scenes.Register("Main", [&](Engine::Scene& scene) {
        Scenes::GameSceneSettings settings;
        settings.gridWidth = 12;
        settings.gridHeight = 12;
        settings.defaultCrewSize = 1;
        game = Scenes::BuildGameScene(scene, settings);
    });
    host.scenes.LoadScene("Main");

    Engine::HeadlessBackend backend;
    Engine::FrameLoopOptions options;
    options.maxGameSeconds = 0.2;  // the starting floor and stacks are laid and the roster places its pawn
    Engine::RunFrameLoop(host, backend, options);
    ASSERT_EQ(game.crew->AliveCount(), 1);
    const int alloysBefore = game.resourceWorld->GetTotal(ResourceType::Alloys);
    ASSERT_GT(alloysBefore, 0);

    const CellCoord wallCell{5, 3, 0};
    const Construction::BuildItemSO* wall = game.build->FindBuildItemById("wall");
    ASSERT_NE(wall, nullptr);
    ASSERT_GT(wall->costAlloys, 0);
    ASSERT_TRUE(game.build->Designate(*wall, wallCell, Construction::Rot4::R0));
    ASSERT_FALSE(game.jobs->Tasks().empty());  // the supply haul

    options.maxGameSeconds = 120.0;
    options.stopWhen = [&](Engine::Host&) {
        return game.grid->GetCell(wallCell).Type == Grid::CellType::Wall && game.jobs->Tasks().empty();
    };
    Engine::RunFrameLoop(host, backend, options);

    Grid::CellData cd = game.grid->GetCell(wallCell);
    EXPECT_EQ(cd.Type, Grid::CellType::Wall);
    EXPECT_FALSE(cd.HasBlueprint);
    EXPECT_EQ(game.resourceWorld->GetTotal(ResourceType::Alloys), alloysBefore - wall->costAlloys);
    for (auto* stack : game.resourceWorld->AllStacks()) EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_TRUE(game.jobs->Tasks().empty());
    EXPECT_GT(game.crew->Crew()[0]->ConstructionXP + game.crew->Crew()[0]->Construction, 0);
    EXPECT_LT(host.time.time, 60.0);
    // The run-state list reaches every system: its report shows the wall and the crew.
    Engine::Json report = Headless::BuildRunReport(*game.runState);
    EXPECT_EQ(report["cells"].value("Wall", 0), 1);
    EXPECT_EQ(report["crew"]["alive"], 1);
    EXPECT_EQ(report["tasks"], 0);
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
