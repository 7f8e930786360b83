/*
 * Plays the opening of a run through the same buttons and mouse input the player has: a ring of
 * walls and a door are drawn as blueprints, the crew builds them, the door is closed and one wall
 * is taken down again. PlayedGame opens the scene, looks its components up once and turns cells
 * into mouse positions, and the test alternates such gestures with stretches of stepped time
 * before it reads the grid, the strip and the overlay. The stages depend on each other: the hull
 * can read sealed only once the ring is whole and the door closed, and the last stage starts from
 * that sealed hull.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/GameTimeController.h"
#include "Sim/ShipSimBootstrap.h"
#include "UI/BuildDockUI.h"
#include "UI/ContextMenuUI.h"
#include "UI/DockTabsUI.h"
#include "UI/OverlayController.h"
#include "UI/OverlayPanelUI.h"
#include "UI/PlacementTool.h"
#include "UI/TopStripUI.h"

using namespace Tolvaran;
using Engine::CellCoord;
using Engine::MouseButton;

namespace {

constexpr float kDt = 1.0f / 30.0f;

// The game scene as the player meets it, driven through its widgets and the pointer.
struct PlayedGame {
    // The pointers below are borrowed from this host's scene. The constructor looks them up and
    // nothing here deletes them.
    Engine::Host host{Settings()};
    Engine::Scene* scene = nullptr;
    Construction::BuildController* build = nullptr;
    UI::DockTabsUI* tabs = nullptr;
    UI::BuildDockUI* dock = nullptr;
    UI::TopStripUI* strip = nullptr;
    UI::ContextMenuUI* menu = nullptr;
    Engine::Camera2D* camera = nullptr;
    Engine::GridLayout* layout = nullptr;
    UI::PlacementTool* placement = nullptr;

    // Static because it runs inside the initialiser of host, before the other members are set.
    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 5;
        s.consoleLog = false;
        return s;
    }

    PlayedGame() {
        scene = Scenes::Testing::OpenNewRunGameScene(host);
        build = scene->FindComponent<Construction::BuildController>();
        tabs = scene->FindComponent<UI::DockTabsUI>();
        dock = scene->FindComponent<UI::BuildDockUI>();
        strip = scene->FindComponent<UI::TopStripUI>();
        menu = scene->FindComponent<UI::ContextMenuUI>();
        camera = scene->FindComponent<Engine::Camera2D>();
        layout = scene->FindComponent<Engine::GridLayout>();
        placement = scene->FindComponent<UI::PlacementTool>();
        // The test reads the strip straight after construction, so some frames have to run first.
        Seconds(0.5f);
    }

    // Runs whole frames, so it can overshoot s by up to one. The seconds are those handed to the
    // host; at a higher game speed they cover more game time.
    void Seconds(float s) {
        for (float t = 0.0f; t < s; t += kDt) host.Step(kDt);
    }
    // Worked out anew for each gesture, because the result depends on where the camera is.
    Engine::Vec2 ScreenOf(CellCoord c) const { return camera->WorldToScreen(layout->CellCenterWorld(c)); }

    // Build tab, a category, then the item's button.
    void PickItem(const std::string& itemId) {
        if (tabs->Current() != static_cast<int>(UI::DockTab::Build)) tabs->tabButtons[0]->Click();
        dock->categoryButtons[0]->Click();
        // An id that is not in the first category clicks nothing, which is why the test checks
        // ActiveItem after each pick.
        for (Engine::Button* b : dock->Spawned())
            if (b->id == "item_" + itemId) b->Click();
    }
    // The list must not be empty, since its first cell is where the button goes down. One cell is
    // enough, as for the door.
    void Drag(const std::vector<CellCoord>& cells) {
        host.input.SetMousePosition(ScreenOf(cells.front()));
        host.input.PressMouse(MouseButton::Left);
        // Each cell gets a frame of its own. Without the step between moves, only the last
        // position would be left when a frame runs.
        for (CellCoord c : cells) {
            host.input.SetMousePosition(ScreenOf(c));
            host.Step(kDt);
        }
        host.input.ReleaseMouse(MouseButton::Left);
        host.Step(kDt);
        host.Step(kDt);  // the place command is carried out at the next frame's start
    }
    void RightClick(CellCoord c) {
        host.input.SetMousePosition(ScreenOf(c));
        host.input.PressMouse(MouseButton::Right);
        host.Step(kDt);
        host.input.ReleaseMouse(MouseButton::Right);
        host.Step(kDt);
    }
    Grid::CellData Cell(CellCoord c) const { return build->Grid()->GetCell(c); }
};

// The edge of the 7 x 7 starting floor, clockwise from the lower-left corner, without (3, 0).
std::vector<CellCoord> EdgeWithoutDoorway() {
    // Starts at (4, 0) and ends at (2, 0), so a drag along it never crosses the doorway. Each
    // corner is listed once, giving 24 - 1 = 23 cells.
    std::vector<CellCoord> ring;
    for (int x = 4; x <= 6; ++x) ring.push_back({x, 0, 0});
    for (int y = 1; y <= 6; ++y) ring.push_back({6, y, 0});
    for (int x = 5; x >= 0; --x) ring.push_back({x, 6, 0});
    for (int y = 5; y >= 0; --y) ring.push_back({0, y, 0});
    for (int x = 1; x <= 2; ++x) ring.push_back({x, 0, 0});
    return ring;
}

}  // namespace

TEST(GameScreenPlay, WallInTheStartingFloorCloseTheDoorAndTakeAWallDown) {
    PlayedGame game;
    ASSERT_TRUE(game.build && game.tabs && game.dock && game.strip && game.menu && game.camera);
    EXPECT_EQ(game.strip->txtHull->text, "LEAKING");

    game.PickItem("wall");
    ASSERT_NE(game.placement->ActiveItem(), nullptr);
    EXPECT_EQ(game.placement->ActiveItem()->id, "wall");
    const auto ring = EdgeWithoutDoorway();
    game.Drag(ring);
    game.PickItem("door");
    ASSERT_NE(game.placement->ActiveItem(), nullptr);
    game.Drag({{3, 0, 0}});
    int blueprints = 0;
    for (CellCoord c : ring) blueprints += game.Cell(c).HasBlueprint ? 1 : 0;
    EXPECT_EQ(blueprints, static_cast<int>(ring.size()));
    EXPECT_TRUE(game.Cell({3, 0, 0}).HasBlueprint);

    // The crew hauls and builds; the game runs at the top speed.
    for (int i = 0; i < 4; ++i) Sim::GameTimeController::Instance(game.host)->SpeedUp();
    // Looks at what stands in the cell, not at the blueprint flag. The first unfinished wall ends
    // the check.
    auto done = [&game, &ring] {
        for (CellCoord c : ring)
            if (game.Cell(c).Type != Grid::CellType::Wall) return false;
        return game.Cell({3, 0, 0}).Object == Grid::ObjectType::Door;
    };
    // The cap of 600 half seconds turns a stuck crew into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 600 && !done(); ++i) game.Seconds(0.5f);
    ASSERT_TRUE(done()) << "the crew did not finish the walls and the door";
    game.Seconds(1.0f);

    // Doors are built open, so the hull still leaks until the player closes it.
    EXPECT_EQ(game.strip->txtHull->text, "LEAKING");
    game.RightClick({3, 0, 0});
    ASSERT_TRUE(game.menu->IsOpen());
    ASSERT_TRUE(game.menu->toggleDoorSealButton->visible);
    game.menu->toggleDoorSealButton->Click();
    game.Seconds(0.5f);
    EXPECT_EQ(game.strip->txtHull->text, "SEALED");

    // The rooms overlay shows the one room inside, in one colour.
    auto* overlays = game.scene->FindComponent<UI::OverlayController>();
    game.tabs->tabButtons[static_cast<int>(UI::DockTab::Overlays)]->Click();
    game.scene->FindComponent<UI::OverlayPanelUI>()->modeButtons[1]->Click();  // Rooms
    EXPECT_EQ(overlays->Mode(), UI::OverlayMode::Rooms);
    // With walls at 0 and 6 the inside spans 1 to 5 both ways, so the two tiles checked below are
    // opposite corners of the same room.
    EXPECT_EQ(game.scene->FindComponent<Sim::ShipSimBootstrap>()->Rooms().size(), 1u);
    const Engine::TileLayer& tint = *overlays->overlayTileLayer;
    ASSERT_TRUE(tint.HasTile({1, 1, 0}));
    ASSERT_TRUE(tint.HasTile({5, 5, 0}));
    EXPECT_EQ(tint.GetTile({1, 1, 0})->color, UI::OverlayController::kRoomColors[0]);
    EXPECT_EQ(tint.GetTile({5, 5, 0})->color, UI::OverlayController::kRoomColors[0]);

    // The middle of the x = 6 edge, with the room on one side and space on the other, so removing
    // it opens the hull.
    const CellCoord wall{6, 3, 0};
    game.RightClick(wall);
    ASSERT_TRUE(game.menu->IsOpen());
    ASSERT_TRUE(game.menu->deconstructButton->visible);
    game.menu->deconstructButton->Click();
    // The click only gives the order; the crew still has to carry it out, within 120 seconds here.
    for (int i = 0; i < 240 && game.Cell(wall).Type == Grid::CellType::Wall; ++i) game.Seconds(0.5f);
    EXPECT_NE(game.Cell(wall).Type, Grid::CellType::Wall);
    game.Seconds(0.5f);
    EXPECT_EQ(game.strip->txtHull->text, "LEAKING");
}
