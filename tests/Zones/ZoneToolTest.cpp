/*
 * Drives the zone tool through simulated mouse, key and touch input and reads the result from the
 * zone manager's masks. Cells are turned into screen points by the fixture, so a stroke takes the
 * same way from pointer to cell as in play. Input is set first and a frame then run, because the
 * tool acts on it during the frame. A stroke is a press, some moves and a release, and the tests
 * vary what comes between or what state the tool is in.
 */
#include <gtest/gtest.h>

#include "Engine/CellLine.h"
#include "UI/DockTab.h"
#include "UI/DockTabsUI.h"
#include "Zones/ZoneFixture.h"
#include "Zones/ZoneToolController.h"

using namespace Tolvaran;
using namespace Tolvaran::Zones;
using Engine::CellCoord;
using Engine::MouseButton;
using Zones::Testing::ZoneScene;

namespace {

const std::vector<std::string> kMap{
    "........",
    "........",
    "........",
};

struct ZoneToolScene : ZoneScene {
    ZoneToolController* tool = nullptr;
    UI::DockTabsUI* tabs = nullptr;

    ZoneToolScene() {
        Load(kMap, [this](Engine::Scene& s, ZoneScene& z) {
            tabs = &s.CreateObject("Dock").AddComponent<UI::DockTabsUI>();
            tool = &s.CreateObject("ZoneTool").AddComponent<ZoneToolController>();
            tool->camera = z.camera;
            tool->gridLayout = z.layout;
            tool->zones = z.zones;
            tool->dockTabs = tabs;
        });
        Step();
        // The tool paints only while this tab is open, so each test starts out ready to paint.
        tabs->SetTab(static_cast<int>(UI::DockTab::Zones));
    }

    // The first call presses the button and later ones only move the pointer, so a run of calls
    // makes one drag with a frame for each cell.
    void HoldMouseOn(CellCoord cell) {
        host.input.SetMousePosition(ScreenOf(cell));
        if (!host.input.GetMouseButton(MouseButton::Left)) host.input.PressMouse(MouseButton::Left);
        Step();
    }
    // Runs a frame after letting go, as the stroke is applied in the frame that sees the release.
    void Release() {
        host.input.ReleaseMouse(MouseButton::Left);
        Step();
    }
};

}  // namespace

// A drag paints the rectangle between the press and the release, and only on release.
TEST(ZoneTool, ADragPaintsItsRectangleOnRelease) {
    // No zone is chosen in this test, so the Cargo expected below is the zone the tool starts
    // with.
    ZoneToolScene scene;
    scene.HoldMouseOn({1, 0, 0});
    scene.HoldMouseOn({3, 2, 0});
    EXPECT_EQ(scene.zones->GetMask({1, 0, 0}), 0u) << "nothing before the release";
    // Columns 1 to 3 by rows 0 to 2: 3 x 3 cells.
    EXPECT_EQ(scene.tool->DragCells().size(), 9u);
    scene.Release();
    // Counts over the whole 8 x 3 map, so a cell painted outside the rectangle would show; the
    // loop after it checks that the nine are the right ones.
    int painted = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) painted += scene.zones->HasZone({x, y, 0}, ZoneType::Cargo) ? 1 : 0;
    EXPECT_EQ(painted, 9);
    for (CellCoord c : Engine::CellsInRect({1, 0, 0}, {3, 2, 0})) EXPECT_TRUE(scene.zones->HasZone(c, ZoneType::Cargo));

    // A press and release within one frame paint the one cell.
    scene.host.input.SetMousePosition(scene.ScreenOf({6, 1, 0}));
    // No frame runs between press and release, so the tool meets both in the single step inside
    // Release().
    scene.host.input.PressMouse(MouseButton::Left);
    scene.Release();
    EXPECT_TRUE(scene.zones->HasZone({6, 1, 0}, ZoneType::Cargo));
    EXPECT_FALSE(scene.zones->HasZone({5, 1, 0}, ZoneType::Cargo));
}

TEST(ZoneTool, EscapeOrARightClickLetsGoOfTheDrag) {
    for (bool escape : {true, false}) {
        ZoneToolScene scene;
        scene.HoldMouseOn({0, 0, 0});
        scene.HoldMouseOn({4, 2, 0});
        if (escape) scene.host.input.PressKey(Engine::Key::Escape);
        else scene.host.input.PressMouse(MouseButton::Right);
        scene.Step();
        EXPECT_TRUE(scene.tool->DragCells().empty());
        // The left button was still held after the cancel. Letting go now must not paint the
        // dropped rectangle, which would have covered (2, 1).
        scene.Release();
        EXPECT_EQ(scene.zones->GetMask({2, 1, 0}), 0u) << (escape ? "Escape" : "right click");
    }
}

TEST(ZoneTool, EraseModeAndTheChosenZoneDecideWhatAStrokeDoes) {
    ZoneToolScene scene;
    const CellCoord a{0, 1, 0};
    scene.tool->SetActiveZone(static_cast<int>(ZoneType::Dormitory));
    scene.HoldMouseOn(a);
    scene.Release();
    // Compares the whole mask, so a Cargo bit set alongside would fail too.
    EXPECT_EQ(scene.zones->GetMask(a), ZoneBit(ZoneType::Dormitory));
    scene.tool->SetErase(true);
    scene.HoldMouseOn(a);
    scene.Release();
    EXPECT_EQ(scene.zones->GetMask(a), 0u);
    // Choosing a zone turns erasing off again; None paints nothing.
    scene.tool->SetActiveZone(static_cast<int>(ZoneType::None));
    EXPECT_FALSE(scene.tool->eraseMode);
    scene.HoldMouseOn(a);
    EXPECT_EQ(scene.zones->GetMask(a), 0u);
}

TEST(ZoneTool, PaintsOnlyWhileTheZoneTabIsOpenAndNotOverTheInterface) {
    ZoneToolScene scene;
    const CellCoord a{3, 1, 0};
    scene.tabs->SetTab(static_cast<int>(UI::DockTab::Build));
    scene.HoldMouseOn(a);
    scene.Release();
    EXPECT_EQ(scene.zones->GetMask(a), 0u);

    scene.tabs->SetTab(static_cast<int>(UI::DockTab::Zones));
    scene.host.input.SetPointerOverInterface(true);
    scene.HoldMouseOn(a);
    scene.Release();
    EXPECT_EQ(scene.zones->GetMask(a), 0u);
    scene.host.input.SetPointerOverInterface(false);
    // The same stroke on the same cell now paints, which shows that the tab and the interface flag
    // held back the earlier two.
    scene.HoldMouseOn(a);
    scene.Release();
    EXPECT_NE(scene.zones->GetMask(a), 0u);
}

TEST(ZoneTool, TouchPaintsWithOneFingerAndIgnoresTouchesThatStartOnTheInterface) {
    ZoneToolScene scene;
    const CellCoord a{0, 0, 0}, b{1, 0, 0}, c{2, 1, 0};
    auto touch = [&scene](CellCoord cell, Engine::TouchPhase phase, int finger = 3) {
        scene.host.input.SetTouches({Engine::Touch{finger, scene.ScreenOf(cell), {}, phase}});
        scene.Step();
    };
    scene.host.input.SetPointerOverInterface(true);
    touch(c, Engine::TouchPhase::Began);
    // Lifted before the finger moves, so only where the touch began can keep it from painting.
    scene.host.input.SetPointerOverInterface(false);
    touch(c, Engine::TouchPhase::Moved);
    EXPECT_EQ(scene.zones->GetMask(c), 0u) << "a touch that began on the interface never paints";
    touch(c, Engine::TouchPhase::Ended);

    touch(a, Engine::TouchPhase::Began);
    touch(b, Engine::TouchPhase::Moved);
    // Finger 4 replaces finger 3 in the list for one frame. The drag begun at (0, 0) has to
    // survive that and end at (1, 0), painting two cells and leaving (2, 1) alone.
    touch(c, Engine::TouchPhase::Moved, 4);  // another finger
    touch(b, Engine::TouchPhase::Ended);
    EXPECT_TRUE(scene.zones->HasZone(a, ZoneType::Cargo));
    EXPECT_TRUE(scene.zones->HasZone(b, ZoneType::Cargo));
    EXPECT_FALSE(scene.zones->HasZone(c, ZoneType::Cargo));
}
