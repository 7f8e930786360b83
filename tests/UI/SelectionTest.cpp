/*
 * Drives mouse clicks and taps through a small scene with one crew member and checks what gets
 * selected, what the inspector is told and when the context menu opens. SelectionScene wires the
 * selection manager to the camera, grid, menu and a recording inspector while the scene loads,
 * then places the pawn and runs a frame. Click and the touch list feed the host's input, the
 * manager acts on it during the frames that follow, and the tests read its selection, the menu's
 * state and the recorded strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Agents/PawnAgent.h"
#include "Engine/Sprite.h"
#include "UI/ContextMenuUI.h"
#include "UI/InspectorView.h"
#include "UI/SelectionManager.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Engine::CellCoord;
using Engine::MouseButton;
using UI::Testing::ScreenScene;

namespace {

struct RecordingInspector : UI::IInspectorView {
    std::vector<std::string> shown;
    void ShowCell(CellCoord cell, const Grid::CellData& cd) override {
        shown.push_back("cell " + std::to_string(cell.x) + "," + std::to_string(cell.y) + " " + Grid::CellTypeName(cd.Type));
    }
    // A null pawn is recorded too, so a call that clears the pawn would show up in the list as its
    // own entry.
    void ShowPawn(Agents::PawnAgent* pawn) override { shown.push_back(pawn ? "pawn " + pawn->Object().Name() : "pawn none"); }
    void ShowShipOverview() override { shown.push_back("overview"); }
};

constexpr int kPawnLayer = 8;

struct SelectionScene : ScreenScene {
    UI::SelectionManager* selection = nullptr;
    UI::ContextMenuUI* menu = nullptr;
    Agents::PawnAgent* pawn = nullptr;
    RecordingInspector inspector;

    explicit SelectionScene(bool withInspector = true) {
        // The last string is row y = 0, so (2, 0) is the wall and (1, 0), where the pawn stands,
        // is floor.
        Load({"...", "..#"}, [this, withInspector](Engine::Scene& s, ScreenScene& screen) {
            menu = &s.CreateObject("Menu").AddComponent<UI::ContextMenuUI>();
            selection = &s.CreateObject("Selection").AddComponent<UI::SelectionManager>();
            selection->camera = screen.camera;
            selection->gridLayout = screen.layout;
            selection->build = screen.build;
            selection->contextMenu = menu;
            selection->inspector = withInspector ? &inspector : nullptr;
            selection->pawnLayerMask = 1u << kPawnLayer;
            menu->Initialise(screen.build, selection, screen.jobs);
            Engine::SceneObject& pawnObject = s.CreateObject("Ada");
            pawn = &pawnObject.AddComponent<Agents::PawnAgent>();
            auto& hit = pawnObject.AddComponent<Engine::HitBox2D>();
            hit.layer = kPawnLayer;
            hit.size = {0.8f, 0.8f};
        });
        // Wandering is turned off before the pawn is set on (1, 0), so it is still on that cell
        // when the tests click there.
        pawn->AllowWander = false;
        pawn->Initialise(layout, nullptr, build->Grid(), {1, 0, 0});
        Step();
    }

    // Press and release each get a frame of their own, so the manager sees both edges of the
    // click.
    void Click(MouseButton button, Engine::Vec2 screen) {
        host.input.SetMousePosition(screen);
        host.input.PressMouse(button);
        Step();
        host.input.ReleaseMouse(button);
        Step();
    }
};

}  // namespace

TEST(Selection, AClickPicksTheCrewMemberBeforeTheCellUnderIt) {
    SelectionScene scene;
    scene.Click(MouseButton::Left, scene.ScreenOf({1, 0, 0}));
    EXPECT_EQ(scene.selection->SelectedPawn(), scene.pawn);
    EXPECT_FALSE(scene.selection->HasCellSelection());

    // The hit box stays on layer 8 while the mask now holds only layer 3, so the same click passes
    // the pawn and lands on the cell.
    scene.selection->pawnLayerMask = 1u << 3;  // pawns are not on the picked layers
    scene.Click(MouseButton::Left, scene.ScreenOf({1, 0, 0}));
    EXPECT_EQ(scene.selection->SelectedPawn(), nullptr);
    EXPECT_TRUE(scene.selection->HasCellSelection());
    EXPECT_EQ(scene.selection->SelectedCell(), (CellCoord{1, 0, 0}));

    scene.Click(MouseButton::Left, scene.ScreenOf({2, 0, 0}));
    scene.Click(MouseButton::Left, scene.ScreenOf({8, 8, 0}));  // off the grid
    EXPECT_FALSE(scene.selection->HasCellSelection());
    // The four clicks give one entry each: moving from the pawn to a cell adds no entry for a
    // cleared pawn, and the click off the grid shows the overview.
    EXPECT_EQ(scene.inspector.shown, (std::vector<std::string>{"pawn Ada", "cell 1,0 Floor", "cell 2,0 Wall", "overview"}));
}

TEST(Selection, RightClickOpensTheMenuOnGridCellsAndALeftClickClosesIt) {
    SelectionScene scene;
    scene.Click(MouseButton::Right, scene.ScreenOf({-3, 0, 0}));
    EXPECT_FALSE(scene.menu->IsOpen());
    Engine::Vec2 at = scene.ScreenOf({0, 1, 0});
    scene.Click(MouseButton::Right, at);
    ASSERT_TRUE(scene.menu->IsOpen());
    EXPECT_EQ(scene.menu->Cell(), (CellCoord{0, 1, 0}));
    EXPECT_EQ(scene.menu->root.offset, at) << "the menu opens at the pointer";

    // The menu's inspect action selects through the selection manager.
    scene.menu->inspectButton->Click();
    EXPECT_EQ(scene.selection->SelectedCell(), (CellCoord{0, 1, 0}));

    // The menu is opened afresh, so the check below does not depend on whether inspecting closed
    // it.
    scene.Click(MouseButton::Right, at);
    scene.Click(MouseButton::Left, scene.ScreenOf({2, 1, 0}));
    EXPECT_FALSE(scene.menu->IsOpen());
}

TEST(Selection, PointerOverTheInterfaceSelectsNothingAndMissingWiringIsReported) {
    SelectionScene scene(false);
    EXPECT_TRUE(scene.log->Contains("SelectionManager: InspectorPanel not assigned."));
    scene.host.input.SetPointerOverInterface(true);
    scene.Click(MouseButton::Left, scene.ScreenOf({0, 0, 0}));
    scene.Click(MouseButton::Right, scene.ScreenOf({0, 0, 0}));
    EXPECT_FALSE(scene.selection->HasCellSelection());
    EXPECT_FALSE(scene.menu->IsOpen());

    // SelectCell is called directly with the build controller gone; it has to report that in the
    // log instead of reading a grid it does not have.
    scene.selection->build = nullptr;
    scene.selection->SelectCell({0, 0, 0});
    EXPECT_TRUE(scene.log->Contains("SelectionManager: BuildController not assigned."));
}

TEST(Selection, ATapSelectsLikeAClick) {
    SelectionScene scene;
    Engine::Vec2 at = scene.ScreenOf({0, 0, 0});
    scene.host.input.SetTouches({Engine::Touch{0, at, {}, Engine::TouchPhase::Began}});
    scene.Step();
    EXPECT_FALSE(scene.selection->HasCellSelection()) << "a tap counts when the finger lifts";
    scene.host.input.SetTouches({Engine::Touch{0, at, {}, Engine::TouchPhase::Ended}});
    scene.Step();
    EXPECT_TRUE(scene.selection->HasCellSelection());
    EXPECT_EQ(scene.selection->SelectedCell(), (CellCoord{0, 0, 0}));
}
