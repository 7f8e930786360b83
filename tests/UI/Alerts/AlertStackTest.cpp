/*
 * Feeds alerts to an AlertStackUI inside a small running scene and checks which rows it shows.
 * Each row is found by a key made from the alert's type and target, or by a key the alert brings
 * along. Tests push alerts, let game time run with Seconds or Step, then read the keys through
 * HasKey and the texts through RowTexts. Since cooldown and expiry depend on the clock, the order
 * of pushes and steps is part of each expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Alerts/AlertDebugHotkeys.h"
#include "UI/Alerts/AlertItemUI.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/CameraController2D.h"
#include "UI/SelectionManager.h"
#include "UI/UiFixture.h"

namespace Tolvaran::UI::Alerts {
namespace {

using Engine::CellCoord;
using Sim::Alerts::AlertData;
using Sim::Alerts::AlertType;

// A key passed here lets alerts on different cells share one row, as the cooldown test does with
// "FireShip" on cells 1,1 and 2,1.
AlertData Fire(const std::string& message, CellCoord cell, const std::string& key = "") {
    AlertData a;
    a.Type = AlertType::Fire;
    a.Message = message;
    a.HasCell = true;
    a.Cell = cell;
    a.Key = key;
    return a;
}

// It has no cell, position or key, so the message becomes part of the row's key, and two missions
// with the same text count as the same alert.
AlertData Mission(const std::string& message) {
    AlertData a;
    a.Type = AlertType::MissionComplete;
    a.Message = message;
    return a;
}

// gtest builds a new fixture for each test, so no rows or cooldowns carry over. The raw pointers
// are filled in while the scene is built and stay usable as long as screen keeps that scene.
struct AlertStackTest : ::testing::Test {
    Testing::ScreenScene screen;
    AlertStackUI* stack = nullptr;
    SelectionManager* selection = nullptr;
    CameraController2D* cameraController = nullptr;

    AlertStackTest() {
        // Ten columns by five rows, so the cells pushed below, up to x = 9 and y = 3, lie on the
        // grid.
        screen.Load({"..........", "..........", "..........", "..........", ".........."},
                    [this](Engine::Scene& s, Testing::ScreenScene& sc) {
                        selection = &s.CreateObject("Selection").AddComponent<SelectionManager>();
                        selection->camera = sc.camera;
                        selection->gridLayout = sc.layout;
                        selection->build = sc.build;
                        cameraController = &s.CreateObject("CameraController").AddComponent<CameraController2D>();
                        cameraController->cam = sc.camera;
                        // With the limits on, a click could not be relied on to centre the view
                        // exactly on a cell near the edge.
                        cameraController->clampToBounds = false;
                        stack = &s.CreateObject("Alerts").AddComponent<AlertStackUI>();
                        stack->selection = selection;
                        stack->cameraController = cameraController;
                        stack->gridLayout = sc.layout;
                    });
    }
    // Game time passes in one-second frames at the current time scale.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) screen.Step(1.0f);
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        // Texts come out in panel order, so comparing the whole vector checks the position of rows
        // too. Widgets that are not buttons are skipped.
        for (const auto& w : stack->panel.widgets)
            if (auto* b = dynamic_cast<const Engine::Button*>(w.get())) texts.push_back(b->text);
        return texts;
    }
};

TEST_F(AlertStackTest, KeysSpellTheTypeAndTheTarget) {
    EXPECT_EQ(AlertStackUI::MakeKey(Fire("x", {3, 4, 0})), "Fire:3,4,0");
    AlertData world = Mission("gone");
    world.HasWorldPos = true;
    // The key keeps x and y with two decimals and drops z, so positions that round alike share a
    // key.
    world.WorldPos = {1.5f, -2.25f, 0.0f};
    EXPECT_EQ(AlertStackUI::MakeKey(world), "MissionComplete:1.50,-2.25");
    EXPECT_EQ(AlertStackUI::MakeKey(Mission("Crew back")), "MissionComplete:Crew back");
}

TEST_F(AlertStackTest, ARepeatWithinTheCooldownIsIgnoredAndLaterRefreshesTheRow) {
    stack->Push(Fire("Fire detected", {1, 1, 0}, "FireShip"));
    Seconds(1);
    stack->Push(Fire("Fire detected (2)", {1, 1, 0}, "FireShip"));
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"Fire detected"}) << "ignored entirely inside 3 s";
    stack->Push(Mission("Crew back"));
    Seconds(3);
    // Four seconds after the first push the cooldown is over but the row's 8 s life is not, so
    // this push changes the text and cell of the existing row. It keeps its place above "Crew
    // back".
    stack->Push(Fire("Fire detected (4)", {2, 1, 0}, "FireShip"));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Fire detected (4)", "Crew back"})) << "refreshed in place";
    const AlertItemUI* item = stack->Item("FireShip");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Cell(), (CellCoord{2, 1, 0}));
    // The 8 s start again at the refresh, not at the first push.
    EXPECT_NEAR(item->ExpiresAt(), static_cast<float>(screen.host.time.time) + 8.0f, 1e-3f);

    // Texts as keys: the same text twice shows once, another text shows as its own row.
    stack->Push(Mission("Crew back"));
    stack->Push(Mission("Launch"));
    EXPECT_EQ(stack->ShownCount(), 3);
}

TEST_F(AlertStackTest, TheSeventhAlertEvictsTheOldestAndTenInOneFrameKeepTheLastSix) {
    for (int i = 0; i < 7; ++i) stack->Push(Mission("m" + std::to_string(i)));
    EXPECT_EQ(stack->ShownCount(), 6);
    EXPECT_FALSE(stack->HasKey("MissionComplete:m0"));
    EXPECT_EQ(RowTexts().front(), "m1");

    // The stack holds m1 to m6 here. Each fire has its own cell and so its own key; the first six
    // push out the missions and the last four push out f10 to f13.
    for (int i = 10; i < 20; ++i) stack->Push(Fire("f" + std::to_string(i), {i - 10, 0, 0}));
    EXPECT_EQ(stack->ShownCount(), 6);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"f14", "f15", "f16", "f17", "f18", "f19"}));
    screen.Step();
    EXPECT_EQ(stack->panel.widgets.size(), 6u) << "evicted rows are gone from the screen";
}

TEST_F(AlertStackTest, RowsExpireInGameTimeOnly) {
    stack->Push(Mission("a"));
    screen.host.time.timeScale = 0.0f;
    Seconds(30);
    EXPECT_EQ(stack->ShownCount(), 1) << "paused: nothing expires";
    screen.host.time.timeScale = 1.0f;
    // A row lives 8 s of game time: after 7 s it still shows, after 9 s it is gone. The 30 paused
    // frames before this count for nothing.
    Seconds(7);
    EXPECT_EQ(stack->ShownCount(), 1);
    Seconds(2);
    EXPECT_EQ(stack->ShownCount(), 0);
    EXPECT_FALSE(stack->panel.visible);

    AlertData past = Mission("late");
    // The clock is at 9 s or more by now, so this time has already passed. Push still adds the
    // row, and the next frame's check takes it away.
    past.ExpiresAt = 0.5f;
    stack->Push(past);
    EXPECT_EQ(stack->ShownCount(), 1);
    screen.Step();
    EXPECT_EQ(stack->ShownCount(), 0) << "an expiry in the past goes on the next frame";
}

TEST_F(AlertStackTest, ClickingARowSelectsItsCellMovesTheViewAndDismissesIt) {
    stack->Push(Fire("Fire detected", {7, 3, 0}, "FireShip"));
    ASSERT_EQ(stack->panel.widgets.size(), 1u);
    auto* row = dynamic_cast<Engine::Button*>(stack->panel.widgets[0].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->picture, "ui/alert_fire");
    row->Click();
    EXPECT_TRUE(selection->HasCellSelection());
    EXPECT_EQ(selection->SelectedCell(), (CellCoord{7, 3, 0}));
    const Engine::Vec2 centre = screen.layout->CellCenterWorld({7, 3, 0});
    EXPECT_FLOAT_EQ(screen.camera->Position().x, centre.x);
    EXPECT_FLOAT_EQ(screen.camera->Position().y, centre.y);
    // The key is gone as soon as Click returns, while the widgets are counted after a frame.
    EXPECT_FALSE(stack->HasKey("FireShip"));
    screen.Step();
    EXPECT_TRUE(stack->panel.widgets.empty());

    // Waits out the 3 s since the push, so the second push is accepted whether or not the
    // dismissal ended the cooldown.
    Seconds(3);
    stack->Push(Fire("Fire detected", {7, 3, 0}, "FireShip"));
    EXPECT_TRUE(stack->HasKey("FireShip")) << "after the cool-down the same alert shows again";
    stack->RemoveByKey("FireShip");
    EXPECT_EQ(stack->ShownCount(), 0);
}

TEST_F(AlertStackTest, DebugKeysPushTestAlerts) {
    auto& keys = screen.host.scenes.ActiveScene()->CreateObject("Keys").AddComponent<AlertDebugHotkeys>();
    keys.alerts = stack;
    // With the mouse ignored the alert lands on the fallback cell, which makes its key
    // predictable.
    keys.useMouseCell = false;
    keys.fallbackCell = {2, 2, 0};
    screen.host.input.PressKey(Engine::Key::F12);
    // A frame between the two keys fixes their order: the fire gets #1 and the mission #2 from one
    // shared count.
    screen.Step();
    screen.host.input.PressKey(Engine::Key::F10);
    screen.Step();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"[TEST] Fire detected #1", "[TEST] Mission complete #2"}));
    EXPECT_TRUE(stack->HasKey("Fire:2,2,0"));
}

}  // namespace
}  // namespace Tolvaran::UI::Alerts
