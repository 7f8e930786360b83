#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Engine/Desktop/DesktopTestSupport.h"
#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/Desktop/FrameImage.h"
#include "Engine/GridLayout.h"
#include "Engine/Scene.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Alerts/AlertData.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/BuildDockUI.h"
#include "UI/CameraController2D.h"
#include "UI/DockTabsUI.h"
#include "UI/InspectorPanel.h"
#include "UI/Launch/LaunchControlUI.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/TaskListUI.h"
#include "UI/TimeControlsUI.h"
#include "UI/TooltipUI.h"
#include "UI/TopStripUI.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;
using namespace DesktopTest;

namespace {

struct WindowSize {
    int width, height;
    float uiScale;  // 0: chosen from the window
};

class GameScreen : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        UseHeadlessSdlDrivers();
        host = std::make_unique<Host>(QuietHost());
        DesktopSettings settings;
        settings.width = GetParam().width;
        settings.height = GetParam().height;
        settings.uiScale = GetParam().uiScale;  // 0: the interface scale follows the height
        backend = std::make_unique<DesktopBackend>(settings);
        std::string reason;
        ASSERT_TRUE(backend->Init(*host, reason)) << reason;
        scene = Scenes::Testing::OpenNewRunGameScene(*host);
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        if (backend) backend->Shutdown();
    }

    void RunFrames(int frames) {
        FrameLoopOptions loop;
        loop.maxFrames = frames;
        RunFrameLoop(*host, *backend, loop);
    }
    template <typename T>
    T& Find() {
        T* found = scene->FindComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // The build tab with the category of the most items: the widest palette.
    void OpenTheWidestPalette() {
        Find<UI::DockTabsUI>().SetTab(0);
        UI::BuildDockUI& dock = Find<UI::BuildDockUI>();
        std::size_t most = 0, widest = 0;
        for (std::size_t i = 0; i < dock.categoryButtons.size(); ++i) {
            dock.categoryButtons[i]->Click();
            if (dock.Filtered().size() > most) most = dock.Filtered().size(), widest = i;
        }
        dock.categoryButtons[widest]->Click();
    }

    std::unique_ptr<Host> host;
    std::unique_ptr<DesktopBackend> backend;
    Scene* scene = nullptr;
};

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Average brightness of a rectangle of the frame.
float Brightness(const FrameImage& frame, Rect r) {
    long sum = 0, count = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
        for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) {
            Rgb p = PixelAt(frame, x, y);
            sum += p.r + p.g + p.b;
            ++count;
        }
    return count ? static_cast<float>(sum) / (3.0f * count) : 0.0f;
}

}  // namespace

TEST_P(GameScreen, StripDockAndShipAreDrawnAndTheScreenPartsDoNotOverlap) {
    RunFrames(30);  // past the strip's first refresh
    const FrameImage& frame = backend->LastFrame();
    ASSERT_EQ(frame.width, GetParam().width);
    Rect screenRect{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};

    const Rect strip = Find<UI::TopStripUI>().panel.screenRect;
    const Rect time = Find<UI::TimeControlsUI>().panel.screenRect;
    const Rect tasks = Find<UI::TaskListUI>().panel.screenRect;
    const Rect dock = Find<UI::DockTabsUI>().panel.screenRect;
    const Rect inspector = Find<UI::InspectorPanel>().panel.screenRect;
    const std::vector<Rect> parts{strip, time, tasks, dock, inspector};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect& r = parts[i];
        ASSERT_GT(r.w, 0) << "part " << i << " was not drawn";
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= frame.width && r.y + r.h <= frame.height) << "part " << i;
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlaps(r, parts[j])) << i << " and " << j;
    }
    EXPECT_LT(strip.y, frame.height * 0.05f) << "the strip runs along the top";
    EXPECT_GT(dock.y + dock.h, frame.height * 0.95f) << "the dock sits on the bottom";
    // A forced large interface scale makes the strip and the dock taller; the map still keeps most.
    const float edgeShare = GetParam().uiScale > 0.0f ? 0.4f : 0.25f;
    EXPECT_LT(strip.h + dock.h, frame.height * edgeShare) << "the map keeps most of the screen";

    // The strip and the dock are panels with text on them, unlike the space around them.
    // The first candidate clear of every part (a strip wrapped onto more rows reaches lower).
    Rect space{screenRect.w * 0.3f, screenRect.h * 0.12f, 40.0f, 40.0f};
    for (float y : {0.12f, 0.75f, 0.6f}) {
        space.y = screenRect.h * y;
        if (std::none_of(parts.begin(), parts.end(), [&](const Rect& r) { return Overlaps(r, space); })) break;
    }
    float background = Brightness(frame, space);
    EXPECT_GT(Brightness(frame, strip), background + 4.0f);
    UI::TopStripUI& hud = Find<UI::TopStripUI>();
    EXPECT_EQ(hud.txtDay->text, "Day 0/300");
    EXPECT_EQ(hud.txtHull->text, "LEAKING");
    // At every size and scale the strip is one row: what it shows stays on the day's row, and
    // what it left out for want of room is named in the tooltip of the mark closing the row.
    // The day and the air are never left out.
    hud.Refresh();
    const float middle = hud.txtDay->screenRect.y + hud.txtDay->screenRect.h * 0.5f;
    int leftOut = 0;
    for (const auto& w : hud.panel.widgets) {
        if (!w->visible) continue;
        if (w->leftOut) {
            leftOut += w.get() != hud.txtMore;
            continue;
        }
        const Rect& r = w->screenRect;
        EXPECT_TRUE(r.y <= middle && r.y + r.h >= middle) << w->id << " wrapped to another row";
    }
    for (const Label* kept : {hud.txtDay, hud.txtOxygen, hud.txtOxygenSuit}) EXPECT_FALSE(kept->leftOut) << kept->id;
    EXPECT_EQ(hud.txtMore->leftOut, leftOut == 0) << "the mark closes the row only when something was left out";
    if (hud.txtCollapse->leftOut) { EXPECT_NE(hud.txtMore->tooltip.find(hud.txtCollapse->text), std::string::npos); }
    if (hud.txtWaste->leftOut) { EXPECT_NE(hud.txtMore->tooltip.find("Waste water " + hud.txtWaste->text), std::string::npos); }
    if (GetParam().uiScale <= 0.0f) { EXPECT_LE(leftOut, 4) << "at the window's own scale most figures show"; }
    for (const Button* tab : Find<UI::DockTabsUI>().tabButtons) {
        ASSERT_GT(tab->screenRect.w, 60) << tab->text;
        EXPECT_GT(Brightness(frame, tab->screenRect), background + 10.0f) << tab->text;
    }

    // The starting floor is drawn where the camera looks, clear of every panel.
    auto& camera = Find<Camera2D>();
    auto* layout = scene->FindComponent<GridLayout>();
    ASSERT_NE(layout, nullptr);
    Vec2 low = camera.WorldToScreen(layout->CellToWorld({0, 7, 0}));
    Vec2 high = camera.WorldToScreen(layout->CellToWorld({7, 0, 0}));
    Rect ship{low.x, low.y, high.x - low.x, high.y - low.y};
    EXPECT_GT(ship.w, frame.width * 0.08f) << "the ship is big enough to work on";
    for (const Rect& r : parts) EXPECT_FALSE(Overlaps(r, ship));
    EXPECT_GT(Brightness(frame, ship), background + 30.0f) << "floor tiles are drawn";
}

TEST_P(GameScreen, ThePointerOpensTheBuildTabAndShowsTooltips) {
    RunFrames(3);
    UI::DockTabsUI& tabs = Find<UI::DockTabsUI>();
    const Rect buildTab = tabs.tabButtons[0]->screenRect;
    Vec2 centre{buildTab.x + buildTab.w * 0.5f, buildTab.y + buildTab.h * 0.5f};
    host->input.SetMousePosition(centre);
    RunFrames(3);
    UI::TooltipUI& tooltip = Find<UI::TooltipUI>();
    EXPECT_TRUE(tooltip.IsShown());
    EXPECT_EQ(tooltip.label->text, "Build structure, machines and conduits");
    RunFrames(2);
    const Rect box = tooltip.root.screenRect;
    ASSERT_GT(box.w, 0);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= GetParam().width && box.y + box.h <= GetParam().height);
    EXPECT_FALSE(box.Contains(centre)) << "the box stays off the pointer";

    host->input.PressMouse(MouseButton::Left);
    RunFrames(1);
    host->input.ReleaseMouse(MouseButton::Left);
    RunFrames(3);
    EXPECT_EQ(tabs.Current(), 0);
    UI::BuildDockUI& dock = Find<UI::BuildDockUI>();
    EXPECT_GT(dock.panel.screenRect.w, 0) << "the build tab's category buttons are drawn";
    EXPECT_FALSE(Overlaps(dock.panel.screenRect, tabs.panel.screenRect));

    host->input.SetMousePosition({5.0f, GetParam().height * 0.5f});
    RunFrames(3);
    EXPECT_FALSE(tooltip.IsShown());
}

// The inspector's longest view (a crew member) with the build tab open stays on the screen and
// clear of the strip, the tabs and the dock's panel.
TEST_P(GameScreen, TheInspectorsLongestViewKeepsClearOfTheDock) {
    RunFrames(12);  // past the crew's placement
    UI::DockTabsUI& tabs = Find<UI::DockTabsUI>();
    tabs.tabButtons[0]->Click();
    auto* crew = scene->FindComponent<Agents::CrewManager>();
    ASSERT_NE(crew, nullptr);
    ASSERT_FALSE(crew->CrewRuntime().empty());
    UI::InspectorPanel& inspector = Find<UI::InspectorPanel>();
    inspector.ShowPawn(crew->CrewRuntime().front().Pawn);
    RunFrames(3);
    const Rect box = inspector.panel.screenRect;
    ASSERT_GT(box.h, 0);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= GetParam().width && box.y + box.h <= GetParam().height);
    for (const Rect& other : {Find<UI::TopStripUI>().panel.screenRect, tabs.panel.screenRect,
                              Find<UI::BuildDockUI>().panel.screenRect})
        EXPECT_FALSE(Overlaps(box, other));
    if (const char* dir = std::getenv("SKYVANE_SHOT_DIR")) {
        std::string reason;
        WriteFrameImage(backend->LastFrame(), std::string(dir) + "/inspector_" + std::to_string(GetParam().height) + ".png", reason);
    }
}

TEST_P(GameScreen, EveryPanelFitsTheWindowBesideTheOthersWithTheBiggestPaletteOpen) {
    RunFrames(3);
    UI::DockTabsUI& tabs = Find<UI::DockTabsUI>();
    UI::BuildDockUI& dock = Find<UI::BuildDockUI>();
    OpenTheWidestPalette();
    RunFrames(4);  // docked panels settle on the sizes they were drawn at
    const FrameImage& frame = backend->LastFrame();
    Rect window{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    auto inside = [&window](const Rect& r) {
        return r.x >= window.x - 0.5f && r.y >= window.y - 0.5f && r.x + r.w <= window.w + 0.5f && r.y + r.h <= window.h + 0.5f;
    };

    if (const char* dir = std::getenv("SKYVANE_SHOT_DIR")) {
        std::string reason;
        WriteFrameImage(frame, std::string(dir) + "/palette_" + std::to_string(frame.width) + "_" +
                                   std::to_string(static_cast<int>(GetParam().uiScale * 10)) + ".png", reason);
    }
    std::vector<const Panel*> shown;
    for (const Panel* panel : scene->Panels())
        if (panel->visible && panel->screenRect.w > 0 && panel != &Find<UI::TooltipUI>().root) shown.push_back(panel);
    ASSERT_GE(shown.size(), 6u) << "strip, time, tasks, tabs, build tab and palette";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(inside(shown[i]->screenRect)) << "panel " << shown[i]->widgets.front()->id;
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlaps(shown[i]->screenRect, shown[j]->screenRect))
                << shown[i]->widgets.front()->id << " and " << shown[j]->widgets.front()->id;
    }
    // Every value of the strip is drawn inside the strip, and every card and button inside its panel.
    const Panel& strip = Find<UI::TopStripUI>().panel;
    for (const auto& w : strip.widgets) {
        if (!w->visible || w->leftOut) continue;
        EXPECT_GT(w->screenRect.w, 0) << w->id;
        EXPECT_TRUE(inside(w->screenRect)) << w->id;
        EXPECT_LE(w->screenRect.x + w->screenRect.w, strip.screenRect.x + strip.screenRect.w + 0.5f) << w->id;
        EXPECT_LE(w->screenRect.y + w->screenRect.h, strip.screenRect.y + strip.screenRect.h + 0.5f) << w->id;
    }
    for (const Panel* panel : {&dock.panel, &dock.paletteFlyout, &tabs.panel})
        for (const auto& w : panel->widgets) {
            if (!w->visible || w->screenRect.w <= 0) continue;
            EXPECT_LE(w->screenRect.x + w->screenRect.w, panel->screenRect.x + panel->screenRect.w + 0.5f) << w->id;
            EXPECT_LE(w->screenRect.y + w->screenRect.h, panel->screenRect.y + panel->screenRect.h + 0.5f) << w->id;
        }
}

// Opening a build category, by its button or its key, never moves the view, and the category
// row stays where it was, so the next click or drag lands where the player aimed.
TEST_P(GameScreen, OpeningThePaletteMovesNeitherTheViewNorTheCategoryRow) {
    RunFrames(3);
    Find<UI::DockTabsUI>().SetTab(0);
    RunFrames(3);
    UI::BuildDockUI& dock = Find<UI::BuildDockUI>();
    UI::CameraController2D& camera = Find<UI::CameraController2D>();
    const Vec2 view = camera.cam->Position();
    const float zoom = camera.cam->orthographicSize;
    const Rect row = dock.categoryButtons.front()->screenRect;
    ASSERT_GT(row.w, 0.0f);
    for (bool byKey : {false, true}) {
        if (byKey) {
            host->input.PressKey(Key::Digit6);
            RunFrames(1);
            host->input.ReleaseKey(Key::Digit6);
        } else {
            dock.categoryButtons.front()->Click();
        }
        RunFrames(8);
        ASSERT_TRUE(dock.IsPaletteOpen());
        EXPECT_NEAR(camera.cam->Position().x, view.x, 1e-4f) << (byKey ? "key" : "button");
        EXPECT_NEAR(camera.cam->Position().y, view.y, 1e-4f);
        EXPECT_NEAR(camera.cam->orthographicSize, zoom, 1e-4f);
        const Rect now = dock.categoryButtons.front()->screenRect;
        EXPECT_NEAR(now.x, row.x, 0.5f) << "the category row stays put";
        EXPECT_NEAR(now.y, row.y, 0.5f);
        // An item picked: the hint line says more, the row stays all the same.
        dock.Spawned().front()->Click();
        RunFrames(3);
        EXPECT_NEAR(dock.categoryButtons.front()->screenRect.y, row.y, 0.5f);
        dock.ClosePalette();
        RunFrames(3);
    }
}

// A full alert stack with the longest texts the game pushes, beside the inspector's longest
// view and the open build tab: every row is drawn, on the screen and clear of every panel.
TEST_P(GameScreen, AFullAlertStackKeepsClearOfEveryPanel) {
    RunFrames(12);  // past the crew's placement
    UI::DockTabsUI& tabs = Find<UI::DockTabsUI>();
    tabs.tabButtons[0]->Click();
    auto* crew = scene->FindComponent<Agents::CrewManager>();
    ASSERT_NE(crew, nullptr);
    ASSERT_FALSE(crew->CrewRuntime().empty());
    Find<UI::InspectorPanel>().ShowPawn(crew->CrewRuntime().front().Pawn);
    UI::Alerts::AlertStackUI& stack = Find<UI::Alerts::AlertStackUI>();
    const char* texts[] = {"Personnel Extraction: moderate complications. New crew is injured.",
                           "No room aboard for 40 Electronics from the mission: unloading when space frees up.",
                           "Collapse Event Lost 59 Electronics", "Fire detected (25)", "Hull breach",
                           "Low oxygen around 3 crew", "Mission launched: Orbital Salvage (30d)"};
    for (const char* text : texts) {
        Sim::Alerts::AlertData alert;
        alert.Type = Sim::Alerts::AlertType::MissionComplete;
        alert.Message = text;
        stack.Push(alert);
    }
    ASSERT_EQ(stack.ShownCount(), stack.maxVisible);
    RunFrames(4);  // docked panels settle on the sizes they were drawn at
    const Rect box = stack.panel.screenRect;
    ASSERT_GT(box.h, 0) << "the stack is drawn";
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= GetParam().width && box.y + box.h <= GetParam().height);
    for (const Panel* panel : scene->Panels()) {
        if (panel == &stack.panel || !panel->visible || panel->screenRect.w <= 0 || panel == &Find<UI::TooltipUI>().root)
            continue;
        const Rect& other = panel->screenRect;
        EXPECT_FALSE(Overlaps(box, other)) << (panel->widgets.empty() ? "?" : panel->widgets.front()->id) << " at "
                                           << other.x << "," << other.y << " " << other.w << "x" << other.h;
    }
    // Every row is drawn across the stack; all of them fit at the window's own scale, while a
    // forced large scale may cut the column short and scroll the newest rows, never the oldest.
    ASSERT_EQ(stack.panel.widgets.size(), static_cast<std::size_t>(stack.maxVisible));
    for (std::size_t i = 0; i < stack.panel.widgets.size(); ++i) {
        const Rect& r = stack.panel.widgets[i]->screenRect;
        EXPECT_TRUE(r.w > 0 && r.x >= box.x && r.x + r.w <= box.x + box.w + 0.5f) << "row " << i;
        if (i == 0 || GetParam().uiScale <= 0.0f) {
            EXPECT_TRUE(r.y >= box.y && r.y + r.h <= box.y + box.h + 0.5f) << "row " << i;
        }
    }
    if (const char* dir = std::getenv("SKYVANE_SHOT_DIR")) {
        std::string reason;
        WriteFrameImage(backend->LastFrame(), std::string(dir) + "/alerts_" + std::to_string(GetParam().height) + "_" +
                                                  std::to_string(static_cast<int>(GetParam().uiScale * 10)) + ".png", reason);
    }
}

// The time controls hang from the window's right edge: pausing changes the speed label to
// "Paused", and the buttons must stay where they were so the next click lands on them.
TEST_P(GameScreen, PausingLeavesTheTimeButtonsWhereTheyWere) {
    RunFrames(3);
    UI::TimeControlsUI& controls = Find<UI::TimeControlsUI>();
    auto buttonsAt = [&] {
        return std::vector<Rect>{controls.btnPause->screenRect, controls.btnSlower->screenRect,
                                 controls.btnFaster->screenRect};
    };
    controls.OnFaster();  // running at a speed, whatever the new run started with
    RunFrames(3);
    ASSERT_EQ(controls.txtSpeed->text.rfind("x", 0), 0u) << controls.txtSpeed->text;
    const std::vector<Rect> running = buttonsAt();
    controls.OnPause();
    RunFrames(3);
    ASSERT_EQ(controls.txtSpeed->text, "Paused");
    const std::vector<Rect> paused = buttonsAt();
    for (std::size_t i = 0; i < running.size(); ++i) {
        ASSERT_GT(running[i].w, 0.0f);
        EXPECT_NEAR(paused[i].x, running[i].x, 0.5f) << "button " << i;
        EXPECT_NEAR(paused[i].y, running[i].y, 0.5f) << "button " << i;
    }
}

// The side column in every window: the launch checklist and the objectives card each show at
// least their header (the objectives card its next goal too) inside the window and their own
// panel, and the task list at their foot at least its title, clear of every other panel, with
// the palette closed and with the biggest one open. A forced large scale with the palette open
// leaves the column no room: a card then waits, never drawn outside the window or over another.
TEST_P(GameScreen, TheSideColumnShowsEveryCardsHeaderAndTheTaskList) {
    auto& build = Find<Construction::BuildController>();
    for (int x = 0; x < 7; ++x) build.MarkBlueprint({x, 7, 0}, Jobs::TaskType::BuildFloor, 2, nullptr);
    const auto& cards = Find<UI::ObjectivesCardUI>();
    const auto& launch = Find<UI::Launch::LaunchControlUI>();
    const auto& tasks = Find<UI::TaskListUI>();
    const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    auto inside = [](const Rect& r, const Rect& box) {
        return r.w > 0 && r.x >= box.x - 0.5f && r.y >= box.y - 0.5f && r.x + r.w <= box.x + box.w + 0.5f &&
               r.y + r.h <= box.y + box.h + 0.5f;
    };
    for (bool palette : {false, true}) {
        SCOPED_TRACE(palette ? "with the palette open" : "with the palette closed");
        if (palette) OpenTheWidestPalette();
        RunFrames(60);  // the column settles: a card folds, the column is laid out again
        ASSERT_TRUE(cards.panel.visible);
        const bool mustShow = !palette || GetParam().uiScale <= 0.0f;
        for (const Panel* panel : {&launch.panel, &cards.panel, &tasks.panel})
            if (mustShow || panel->screenRect.w > 0) {
                EXPECT_TRUE(inside(panel->screenRect, window)) << panel->widgets.front()->id;
            }
        if (mustShow) {
            EXPECT_TRUE(inside(launch.header->screenRect, launch.panel.screenRect)) << launch.header->text;
            EXPECT_TRUE(inside(cards.header->screenRect, cards.panel.screenRect)) << cards.header->text;
            EXPECT_TRUE(inside(tasks.titleText->screenRect, tasks.panel.screenRect));
            for (const Label* goal : cards.lines)
                if (goal->visible) {
                    EXPECT_TRUE(inside(goal->screenRect, cards.panel.screenRect)) << goal->text;
                    break;
                }
        }
        for (const Panel* panel : scene->Panels()) {
            if (!panel->visible || panel->screenRect.w <= 0 || panel == &Find<UI::TooltipUI>().root) continue;
            for (const Panel* card : {&launch.panel, &cards.panel, &tasks.panel})
                if (panel != card) {
                    EXPECT_FALSE(Overlaps(panel->screenRect, card->screenRect))
                        << panel->widgets.front()->id << " and " << card->widgets.front()->id;
                }
        }
        if (const char* dir = std::getenv("SKYVANE_SHOT_DIR")) {
            std::string reason;
            WriteFrameImage(backend->LastFrame(), std::string(dir) + "/side_" + std::to_string(GetParam().height) + "_" +
                                                      std::to_string(static_cast<int>(GetParam().uiScale * 10)) +
                                                      (palette ? "_palette" : "") + ".png", reason);
        }
    }
}

// The inspector sits right under the one-row strip: alerts coming in under it move none of its
// buttons, so a click aimed at one lands on it.
TEST_P(GameScreen, TheInspectorsButtonsStayPutWhenAlertsArrive) {
    RunFrames(12);
    auto& build = Find<Construction::BuildController>();
    const CellCoord cell{3, 3, 0};
    build.MarkBlueprint(cell, Jobs::TaskType::BuildWall, 2, nullptr);
    UI::InspectorPanel& inspector = Find<UI::InspectorPanel>();
    inspector.ShowCell(cell, build.Grid()->GetCell(cell));
    RunFrames(4);
    const std::vector<const Button*> buttons{inspector.collapseButton, inspector.priorityMinus, inspector.priorityPlus};
    std::vector<Rect> before;
    for (const Button* b : buttons) {
        ASSERT_GT(b->screenRect.w, 0.0f) << b->id << " is drawn";
        before.push_back(b->screenRect);
    }
    UI::Alerts::AlertStackUI& stack = Find<UI::Alerts::AlertStackUI>();
    for (const char* text : {"Hull breach", "Low oxygen around 3 crew", "Fire detected (25)"}) {
        Sim::Alerts::AlertData alert;
        alert.Type = Sim::Alerts::AlertType::MissionComplete;
        alert.Message = text;
        stack.Push(alert);
        RunFrames(3);
        ASSERT_GT(stack.panel.screenRect.h, 0.0f) << "the alert is drawn";
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_NEAR(buttons[i]->screenRect.x, before[i].x, 0.5f) << buttons[i]->id << " after " << text;
            EXPECT_NEAR(buttons[i]->screenRect.y, before[i].y, 0.5f) << buttons[i]->id << " after " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GameScreen,
                         testing::Values(WindowSize{1280, 720, 0.0f}, WindowSize{1600, 900, 0.0f},
                                         WindowSize{3840, 2160, 0.0f}, WindowSize{1600, 900, 2.0f},
                                         WindowSize{1280, 720, 1.5f}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             std::string name = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                             if (info.param.uiScale > 0.0f) name += "_scale" + std::to_string(static_cast<int>(info.param.uiScale * 10));
                             return name;
                         });
