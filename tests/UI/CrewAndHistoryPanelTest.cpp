#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Sim/Alerts/ShipDeadlines.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Alerts/AlertData.h"
#include "Sim/History/DailyHistory.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/Missions/MissionRecords.h"
#include "Sim/Phase1Manager.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/Crew/CrewPanelUI.h"
#include "UI/Crew/CrewRowText.h"
#include "UI/DockTab.h"
#include "UI/DockTabsUI.h"
#include "UI/History/HistoryPanelUI.h"
#include "UI/SelectionManager.h"

using namespace Tolvaran;

namespace {

// The real game scene on a small grid with two crew, a few frames in, with two-second days.
struct PanelsInTheGameScene : ::testing::Test {
    Engine::Host host{Scenes::Testing::QuietGameHostSettings(3)};
    Scenes::GameScene game;

    void SetUp() override {
        Scenes::Testing::RegisterSmallGameScene(host, game);
        host.scenes.LoadScene("Main");
        Steps(4);
        game.dayClock->secondsPerDay = 2.0f;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) host.Step(0.05f);
    }
    void RunDays(int days) {
        const int until = game.dayClock->Day() + days;
        while (game.dayClock->Day() < until) host.Step(0.05f);
    }
    Agents::CrewMember& Member(int i) { return *game.crew->Crew()[i]; }
};

// Present, away and dead crew each get their row: where, what, needs and the suit's countdown
// outside air; the away member's mission and return day; the dead member's day and cause.
TEST_F(PanelsInTheGameScene, CrewRowsForPresentAwayAndDeadMembers) {
    const Agents::CrewManager& crew = *game.crew;
    UI::Crew::CrewRowText present = UI::Crew::RowTextFor(Member(0), crew, 3, nullptr, game.lifeSupportRecord);
    EXPECT_TRUE(present.present);
    EXPECT_EQ(present.name, Member(0).Name);
    EXPECT_FALSE(present.where.empty());
    EXPECT_FALSE(present.doing.empty());
    EXPECT_NE(present.needs.find("Breath"), std::string::npos);
    EXPECT_NE(present.needs.find("Suit"), std::string::npos);
    // The starting floor has no walls: outside breathable air, the suit's time is counted down.
    ASSERT_EQ(crew.IsOutsideBreathableAir(Member(0)), !present.countdown.empty());
    if (!present.countdown.empty()) {
        const std::string left = Sim::Alerts::DaysAndHours(crew.SuitSecondsLeft(Member(0)), crew.secondsPerDay);
        EXPECT_NE(present.countdown.find("empty in " + left), std::string::npos) << present.countdown;
    }

    game.crew->SetCrewOnMission(&Member(1), true);
    Sim::Missions::ActiveMission mission;
    mission.SiteTitle = "Fuel Raid";
    mission.DaysRemaining = 5;
    mission.AssignedCrew = {&Member(1)};
    const std::vector<Sim::Missions::ActiveMission> missions{mission};
    UI::Crew::CrewRowText away = UI::Crew::RowTextFor(Member(1), crew, 3, &missions, game.lifeSupportRecord);
    EXPECT_FALSE(away.present);
    EXPECT_EQ(away.where, "Away: Fuel Raid, back on day 8");
    EXPECT_TRUE(away.doing.empty());
    EXPECT_TRUE(away.countdown.empty());

    game.crew->KillCrewMember(&Member(0), "test");
    Steps(2);  // the life-support record notes the loss
    UI::Crew::CrewRowText dead = UI::Crew::RowTextFor(Member(0), crew, 3, &missions, game.lifeSupportRecord);
    EXPECT_TRUE(dead.dead);
    EXPECT_FALSE(dead.present);
    EXPECT_NE(dead.where.find("Dead"), std::string::npos);
    EXPECT_NE(dead.where.find("day " + std::to_string(game.dayClock->Day())), std::string::npos) << dead.where;
    EXPECT_TRUE(dead.needs.empty());
    EXPECT_EQ(UI::Crew::RowTextFor(Member(0), crew, 3, nullptr, nullptr).where, "Dead");
}

// The Manage tab lists every member; a present member's name selects them and brings the view
// to them, while the dead cannot be clicked.
TEST_F(PanelsInTheGameScene, TheCrewTabSelectsAMemberAndMovesTheViewToThem) {
    game.screen.dockTabs->SetTab(static_cast<int>(UI::DockTab::Manage));
    UI::Crew::CrewPanelUI& panel = *game.screen.crewPanel;
    ASSERT_TRUE(panel.panel.visible);
    game.crew->KillCrewMember(&Member(1), "test");
    Steps(2);
    panel.Refresh();
    ASSERT_EQ(panel.list->rows.size(), 2u);
    auto* first = panel.list->rows[0]->FindAs<Engine::Button>("name");
    auto* second = panel.list->rows[1]->FindAs<Engine::Button>("name");
    EXPECT_EQ(first->text, Member(0).Name);
    EXPECT_FALSE(second->interactable);
    EXPECT_NE(panel.list->rows[1]->FindAs<Engine::Label>("where")->text.find("Dead"), std::string::npos);

    Agents::PawnAgent* pawn = game.crew->GetPawnFor(&Member(0));
    ASSERT_NE(pawn, nullptr);
    game.camera->SetPosition({500.0f, 500.0f});
    first->Click();
    EXPECT_EQ(game.screen.selection->SelectedPawn(), pawn);
    const Engine::Vec2 at = game.gridLayout->CellCenterWorld(pawn->Cell());
    EXPECT_NEAR(game.camera->Position().x, at.x, 0.01f);
    EXPECT_NEAR(game.camera->Position().y, at.y, 0.01f);
}

// The History tab charts every figure over the days so far with the day in progress last,
// marks the days with alerts, reads out the day under the pointer and logs the run's alerts.
TEST_F(PanelsInTheGameScene, TheHistoryTabChartsTheDaysAndReadsOutTheOneUnderThePointer) {
    UI::History::HistoryPanelUI& panel = *game.screen.historyPanel;
    // Before the first day ends: the day in progress alone, one point on every chart.
    panel.Refresh();
    for (const Engine::LineChart* chart : panel.charts) {
        ASSERT_EQ(chart->values.size(), 1u) << chart->title;
        EXPECT_LT(chart->low, chart->high) << chart->title;
    }
    EXPECT_NE(panel.readout->text.find("Day 0 (so far)"), std::string::npos) << panel.readout->text;

    Sim::Alerts::AlertData fire;
    fire.Type = Sim::Alerts::AlertType::Fire;
    fire.Message = "Fire in the galley";
    fire.HasCell = true;
    fire.Cell = {1, 1, 0};
    RunDays(1);
    game.alerts->Push(fire);  // on day 1
    RunDays(2);
    panel.Refresh();
    ASSERT_EQ(panel.Shown().size(), 4u);  // days 0 to 2 and day 3 so far
    for (const Engine::LineChart* chart : panel.charts) {
        EXPECT_EQ(chart->values.size(), 4u) << chart->title;
        EXPECT_EQ(chart->marks, std::vector<int>{1}) << chart->title;
        EXPECT_EQ(chart->lastText, "day 3") << chart->title;
    }
    const Engine::LineChart& crewChart = *panel.charts[10];
    EXPECT_EQ(crewChart.title, "Crew alive");
    EXPECT_FLOAT_EQ(crewChart.values[0], 2.0f);

    panel.charts[3]->pointerIndex = 1;  // the pointer over day 1 on one chart
    EXPECT_EQ(panel.ReadoutIndex(), 1);
    panel.panel.visible = true;
    host.Step(0.05f);
    EXPECT_NE(panel.readout->text.find("Day 1:"), std::string::npos) << panel.readout->text;
    EXPECT_NE(panel.readout->text.find("Fire in the galley"), std::string::npos) << panel.readout->text;
    for (const Engine::LineChart* chart : panel.charts) EXPECT_EQ(chart->cursorIndex, 1) << chart->title;

    ASSERT_EQ(panel.log->rows.size(), 1u);
    EXPECT_EQ(panel.log->rows[0]->FindAs<Engine::Label>("alert")->text, "Day 1   Fire in the galley");
}

}  // namespace
