/*
 * Drives the zone painting tool with simulated mouse and touch input and reads the result from the
 * zone manager. ZoneToolScene adds the tool and the dock tabs to the zone scene and opens the zone
 * tab, without which strokes paint nothing. HoldMouseOn starts or continues a stroke and Release
 * ends it, each running one frame so that the tool sees the input. Tests that choose no zone paint
 * Cargo.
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
        // Load runs here and not in the base constructor, because the initialisers of tool and
        // tabs would then reset the pointers to null after the builder had set them.
        Load(kMap, [this](Engine::Scene& s, ZoneScene& z) {
            tabs = &s.CreateObject("Dock").AddComponent<UI::DockTabsUI>();
            tool = &s.CreateObject("ZoneTool").AddComponent<ZoneToolController>();
            tool->camera = z.camera;
            tool->gridLayout = z.layout;
            tool->zones = z.zones;
            tool->dockTabs = tabs;
        });
        Step();
        tabs->SetTab(static_cast<int>(UI::DockTab::Zones));
    }

    void HoldMouseOn(CellCoord cell) {
        host.input.SetMousePosition(ScreenOf(cell));
        // Pressed only when it is up, so repeated calls drag within one stroke.
        if (!host.input.GetMouseButton(MouseButton::Left)) host.input.PressMouse(MouseButton::Left);
        Step();
    }
    void Release() {
        host.input.ReleaseMouse(MouseButton::Left);
        Step();
    }
};

}  // namespace

TEST(ZoneTool, ADragPaintsEachCellOncePerStroke) {
    ZoneToolScene scene;
    const CellCoord a{1, 0, 0}, b{2, 0, 0};
    scene.HoldMouseOn(a);
    ASSERT_TRUE(scene.zones->HasZone(a, ZoneType::Cargo));
    // Erased behind the tool's back: holding still on the same cell must not paint it again.
    scene.zones->SetZone(a, ZoneType::Cargo, false);
    scene.HoldMouseOn(a);
    EXPECT_FALSE(scene.zones->HasZone(a, ZoneType::Cargo));
    scene.HoldMouseOn(b);
    EXPECT_TRUE(scene.zones->HasZone(b, ZoneType::Cargo));
    // A new stroke on the same cell paints again.
    scene.Release();
    // The cell still holds Cargo from the last stroke, so it is erased during this one; only the
    // next stroke can bring it back.
    scene.HoldMouseOn(b);
    scene.zones->SetZone(b, ZoneType::Cargo, false);
    scene.Release();
    scene.HoldMouseOn(b);
    EXPECT_TRUE(scene.zones->HasZone(b, ZoneType::Cargo));
}

TEST(ZoneTool, AFastDragPaintsEveryCellItCrossedInOneFrame) {
    ZoneToolScene scene;
    scene.HoldMouseOn({0, 0, 0});
    scene.HoldMouseOn({7, 2, 0});  // seven cells right and two up between two frames
    scene.Release();
    int painted = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) painted += scene.zones->HasZone({x, y, 0}, ZoneType::Cargo) ? 1 : 0;
    // The start cell plus seven steps right and two up makes 10. A line with diagonal steps would
    // cover only 8 cells and leave gaps at the corners.
    EXPECT_EQ(painted, 10) << "every crossed cell and no other";
    // The count does not say which cells were painted, so they are also compared with the line
    // itself.
    for (CellCoord c : Engine::CellsOnLine({0, 0, 0}, {7, 2, 0})) EXPECT_TRUE(scene.zones->HasZone(c, ZoneType::Cargo));
}

TEST(ZoneTool, EraseModeAndTheChosenZoneDecideWhatAStrokeDoes) {
    ZoneToolScene scene;
    const CellCoord a{0, 1, 0};
    scene.tool->SetActiveZone(static_cast<int>(ZoneType::Dormitory));
    scene.HoldMouseOn(a);
    scene.Release();
    // Equality with the single bit also shows that the default Cargo was not painted along with
    // it.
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
    EXPECT_EQ(scene.zones->GetMask(a), 0u);
    scene.host.input.SetPointerOverInterface(false);
    // The button has stayed down since the press over the interface, so this only moves on with
    // the same press, and it paints. A touch is stricter, as the next test shows.
    scene.HoldMouseOn(a);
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
    // Where the touch begins decides: it stays barred after the pointer has left the interface,
    // until it ends.
    touch(c, Engine::TouchPhase::Began);
    scene.host.input.SetPointerOverInterface(false);
    touch(c, Engine::TouchPhase::Moved);
    EXPECT_EQ(scene.zones->GetMask(c), 0u) << "a touch that began on the interface never paints";
    touch(c, Engine::TouchPhase::Ended);

    touch(a, Engine::TouchPhase::Began);
    touch(b, Engine::TouchPhase::Moved);
    // Finger 3 owns the stroke, so finger 4 must not paint c although it reports a move there.
    touch(c, Engine::TouchPhase::Moved, 4);  // another finger
    touch(b, Engine::TouchPhase::Ended);
    EXPECT_TRUE(scene.zones->HasZone(a, ZoneType::Cargo));
    EXPECT_TRUE(scene.zones->HasZone(b, ZoneType::Cargo));
    EXPECT_FALSE(scene.zones->HasZone(c, ZoneType::Cargo));
}
