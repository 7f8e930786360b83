/*
 * Plays two flows through the real frame loop on a dummy display: sending crew on a mission, and
 * launching the ship through to the main menu. The fixture opens a new run's game scene, and the
 * tests click where widgets were last drawn, then check both the widgets' texts and the
 * controllers behind them. Layout and input advance only while frames run, so clicks and state
 * changes are followed by a few frames before anything drawn is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Desktop/FrameImage.h"

#include "Construction/BuildController.h"
#include "Engine/Desktop/DesktopTestSupport.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Missions/MissionRefusals.h"
#include "UI/DockTabsUI.h"
#include "UI/Launch/LaunchControlUI.h"
#include "UI/Launch/LaunchSummaryUI.h"
#include "UI/Missions/MissionsPanelUI.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;
using namespace DesktopTest;

namespace {

// The game scene in a 1280x720 window, played through the pointer and the widgets.
class MissionsScreen : public testing::Test {
protected:
    void SetUp() override {
        UseHeadlessSdlDrivers();
        host = std::make_unique<Host>(QuietHost());
        DesktopSettings settings;
        settings.width = 1280;
        settings.height = 720;
        backend = std::make_unique<DesktopBackend>(settings);
        std::string reason;
        ASSERT_TRUE(backend->Init(*host, reason)) << reason;
        scene = Scenes::Testing::OpenNewRunGameScene(*host);
        ASSERT_NE(scene, nullptr);
        RunFrames(3, 0.1f);  // the starting floor is laid and the crew placed
    }
    // Runs even when an assertion in SetUp fails, hence the null check.
    void TearDown() override {
        if (backend) backend->Shutdown();
    }

    // Long frames where only time has to pass, as drawing a frame costs the same either way.
    void RunFrames(int frames, float frameTime = 1.0f / 60.0f) {
        FrameLoopOptions loop;
        loop.maxFrames = frames;
        loop.frameTime = frameTime;
        RunFrameLoop(*host, *backend, loop);
    }

    // Clicks the centre of a drawn rectangle: {100, 40, 60, 20} is clicked at (130, 50). The
    // pointer rests there for two frames first, and press and release fall in separate frames so
    // that the loop sees both. The assertion leaves only this helper; the calling test carries on.
    void ClickAt(const Rect& r) {
        ASSERT_GT(r.w, 0) << "not drawn";
        host->input.SetMousePosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        RunFrames(2);
        host->input.PressMouse(MouseButton::Left);
        RunFrames(1);
        host->input.ReleaseMouse(MouseButton::Left);
        RunFrames(2);
    }

    // A 2x2 Command Core in the middle of the starting floor.
    void PlaceCommandCore() {
        Grid::GridData& grid = *scene->FindComponent<Construction::BuildController>()->Grid();
        for (int y = 2; y <= 3; ++y)
            for (int x = 2; x <= 3; ++x) {
                // Changes a copy of the cell and writes it back, so the fields not set here keep
                // their values. All four cells get the same object and item id.
                Grid::CellData d = grid.GetCell({x, y, 0});
                d.Object = Grid::ObjectType::Command;
                d.ObjectBlocksWalk = true;
                d.ObjectItemId = "command_core";
                grid.OverwriteCellData({x, y, 0}, d);
            }
    }

    std::unique_ptr<Host> host;
    // Declared after host, so it is destroyed first, while the host it was initialised with still
    // exists.
    std::unique_ptr<DesktopBackend> backend;
    Scene* scene = nullptr;
};

TEST_F(MissionsScreen, TheMissionsTabSendsThePickedCrewToThePickedSite) {
    PlaceCommandCore();
    auto& tabs = *scene->FindComponent<UI::DockTabsUI>();
    auto& panel = *scene->FindComponent<UI::Missions::MissionsPanelUI>();
    auto& missions = *scene->FindComponent<Sim::Missions::MissionManager>();
    // The enum value serves as the index, so the tab buttons must stand in the order of DockTab.
    ClickAt(tabs.tabButtons[static_cast<int>(UI::DockTab::Missions)]->screenRect);
    ASSERT_TRUE(panel.missionModal.visible) << "the dialog opens with the tab";
    RunFrames(2);
    ASSERT_EQ(panel.Pins().size(), 5u);
    EXPECT_EQ(panel.SelectedSiteId(), 1) << "the first site is selected";
    // Every pin is drawn on the map picture.
    const Rect map = panel.mapRect->screenRect;
    for (const Button* pin : panel.Pins()) {
        const Rect& r = pin->screenRect;
        EXPECT_TRUE(r.x >= map.x && r.y >= map.y && r.x + r.w <= map.x + map.w && r.y + r.h <= map.y + map.h) << pin->id;
    }

    // Without crew the start is refused, with the reason beside the button.
    ClickAt(panel.startMissionButton->screenRect);
    // This has to come before any crew toggle is set, as the refusal depends on an empty
    // selection.
    EXPECT_EQ(panel.startRefusalText->text, Sim::Missions::Refusals::kNoCrewSelected);
    RunFrames(1);
    EXPECT_GT(panel.startRefusalText->screenRect.w, 0) << "the reason is drawn";

    // Pins are indexed from zero and site ids here start at one, so pin 3 selects site 4.
    ClickAt(panel.Pins()[3]->screenRect);  // Personnel Extraction
    ASSERT_EQ(panel.SelectedSiteId(), 4);
    EXPECT_EQ(panel.missionTitleText->text, "Personnel Extraction");
    EXPECT_EQ(panel.missionDurationDropdown->options, (std::vector<std::string>{"30 days", "90 days"}));
    // Index 1 picks "90 days", which the plan must later carry as a DurationDays of 90.
    panel.missionDurationDropdown->SetValue(1);
    ASSERT_GE(panel.CrewToggles().size(), 2u);
    panel.CrewToggles()[0]->SetIsOn(true);
    panel.CrewToggles()[1]->SetIsOn(true);
    EXPECT_EQ(panel.selectedCrewText->text, "Assigned crew: 2");
    RunFrames(1);
    // Written only when the variable is set, and before the start click, which closes the dialog.
    if (const char* shot = std::getenv("SKYVANE_SHOT1")) { std::string r; WriteFrameImage(backend->LastFrame(), shot, r); }
    ClickAt(panel.startMissionButton->screenRect);

    // On failure the refusal text is printed, which tells why the start was turned down.
    ASSERT_EQ(missions.PendingLaunches().size(), 1u) << panel.startRefusalText->text;
    const auto& plan = missions.PendingLaunches()[0];
    EXPECT_EQ(plan.SiteId, 4);
    EXPECT_EQ(plan.DurationDays, 90);
    // Toggles and crew options share one order, so toggles 0 and 1 must yield options 0 and 1.
    EXPECT_EQ(plan.AssignedCrew, (std::vector<Agents::CrewMember*>{panel.CrewOptions()[0], panel.CrewOptions()[1]}));
    EXPECT_FALSE(panel.missionModal.visible);
    EXPECT_EQ(tabs.Current(), -1) << "starting closes the tab";
}

TEST_F(MissionsScreen, TheSummaryScreenFollowsTheLaunchAndLeadsToTheMainMenu) {
    auto& control = *scene->FindComponent<UI::Launch::LaunchControlUI>();
    auto& launch = *scene->FindComponent<Sim::Launch::LaunchController>();
    auto& summary = *scene->FindComponent<UI::Launch::LaunchSummaryUI>();
    // Three frames of 0.25 s pass 0.75 s of game time.
    RunFrames(3, 0.25f);  // past the control's first refresh
    EXPECT_EQ(control.launchButton->tooltip, "Hull is not sealed.");
    ClickAt(control.launchButton->screenRect);
    EXPECT_FALSE(launch.Launched()) << "the checklist refuses an open ship";
    EXPECT_EQ(control.messageText->text, "Hull is not sealed.");

    // Goes ahead although the checklist has just refused the same ship, which is still unsealed.
    launch.ForceLaunch();
    // Two default frames take about 0.03 s, far short of the fade, so the summary must still be
    // hidden.
    RunFrames(2);
    EXPECT_FALSE(summary.summaryPanel.visible) << "the summary waits for the fade";
    EXPECT_TRUE(summary.fadePanel.visible);
    // Four frames of 0.25 s add a full second.
    RunFrames(4, 0.25f);  // past the 0.6 s fade
    ASSERT_TRUE(summary.summaryPanel.visible);
    EXPECT_EQ(summary.txtLaunchType->text, "FORCED LAUNCH");
    // A result of 0 from rfind with start 0 means the text begins with this prefix; the score
    // itself is left open.
    EXPECT_EQ(summary.txtOverallScore->text.rfind("Overall Score: ", 0), 0u);
    EXPECT_EQ(summary.txtRatingBand->text, launch.Summary().RatingBand);
    EXPECT_NE(summary.txtInfo->text.find("Final Crew Count: "), std::string::npos);
    EXPECT_FLOAT_EQ(summary.fadePanel.backgroundAlpha, 1.0f);
    EXPECT_GT(summary.summaryPanel.screenRect.w, 0) << "the summary is drawn";
    EXPECT_FALSE(control.launchButton->interactable);
    if (const char* shot = std::getenv("SKYVANE_SHOT2")) { std::string r; WriteFrameImage(backend->LastFrame(), shot, r); }

    ClickAt(summary.mainMenuButton->screenRect);
    // The checks below read only the host, since the references above belong to the game scene,
    // which is no longer the active one.
    RunFrames(2);
    ASSERT_NE(host->scenes.ActiveScene(), nullptr);
    EXPECT_EQ(host->scenes.ActiveScene()->Name(), "MainMenu");
    EXPECT_FLOAT_EQ(host->time.timeScale, 1.0f);
}

}  // namespace
