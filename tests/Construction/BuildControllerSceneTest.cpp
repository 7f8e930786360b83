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

// The game scene lays the starting floor and stacks, and the mouse places blueprints on it.
TEST(BuildControllerInMainScene, StartingShipAndAPlacedWall) {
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
    ASSERT_NE(build, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(log->Contains("BuildController:"));
    EXPECT_FALSE(log->Contains("PlaceInitialFloorRect:"));
    int floors = 0;
    for (CellCoord c : build->Grid()->AllCellsInBounds()) floors += build->Grid()->GetCell(c).Type == Grid::CellType::Floor;
    EXPECT_EQ(floors, 49);
    EXPECT_TRUE(build->floorLayer->HasTile({6, 6, 0}));
    EXPECT_GT(world->GetTotal(Core::ResourceType::Alloys), 0);

    build->SetActiveBuildItem(build->FindBuildItemById("wall"));
    auto* camera = scene.FindComponent<Engine::Camera2D>();
    host.input.SetMousePosition(camera->WorldToScreen(build->gridLayout->CellCenterWorld({3, 7, 0})));
    host.input.PressMouse(Engine::MouseButton::Left);
    host.Step(0.02f);
    host.input.ReleaseMouse(Engine::MouseButton::Left);
    host.Step(0.02f);
    EXPECT_TRUE(build->Grid()->GetCell({3, 7, 0}).HasBlueprint);
    bool hauled = false;
    for (const auto& t : scene.FindComponent<Jobs::JobManager>()->Tasks())
        hauled = hauled || (t->Type == Jobs::TaskType::HaulResource && t->Cell == CellCoord{3, 7, 0});
    EXPECT_TRUE(hauled);
}
