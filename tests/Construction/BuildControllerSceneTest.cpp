/*
 * Opens the real game scene for a new run and checks that the construction controller starts
 * cleanly and lays the first floor. The log sink is attached before the scene opens, so complaints
 * made during start-up are caught.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Construction/BuildController.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Jobs/JobManager.h"
#include "Scenes/GameSceneFixtures.h"

using namespace Tolvaran;
using Engine::CellCoord;

// The game scene lays the starting floor and its stacks.
TEST(BuildControllerInMainScene, StartingShip) {
    Engine::HostSettings settings;
    settings.seed = 3;
    settings.consoleLog = false;
    Engine::Host host(settings);
    auto log = std::make_shared<Engine::CapturingSink>();
    host.log.AddSink(log);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    host.Step(0.1f);
    host.Step(0.1f);

    auto* build = scene.FindComponent<Construction::BuildController>();
    auto* world = scene.FindComponent<Core::Resources::ResourceWorld>();
    // Fatal checks, because both pointers are dereferenced below.
    ASSERT_NE(build, nullptr);
    ASSERT_NE(world, nullptr);
    // The controller's own messages begin with its name and a colon, so this one search covers all
    // messages of that form.
    EXPECT_FALSE(log->Contains("BuildController:"));
    EXPECT_FALSE(log->Contains("PlaceInitialFloorRect:"));
    int floors = 0;
    // Each comparison adds 1 or 0, which makes the sum a count of floor cells.
    for (CellCoord c : build->Grid()->AllCellsInBounds()) floors += build->Grid()->GetCell(c).Type == Grid::CellType::Floor;
    EXPECT_EQ(floors, 49);
    EXPECT_TRUE(build->Tiles().floorLayer->HasTile({6, 6, 0}));
    EXPECT_GT(world->GetTotal(Core::ResourceType::Alloys), 0);
}
