/*
 * Tests the launch rules at two levels: the checklist on bare grids drawn from text maps, then the
 * controller inside a running crew scene. There a launch comes from TryLaunch, from the day
 * clock's forced day or from the button's confirmation; it stops game time, fixes a summary, runs
 * the fade and then hands the summary to the screen. Two fakes record what reaches the fade and
 * the screen. The fixture's ship is sealed but lacks the three required objects, so a test that
 * needs a passing checklist calls MakeLaunchReady first.
 */
#include <gtest/gtest.h>

#include "Agents/CrewManagerFixture.h"
#include "Grid/GridFixture.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/LaunchChecklist.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Phase1Manager.h"
#include "UI/Launch/LaunchControlUI.h"

using namespace Tolvaran;
using namespace Tolvaran::Sim::Launch;
using Grid::Testing::GridFromMap;

namespace {

// The cell is copied, changed and written back whole, so its floor and other data survive;
// starting from a fresh CellData would lose them.
void PutObject(Grid::GridData& grid, Engine::CellCoord cell, Grid::ObjectType obj) {
    Grid::CellData d = grid.GetCell(cell);
    d.Object = obj;
    grid.OverwriteCellData(cell, d);
}

TEST(LaunchChecklistTest, ChecksInOrderFirstFailureWins) {
    const std::vector<std::string> sealed{"#####", "#...#", "#...#", "#####"};
    const std::vector<std::string> open{"#####", "#....", "#...#", "#####"};
    struct Case {
        const char* name;
        bool sealedHull, command, engine, hydro;
        const char* message;
    };
    // The engine row leaves out hydroponics as well: with two failures the engine's message must
    // win, which pins the order of those two checks. In the other failing rows a single check
    // fails.
    const Case cases[] = {
        {"open hull first", false, true, true, true, LaunchChecklist::kHullNotSealed},
        {"then the core", true, false, true, true, LaunchChecklist::kMissingCommand},
        {"then the engine", true, true, false, false, LaunchChecklist::kMissingEngine},
        {"then hydroponics", true, true, true, false, LaunchChecklist::kNeedHydroponics},
        {"all passed", true, true, true, true, LaunchChecklist::kReady},
    };
    for (const Case& c : cases) {
        Grid::GridData grid = GridFromMap(c.sealedHull ? sealed : open);
        if (c.command) PutObject(grid, {1, 1, 0}, Grid::ObjectType::Command);
        if (c.engine) PutObject(grid, {2, 1, 0}, Grid::ObjectType::Engine);
        if (c.hydro) PutObject(grid, {3, 2, 0}, Grid::ObjectType::Hydroponics);
        std::string message;
        EXPECT_EQ(LaunchChecklist::CanLaunch(grid, message), std::string(c.message) == LaunchChecklist::kReady) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        // Evaluate goes on after a failure: with the open hull it must still report the
        // hydroponics as present, although CanLaunch answers with the hull's message.
        LaunchChecks checks = LaunchChecklist::Evaluate(grid);
        EXPECT_EQ(checks.hullSealed, c.sealedHull) << c.name;
        EXPECT_EQ(checks.hasHydroponics, c.hydro) << c.name;
    }
    Grid::GridData grid = GridFromMap(sealed);
    PutObject(grid, {1, 1, 0}, Grid::ObjectType::Hydroponics);
    PutObject(grid, {2, 1, 0}, Grid::ObjectType::Hydroponics);
    EXPECT_EQ(LaunchChecklist::CountObject(grid, Grid::ObjectType::Hydroponics), 2);
}

class FakeSummaryScreen : public ILaunchSummaryScreen {
public:
    int shown = 0;
    LaunchSummary last;
    void Show(const LaunchSummary& s) override {
        ++shown;
        last = s;
    }
};

// Nothing in the fake moves alpha, so a value between 0 and 1 shows how far the controller itself
// has driven the fade.
class FakeFade : public ILaunchFadeOverlay {
public:
    bool active = false;
    float alpha = 0.0f;
    void SetActive(bool a) override { active = a; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// The crew fixture's walled 3x2 ship with a day clock, the game speed and a launch controller.
struct LaunchScene : Agents::Testing::CrewManagerFixture {
    LaunchController* launch = nullptr;
    Sim::Phase1Manager* clock = nullptr;
    FakeSummaryScreen screen;
    FakeFade fade;

    void SetUp() override {
        // The hook must be stored before LoadAndSpawn: launch and clock stay null until it runs,
        // and the tests use them without a check.
        configure = [this](Agents::CrewManager& c) {
            Engine::Scene& scene = c.GetScene();
            scene.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();
            clock = &scene.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();
            clock->applyDifficultyFromRunContext = false;
            launch = &scene.CreateObject("Launch").AddComponent<LaunchController>();
            launch->build = build;
            launch->phase1 = clock;
            launch->crewManager = &c;
            launch->summaryRoot = &screen;
            launch->fadeOverlay = &fade;
        };
        LoadAndSpawn();
    }

    void MakeLaunchReady() {
        PutObject(Grid(), {1, 1, 0}, Grid::ObjectType::Command);
        PutObject(Grid(), {2, 1, 0}, Grid::ObjectType::Engine);
        PutObject(Grid(), {3, 2, 0}, Grid::ObjectType::Hydroponics);
    }
};

TEST_F(LaunchScene, AFailedChecklistOnlyReportsItsMessage) {
    EXPECT_EQ(launch->TryLaunch(), LaunchChecklist::kMissingCommand);
    EXPECT_FALSE(launch->Launched());
    EXPECT_GT(host.time.timeScale, 0.0f);
}

TEST_F(LaunchScene, AManualLaunchPausesScoresAndShowsTheSummaryAfterTheFade) {
    MakeLaunchReady();
    EXPECT_EQ(launch->TryLaunch(), LaunchChecklist::kReady);
    ASSERT_TRUE(launch->Launched());
    EXPECT_LE(host.time.timeScale, 0.0f);
    EXPECT_FALSE(launch->Summary().Forced);
    EXPECT_TRUE(fade.active);
    // Game time stands still after the launch, yet the fade has to advance, so it can't depend on
    // scaled time. At 0.2 s it is partway and the screen must wait; by 0.8 s in all it has reached
    // 1 and the summary has come once.
    RunSeconds(0.2f);
    EXPECT_EQ(screen.shown, 0);
    EXPECT_GT(fade.alpha, 0.0f);
    EXPECT_LT(fade.alpha, 1.0f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
    ASSERT_EQ(screen.shown, 1);
    EXPECT_EQ(screen.last.FinalCrewCount, 6);
    EXPECT_EQ(screen.last.HydroTiles, 1);
    EXPECT_FALSE(screen.last.RatingBand.empty());
}

TEST_F(LaunchScene, TheForcedLaunchIgnoresTheChecklistAndASecondLaunchDoesNothing) {
    // The ship has none of the required objects, so the checklist would refuse it; the third
    // AdvanceDay reaches the forced day and launches anyway.
    clock->forcedLaunchDay = 3;
    for (int d = 0; d < 3; ++d) clock->AdvanceDay();
    ASSERT_TRUE(launch->Launched());
    EXPECT_TRUE(launch->Summary().Forced);
    EXPECT_EQ(launch->Summary().TotalDays, 3);
    MakeLaunchReady();
    clock->AdvanceDay();  // raised again on day 4
    // The empty string differs from a checklist answer: the ship is ready by now, so the refusal
    // comes from the launch already made. The first summary stays at 3 days although the clock has
    // moved on to day 4.
    EXPECT_EQ(launch->TryLaunch(), "");
    EXPECT_TRUE(launch->Summary().Forced);
    EXPECT_EQ(launch->Summary().TotalDays, 3);
    RunSeconds(1.0f);
    EXPECT_EQ(screen.shown, 1);
}

// The Launch button: a failing checklist answers at once; a passing one asks first, with the
// band the ship would be rated now, and only the confirmation launches.
TEST_F(LaunchScene, TheLaunchButtonAsksToConfirmWithThePredictedBand) {
    auto& control = launch->GetScene().CreateObject("LaunchControl").AddComponent<UI::Launch::LaunchControlUI>();
    control.build = build;
    control.launch = launch;
    control.Refresh();
    control.launchButton->Click();
    EXPECT_FALSE(control.IsConfirming());
    EXPECT_EQ(control.messageText->text, LaunchChecklist::kMissingCommand);

    MakeLaunchReady();
    control.launchButton->Click();
    ASSERT_TRUE(control.IsConfirming());
    EXPECT_FALSE(launch->Launched());
    // Works out the rating without launching, so it can serve as the expected value here and again
    // after the confirmation.
    const LaunchSummary predicted = launch->CalculateSummary(false);
    EXPECT_EQ(control.predictedBand->text, "Predicted band: " + predicted.RatingBand);
    EXPECT_EQ(control.predictedScore->text, OverallScoreText(predicted));
    EXPECT_TRUE(control.confirmPanel.modal);
    control.cancelButton->Click();
    EXPECT_FALSE(control.IsConfirming());
    RunSeconds(0.2f);
    EXPECT_FALSE(launch->Launched());
    EXPECT_GT(host.time.timeScale, 0.0f);

    control.launchButton->Click();
    control.confirmButton->Click();
    EXPECT_FALSE(control.IsConfirming());
    ASSERT_TRUE(launch->Launched());
    EXPECT_EQ(launch->Summary().RatingBand, predicted.RatingBand);
    EXPECT_LE(host.time.timeScale, 0.0f);
}

TEST_F(LaunchScene, BreakCoolDownCountsAsBreakingAndLateLaunchesLosePoints) {
    float now = static_cast<float>(host.time.time);
    for (auto& m : crew->Crew()) m->Morale = 1.0f;
    LaunchScoreInputs calm = launch->GatherScoreInputs(false);
    EXPECT_EQ(calm.breakingCrew, 0);
    // Both deadlines lie 30 s after the host's clock. Member 0 is just cooling down and member 1
    // is in a break, and they count alike, which gives 2.
    Member(0).BreakCooldownUntil = now + 30.0f;
    Member(1).BreakUntil = now + 30.0f;
    crew->ApplyInjury(&Member(2), 3, 0.5f);
    LaunchScoreInputs upset = launch->GatherScoreInputs(false);
    EXPECT_EQ(upset.breakingCrew, 2);
    EXPECT_EQ(upset.injuredCrew, 1);
    // Two breaking members and one injured cost two deductions of 10 from 100, leaving 80.
    EXPECT_FLOAT_EQ(ScoreLaunch(upset).CrewStabilityScore, 100.0f - 10.0f - 10.0f);
    // With its walls the ship is 5 by 4 cells: 20 in all, less the 6 of the interior, leaves 14
    // walls.
    EXPECT_EQ(calm.floorCells, 6);
    EXPECT_EQ(calm.wallCells, 14);
}

}  // namespace
