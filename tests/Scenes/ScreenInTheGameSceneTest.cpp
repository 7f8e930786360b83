#include <gtest/gtest.h>

#include <string>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/BuildDockUI.h"
#include "UI/ContextMenuUI.h"
#include "UI/DockTabsUI.h"
#include "UI/InspectorPanel.h"
#include "UI/MainMenu.h"
#include "UI/ObjectivesCardUI.h"

using namespace Tolvaran;
using Engine::CellCoord;

namespace {

// The real game scene with two crew members on the starting floor, built by the composition
// root, so that the screen's parts are wired as the player meets them.
struct ScreenInTheGameScene : ::testing::Test {
    Engine::Host host{Scenes::Testing::QuietGameHostSettings(5)};
    Scenes::GameScene game;

    void SetUp() override {
        Scenes::Testing::RegisterSmallGameScene(host, game);
        host.scenes.LoadScene("Main");
        RunFor(0.5f);  // the starting floor and stacks are laid and the crew placed
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) host.Step(1.0f / 30.0f);
    }
    // A finished item, as if the crew had built it.
    void BuildNow(const std::string& id, CellCoord cell) {
        ASSERT_TRUE(game.build->Designate(*game.build->FindBuildItemById(id), cell, Construction::Rot4::R0)) << id;
        ASSERT_TRUE(game.build->TryBuildNowFromBlueprint(cell)) << id;
    }
    void TapEscape() {
        host.input.PressKey(Engine::Key::Escape);
        host.Step(1.0f / 30.0f);
        host.input.ReleaseKey(Engine::Key::Escape);
        host.Step(1.0f / 30.0f);
    }
};

// A purifier with an airtight door and a plain door beside it: each shows its own figures and
// controls, and none shows the purifier's day but the purifier.
TEST_F(ScreenInTheGameScene, EachObjectsInspectorShowsItsOwnFiguresAndControls) {
    const CellCoord purifier{2, 2, 0}, airlock{3, 2, 0}, door{2, 3, 0};
    BuildNow("waste_purifier", purifier);
    BuildNow("door_airlock", airlock);
    BuildNow("door", door);
    BuildNow("waste_tank", {1, 2, 0});  // joined to the purifier, with waste to purify
    game.dayClock->AdvanceDay();
    ASSERT_GT(game.wasteSystem->AddWasteNear({1, 2, 0}, 10.0f, 0), 0.0f);
    game.dayClock->AdvanceDay();  // the purifier's day is recorded: it had no power
    UI::InspectorPanel& inspector = *game.screen.inspector;
    struct Case {
        CellCoord cell;
        const char* says;
        bool airlockControls;
        bool purifierDay;
    };
    const Case cases[] = {
        {purifier, "A purifier:", false, true},
        {airlock, "Airtight door", true, false},
        {door, "Door, ", false, false},
    };
    for (const Case& c : cases) {
        inspector.ShowCell(c.cell, game.grid->GetCell(c.cell));
        const std::string& body = inspector.bodyText->text;
        EXPECT_NE(body.find(c.says), std::string::npos) << body;
        EXPECT_EQ(body.find("Last day:") != std::string::npos, c.purifierDay) << body;
        EXPECT_EQ(inspector.cycleToEvaButton->visible, c.airlockControls) << body;
        EXPECT_EQ(inspector.airlockStatusText->visible, c.airlockControls) << body;
        for (const char* record : {"Object: ", "RoomId", "Build cost: A", "YES", "WasteSystem", "BuildDoor"})
            EXPECT_EQ(body.find(record), std::string::npos) << record << " in\n" << body;
    }
    inspector.ShowCell(purifier, game.grid->GetCell(purifier));
    EXPECT_NE(inspector.bodyText->text.find("Last day: stopped, no power reached it."), std::string::npos)
        << inspector.bodyText->text;
}

// Escape closes what is open, nearest first, and only then opens the menu; Resume closes it.
TEST_F(ScreenInTheGameScene, EscapeClosesWhatIsOpenBeforeItOpensTheMenu) {
    UI::MainMenu& menu = *game.menu;
    UI::DockTabsUI& tabs = *game.screen.dockTabs;
    UI::BuildDockUI& dock = *game.screen.buildDock;
    tabs.SetTab(static_cast<int>(UI::DockTab::Build));
    dock.OpenStructure();
    game.screen.placement->SetActiveItem(game.build->FindBuildItemById("wall"));
    game.screen.contextMenu->Show({1, 1, 0}, {300.0f, 300.0f});

    TapEscape();
    EXPECT_FALSE(game.screen.contextMenu->IsOpen());
    EXPECT_NE(game.screen.placement->ActiveItem(), nullptr) << "one thing at a time";
    TapEscape();
    EXPECT_EQ(game.screen.placement->ActiveItem(), nullptr);
    TapEscape();
    EXPECT_FALSE(dock.IsPaletteOpen());
    EXPECT_EQ(tabs.Current(), static_cast<int>(UI::DockTab::Build));
    TapEscape();
    EXPECT_EQ(tabs.Current(), -1);
    EXPECT_FALSE(menu.IsOpen());
    TapEscape();
    EXPECT_TRUE(menu.IsOpen()) << "nothing left to close: the menu opens";
    menu.resumeButton->Click();
    EXPECT_FALSE(menu.IsOpen());
}

// A bare tray grows nothing: the objective ticks once a crop is planted and water reaches it.
TEST_F(ScreenInTheGameScene, GrowFoodTicksOnlyForAPlantedTrayWithWater) {
    UI::ObjectivesCardUI& card = *game.screen.objectives;
    auto growsFood = [&] {
        card.Refresh();
        return card.lines[2]->text.rfind("[x]", 0) == 0;
    };
    const CellCoord tray{4, 4, 0};
    BuildNow("hydroponics_tray", tray);
    EXPECT_FALSE(growsFood()) << card.lines[2]->text;
    Grid::CellData cd = game.grid->GetCell(tray);
    cd.HydroCropId = "lettuce";
    cd.HydroPlanted = true;
    game.grid->OverwriteCellData(tray, cd);
    EXPECT_FALSE(growsFood()) << "planted, but no water reaches it";

    BuildNow("water_pump", {5, 4, 0});
    BuildNow("water_tank", {5, 5, 0});
    game.dayClock->AdvanceDay();  // the new network and its pump count from this day
    ASSERT_GT(game.waterSystem->AddWaterNear({5, 5, 0}, 50.0f, 0), 0.0f);
    EXPECT_TRUE(growsFood()) << card.lines[2]->text;
}

}  // namespace
