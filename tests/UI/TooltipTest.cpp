/*
 * Checks when the tooltip box appears, what it says and where it stands. Hover events are raised
 * by hand on a real time-control button, while the pointer and touches are set on the host's
 * input, so no layout or hit test is involved. Placement is read after a frame has run, since the
 * box follows the pointer from frame to frame. The last test drives the box directly, without any
 * button.
 */
#include <gtest/gtest.h>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/TimeControlsUI.h"
#include "UI/TooltipUI.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Engine::Vec2;

namespace {

struct TooltipScene {
    Engine::Host host{UI::Testing::QuietHost()};
    UI::TooltipUI* tooltip = nullptr;
    UI::TimeControlsUI* controls = nullptr;

    explicit TooltipScene(bool withTooltip) {
        host.scenes.Register("T", [this, withTooltip](Engine::Scene& s) {
            if (withTooltip) tooltip = &s.CreateObject("Tooltip").AddComponent<UI::TooltipUI>();
            controls = &s.CreateObject("Controls").AddComponent<UI::TimeControlsUI>();
            // Stays null when the scene is built without a box; the buttons then keep their text
            // in their own tooltip field.
            controls->tooltip = tooltip;
        });
        host.scenes.LoadScene("T");
    }
    void Step() { host.Step(1.0f / 60.0f); }
};

}  // namespace

TEST(Tooltip, FollowsThePointerWhileItRestsOnAButton) {
    TooltipScene scene(true);
    Engine::Button& pause = *scene.controls->btnPause;
    EXPECT_TRUE(pause.tooltip.empty()) << "the trigger shows the text, so the back end does not";
    EXPECT_FALSE(scene.tooltip->IsShown());

    scene.host.input.SetMousePosition({300.0f, 40.0f});
    pause.onHoverEnter.Raise();
    EXPECT_TRUE(scene.tooltip->IsShown());
    EXPECT_EQ(scene.tooltip->label->text, "Pause or resume (Space)");
    // The box stands 12 to the right and 12 below: 300 + 12 and 40 + 12.
    EXPECT_EQ(scene.tooltip->root.offset, (Vec2{312.0f, 52.0f})) << "right of and below the pointer";

    scene.host.input.SetMousePosition({500.0f, 90.0f});
    scene.Step();
    EXPECT_EQ(scene.tooltip->root.offset, (Vec2{512.0f, 102.0f}));
    // A pressed touch leads the pointer.
    scene.host.input.SetTouches({Engine::Touch{0, {50.0f, 60.0f}, {}, Engine::TouchPhase::Stationary}});
    // The mouse still rests at (500, 90), so an offset of 50 + 12 and 60 + 12 can only come from
    // the touch.
    scene.Step();
    EXPECT_EQ(scene.tooltip->root.offset, (Vec2{62.0f, 72.0f}));

    pause.onHoverExit.Raise();
    EXPECT_FALSE(scene.tooltip->IsShown());
}

TEST(Tooltip, WithoutATooltipBoxButtonsKeepTheirOwnText) {
    TooltipScene scene(false);
    EXPECT_EQ(scene.controls->btnPause->tooltip, "Pause or resume (Space)");
    scene.controls->btnPause->onHoverEnter.Raise();  // nothing to show, nothing breaks
}

// A new screen opens under a pointer resting where the last one was clicked: the control
// under it shows no tooltip until the pointer moves.
TEST(Tooltip, WaitsForThePointerToMoveInANewScene) {
    Engine::Host host{UI::Testing::QuietHost()};
    // Set before the scene loads, so the box finds the pointer already resting there when it
    // starts.
    host.input.SetMousePosition({300.0f, 40.0f});
    UI::TooltipUI* tooltip = nullptr;
    host.scenes.Register("T", [&](Engine::Scene& s) { tooltip = &s.CreateObject("Tooltip").AddComponent<UI::TooltipUI>(); });
    host.scenes.LoadScene("T");
    tooltip->Show("Show rooms, oxygen and the utility networks");
    host.Step(1.0f / 60.0f);
    EXPECT_FALSE(tooltip->IsShown());
    host.input.SetMousePosition({302.0f, 41.0f});
    host.Step(1.0f / 60.0f);
    EXPECT_TRUE(tooltip->IsShown()) << "shown once the pointer moves, still over the control";
    tooltip->Hide();
    host.Step(1.0f / 60.0f);
    EXPECT_FALSE(tooltip->IsShown());
}
