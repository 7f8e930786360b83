#include <gtest/gtest.h>

#include <fstream>

#include "Agents/CrewManager.h"
#include "Save/SaveGameFixture.h"
#include "Sim/Phase1Manager.h"
#include "Scenes/Scenes.h"
#include "UI/Launch/CrewLostSummaryUI.h"
#include "UI/MainMenu.h"
#include "UI/NewRun/MainMenuController.h"

using namespace Tolvaran;
using Engine::Key;
using Engine::MouseButton;
using Engine::Vec2;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;

namespace {

// The real game scene with its menu; frames of 0.02 s so the 0.12 s grace spans several.
struct MenuScene : ::testing::Test {
    SaveHost h{FreshDataDir()};
    UI::MainMenu* menu = nullptr;
    const Vec2 outside{5.0f, 5.0f};

    void SetUp() override {
        h.Start(0.2f);
        menu = h.game.menu;
        ASSERT_NE(menu, nullptr);
        // Where a back end would have drawn the popup's first button.
        menu->saveButton->screenRect = {400.0f, 300.0f, 220.0f, 40.0f};
    }
    void Frame() { h.host->Step(0.02f); }
    void ReleaseAt(Vec2 p) {
        h.host->input.SetMousePosition(p);
        h.host->input.PressMouse(MouseButton::Left);
        h.host->input.ReleaseMouse(MouseButton::Left);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace

TEST_F(MenuScene, TheOpeningClickAndTapsWithinTheGraceTimeDoNotCloseIt) {
    menu->menuButton->Click();
    ReleaseAt(outside);  // the release of the click that opened it
    Frame();
    EXPECT_TRUE(menu->IsOpen());
    Frame();             // nothing held: the outside close is armed
    ReleaseAt(outside);  // 0.04 s after opening: inside the grace time
    Frame();
    EXPECT_TRUE(menu->IsOpen());
    Frames(5);
    ReleaseAt(outside);
    Frame();
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(MenuScene, ItsOwnButtonsRunAndDoNotCountAsOutside) {
    menu->OpenMenu();
    Frames(10);
    ReleaseAt({450.0f, 320.0f});
    menu->saveButton->Click();
    Frame();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->toastPanel.visible);
    EXPECT_EQ(menu->toastText->text, "Game saved.");
    EXPECT_TRUE(std::ifstream(h.SavePath()).good());
}

TEST_F(MenuScene, EscapeOpensAndClosesIt) {
    h.host->input.PressKey(Key::Escape);
    Frame();
    h.host->input.ReleaseKey(Key::Escape);
    EXPECT_TRUE(menu->IsOpen());
    Frame();
    h.host->input.PressKey(Key::Escape);
    Frame();
    h.host->input.ReleaseKey(Key::Escape);
    EXPECT_FALSE(menu->IsOpen());
}

// Load goes through the loading scene into a new game scene that takes the save; a file that
// cannot be loaded leaves the game as it is and says why.
TEST_F(MenuScene, LoadReloadsTheSceneFromTheSaveOrSaysWhyNot) {
    menu->loadingSceneName = "Main";  // this host has no loading screen
    h.game.dayClock->ApplySaveState(6, 0.1f);
    menu->OnSaveGame();
    Frame();  // saved at the start of the frame
    h.game.dayClock->ApplySaveState(9, 0.1f);
    menu->OnLoadGame();
    Frames(4);  // the load is carried out at the next frame's start
    EXPECT_EQ(h.game.dayClock->Day(), 6);  // a new scene, from the save
    EXPECT_TRUE(h.game.menu->toastPanel.visible);
    EXPECT_EQ(h.game.menu->toastText->text, "Game loaded.");

    menu = h.game.menu;
    std::ofstream(h.SavePath(), std::ios::trunc) << "{\"day\": \"x\"";
    menu->OnLoadGame();
    h.game.dayClock->ApplySaveState(8, 0.1f);
    Frame();
    EXPECT_EQ(h.game.dayClock->Day(), 8);  // the running game goes on untouched
    EXPECT_EQ(menu->toastText->text.rfind("Load failed: ", 0), 0u) << menu->toastText->text;
    EXPECT_TRUE(h.log->Contains("Load failed: "));
}

// The whole way back into a saved run: Save in the game, Main Menu, Continue on the title
// screen, the loading screen, and the game scene with the saved run in it.
TEST(ContinueFromTitle, TheTitleScreensContinueLeadsIntoTheSavedRun) {
    Engine::HostSettings s;
    s.seed = 3;
    s.consoleLog = false;
    s.dataDir = FreshDataDir();
    Engine::Host host(s);
    Scenes::RegisterAllScenes(host.scenes);
    host.scenes.LoadScene("Main");
    for (int i = 0; i < 5; ++i) host.Step(0.05f);
    auto* dayClock = host.scenes.ActiveScene()->FindComponent<Sim::Phase1Manager>();
    auto* menu = host.scenes.ActiveScene()->FindComponent<UI::MainMenu>();
    ASSERT_TRUE(dayClock && menu);
    dayClock->ApplySaveState(11, 0.3f);
    menu->saveButton->Click();
    host.Step(0.05f);  // saved at the start of the frame
    menu->mainMenuButton->Click();
    host.Step(0.05f);
    ASSERT_EQ(host.scenes.ActiveScene()->Name(), "MainMenu");
    auto* title = host.scenes.ActiveScene()->FindComponent<UI::MainMenuController>();
    ASSERT_NE(title, nullptr);
    title->continueButton->Click();
    for (int i = 0; i < 60 && host.scenes.ActiveScene()->Name() != "Main"; ++i) host.Step(0.05f);
    ASSERT_EQ(host.scenes.ActiveScene()->Name(), "Main");
    for (int i = 0; i < 3; ++i) host.Step(0.05f);
    dayClock = host.scenes.ActiveScene()->FindComponent<Sim::Phase1Manager>();
    EXPECT_EQ(dayClock->Day(), 11);
    EXPECT_NEAR(dayClock->CollapseLevel(), 0.3f, 1e-6f);
}

// A run saved and then lost: the title screen's Continue is off and says why, and the save can
// still be loaded by hand from the in-game menu of a new run.
TEST(ContinueFromTitle, ARunThatEndedIsNotContinuedButCanBeLoaded) {
    Engine::HostSettings s;
    s.seed = 3;
    s.consoleLog = false;
    s.dataDir = FreshDataDir();
    Engine::Host host(s);
    Scenes::RegisterAllScenes(host.scenes);
    host.scenes.LoadScene("Main");
    for (int i = 0; i < 5; ++i) host.Step(0.05f);
    auto* scene = host.scenes.ActiveScene();
    auto* dayClock = scene->FindComponent<Sim::Phase1Manager>();
    auto* menu = scene->FindComponent<UI::MainMenu>();
    auto* crew = scene->FindComponent<Agents::CrewManager>();
    auto* end = scene->FindComponent<UI::Launch::CrewLostSummaryUI>();
    ASSERT_TRUE(dayClock && menu && crew && end);
    dayClock->ApplySaveState(11, 0.3f);
    menu->saveButton->Click();
    host.Step(0.05f);
    for (const auto& m : crew->Crew()) crew->KillCrewMember(m.get(), "test");
    host.Step(0.05f);
    ASSERT_TRUE(end->summaryPanel.visible);
    end->mainMenuButton->Click();
    host.Step(0.05f);
    ASSERT_EQ(host.scenes.ActiveScene()->Name(), "MainMenu");

    auto* title = host.scenes.ActiveScene()->FindComponent<UI::MainMenuController>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->continueButton->interactable);
    EXPECT_EQ(title->status->text.rfind("The saved run has ended: the crew was lost.", 0), 0u) << title->status->text;
    EXPECT_EQ(title->continueButton->tooltip, title->status->text);
    title->continueButton->Click();
    host.Step(0.05f);
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "MainMenu");

    // A new run, then Load in its menu: the saved run, alive and going.
    host.scenes.LoadScene("Main");
    host.Step(0.05f);
    menu = host.scenes.ActiveScene()->FindComponent<UI::MainMenu>();
    menu->loadButton->Click();
    host.Step(0.05f);  // carried out at the frame's start, through the loading screen
    for (int i = 0; i < 60 && host.scenes.ActiveScene()->FindComponent<Sim::Phase1Manager>() == nullptr; ++i)
        host.Step(0.05f);
    for (int i = 0; i < 60 && host.scenes.ActiveScene()->Name() != "Main"; ++i) host.Step(0.05f);
    ASSERT_EQ(host.scenes.ActiveScene()->Name(), "Main");
    for (int i = 0; i < 3; ++i) host.Step(0.05f);
    EXPECT_EQ(host.scenes.ActiveScene()->FindComponent<Sim::Phase1Manager>()->Day(), 11);
    EXPECT_GT(host.scenes.ActiveScene()->FindComponent<Agents::CrewManager>()->AliveCount(), 0);
}
