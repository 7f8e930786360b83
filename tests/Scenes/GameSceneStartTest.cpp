#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Scenes/GameScene.h"

namespace Tolvaran::Scenes {
namespace {

// The starting floor sits in the middle of the map, whatever its size, so the ship can grow on
// every side; the floor keeps its cells (0, 0) to (6, 6) and the view opens on its middle.
TEST(GameSceneStart, TheStartingFloorSitsInTheMiddleOfEveryMapSize) {
    for (int size : {80, 100, 120, 12}) {
        Engine::HostSettings hostSettings;
        hostSettings.consoleLog = false;
        Engine::Host host(hostSettings);
        GameScene game;
        host.scenes.Register("Main", [&](Engine::Scene& scene) {
            GameSceneSettings settings;
            settings.gridWidth = size;
            settings.gridHeight = size;
            game = BuildGameScene(scene, settings);
        });
        host.scenes.LoadScene("Main");
        host.Step(0.05f);

        const Grid::GridData& grid = *game.grid;
        const Engine::CellCoord low = grid.OriginCell();
        const Engine::CellCoord high{low.x + grid.Size().x - 1, low.y + grid.Size().y - 1, 0};
        // Cells left of and right of the floor (x 0 to 6), below and above it (y 0 to 6).
        const int left = 0 - low.x, right = high.x - 6, below = 0 - low.y, above = high.y - 6;
        EXPECT_LE(std::abs(left - right), 1) << size;
        EXPECT_LE(std::abs(below - above), 1) << size;
        EXPECT_GT(std::min({left, right, below, above}), 0) << size << ": room for a wall ring on every side";
        for (Engine::CellCoord corner : {Engine::CellCoord{0, 0, 0}, Engine::CellCoord{6, 6, 0}})
            EXPECT_EQ(grid.GetCell(corner).Type, Grid::CellType::Floor) << size;
        EXPECT_EQ(grid.GetCell({7, 3, 0}).Type, Grid::CellType::Void) << size;

        const Engine::Vec2 middle = game.gridLayout->CellToWorld({0, 0, 0}) + Engine::Vec2{3.5f, 3.5f} * game.gridLayout->cellSize;
        EXPECT_NEAR(game.camera->Position().x, middle.x, 1e-4f) << size;
        EXPECT_NEAR(game.camera->Position().y, middle.y, 1e-4f) << size;
    }
}

// Every object the composition root makes updates in one of the frame's named phases: one made
// outside them would update after them all, among the pawns and stacks of the running game.
TEST(GameSceneStart, EveryObjectMadeWhileBuildingIsInAFramePhase) {
    Engine::HostSettings hostSettings;
    hostSettings.consoleLog = false;
    Engine::Host host(hostSettings);
    std::vector<std::string> outside;
    std::size_t phases = 0;
    host.scenes.Register("Main", [&](Engine::Scene& scene) {
        BuildGameScene(scene, GameSceneSettings{});
        for (const auto& object : scene.Objects())
            if (!scene.Phases().IsPlaced(*object)) outside.push_back(object->Name());
        phases = scene.Phases().Phases().size();
    });
    host.scenes.LoadScene("Main");
    EXPECT_TRUE(outside.empty()) << outside.front();
    EXPECT_GT(phases, 1u);
}

}  // namespace
}  // namespace Tolvaran::Scenes
