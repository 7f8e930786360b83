// The placement tool: the pointer, keys and touches of a player placing blueprints, the ghosts
// and the note, and the context menu's right click; what it places goes through a command.
#include <string>
#include <vector>

#include "Commands/CommandQueue.h"
#include "Construction/PlacementRefusal.h"
#include "Engine/CellLine.h"
#include "Scenes/GameSceneFixtures.h"
#include "UI/PlacementToolFixture.h"

namespace Tolvaran::UI::Testing {
namespace {

using Construction::BuildController;
using Construction::BuildItemSO;
using Construction::PlacementRefusal;
using Construction::Rot4;
using Core::ResourceType;
using Engine::CellCoord;
using Grid::CellData;
using Grid::ObjectType;

// A right-click menu that records where it was opened.
struct RecordingMenu : ICellMenu {
    std::vector<CellCoord> shownAt;
    void Show(CellCoord cell, Engine::Vec2) override { shownAt.push_back(cell); }
};

struct RecordingMainMenu : IEscapeMenu {
    int escapes = 0;
    void OnEscape() override { ++escapes; }
};

using Placement = PlacementToolFixture;

TEST_F(Placement, NothingIsPlacedThroughTheInterface) {
    LoadWithTool();
    FloorRect(0, 0, 5, 5);
    tool->SetActiveItem(Item("floor"));
    host.input.SetPointerOverInterface(true);
    host.input.SetMousePosition(ScreenOf({2, 2, 0}));
    host.input.PressMouse(Engine::MouseButton::Left);
    Frame();
    EXPECT_FALSE(G().GetCell({2, 2, 0}).HasBlueprint);
    EXPECT_EQ(gridChanges, 0);
}

TEST_F(Placement, KeysTurnTheItemClearItAndOpenTheMenu) {
    RecordingMainMenu menu;
    // LoadWithTool calls configureTool as its last step, after its own wiring, so the hook has to
    // be assigned before that call or the menu is never connected.
    configureTool = [&](PlacementTool& t) { t.mainMenu = &menu; };
    LoadWithTool();
    Engine::Input& input = host.input;
    // One tap is a press, one frame and a release. The key is up again before the next press, and
    // the four Q taps below rely on each tap giving exactly one quarter turn.
    auto tap = [&](Engine::Key k) {
        input.PressKey(k);
        Frame();
        input.ReleaseKey(k);
    };

    tap(Engine::Key::Q);
    EXPECT_EQ(tool->Rotation(), Rot4::R0) << "no active item: Q does nothing";
    tool->SetActiveItem(Item("wall"));
    // Starting from R0, Q steps through 90, 180 and 270, and the fourth tap wraps to R0. E then
    // steps the other way, so one tap from R0 wraps down to R270.
    const Rot4 afterQ[] = {Rot4::R90, Rot4::R180, Rot4::R270, Rot4::R0};
    for (Rot4 expected : afterQ) {
        tap(Engine::Key::Q);
        EXPECT_EQ(tool->Rotation(), expected);
    }
    tap(Engine::Key::E);
    EXPECT_EQ(tool->Rotation(), Rot4::R270);
    EXPECT_EQ(BuildController::RotRight(static_cast<Rot4>(7)), Rot4::R0);

    tap(Engine::Key::C);
    EXPECT_EQ(tool->ActiveItem(), nullptr);
    // C drops the item but leaves the rotation at R270. With no item in hand E must not turn it,
    // otherwise the next check would read R180.
    tap(Engine::Key::E);
    EXPECT_EQ(tool->Rotation(), Rot4::R270);
    tap(Engine::Key::Escape);
    EXPECT_EQ(menu.escapes, 1) << "Escape goes to the menu, which closes what is open first";
}

// A long press (through HandleRightClickAt) puts the item down and opens the cell's menu.
TEST_F(Placement, RightClickClearsTheItemAndOpensTheMenuOverTheGrid) {
    RecordingMenu menu;
    configureTool = [&](PlacementTool& t) { t.contextMenu = &menu; };
    LoadWithTool();

    tool->SetActiveItem(Item("wall"));
    tool->HandleRightClickAt(ScreenOf({3, 4, 0}), PlacementTool::kMousePointerId);
    EXPECT_EQ(tool->ActiveItem(), nullptr);
    ASSERT_EQ(menu.shownAt.size(), 1u);
    EXPECT_EQ(menu.shownAt[0], (CellCoord{3, 4, 0}));

    tool->HandleRightClickAt(ScreenOf({30, 4, 0}), PlacementTool::kMousePointerId);
    // The second refused position is the cell that opened the menu above, so the interface flag
    // alone can be what stops it.
    host.input.SetPointerOverInterface(true);
    tool->HandleRightClickAt(ScreenOf({3, 4, 0}), PlacementTool::kMousePointerId);
    EXPECT_EQ(menu.shownAt.size(), 1u) << "outside the grid or over the interface: no menu";

    // A mouse right click over the map puts the item down; the selection opens the menu.
    host.input.SetPointerOverInterface(false);
    // The first call already dropped the item, so one is taken up again; otherwise the null check
    // at the end would pass without the click doing anything.
    tool->SetActiveItem(Item("wall"));
    host.input.SetMousePosition(ScreenOf({3, 4, 0}));
    host.input.PressMouse(Engine::MouseButton::Right);
    Frame();
    host.input.ReleaseMouse(Engine::MouseButton::Right);
    EXPECT_EQ(tool->ActiveItem(), nullptr);
    EXPECT_EQ(menu.shownAt.size(), 1u) << "one menu per click, from the selection";
}

TEST_F(Placement, PreviewFollowsThePointerItemAndRotation) {
    LoadWithTool();
    FloorRect(0, 0, 1, 1);
    Stack(ResourceType::Alloys, 10, {0, 0, 0});  // enough for a wall: the ghost has its normal colour
    Engine::Input& input = host.input;
    input.SetMousePosition(ScreenOf({4, 4, 0}));
    tool->SetActiveItem(Item("wall"));
    Frame();
    ASSERT_EQ(Picture(preview, {4, 4, 0}), "ghost/" + Item("wall")->tile);
    EXPECT_EQ(preview->GetTile({4, 4, 0})->color, tool->previewColor);

    // Rotation and cell change in the same frame: the ghost must leave (4, 4) and appear on (5, 4)
    // already turned.
    tool->SetRotation(Rot4::R180);
    input.SetMousePosition(ScreenOf({5, 4, 0}));
    Frame();
    EXPECT_FALSE(preview->HasTile({4, 4, 0}));
    EXPECT_EQ(Rotation(preview, {5, 4, 0}), 180);

    tool->SetActiveItem(Item("door"));  // another item on the same cell is redrawn
    Frame();
    EXPECT_EQ(Picture(preview, {5, 4, 0}), "ghost/" + Item("door")->objectTile);

    input.SetMousePosition(ScreenOf({-3, 4, 0}));
    Frame();
    EXPECT_TRUE(preview->Tiles().empty());

    // The ghost is brought back first, so that the empty layer afterwards comes from dropping the
    // item and not from the pointer having left the grid.
    input.SetMousePosition(ScreenOf({5, 4, 0}));
    Frame();
    tool->SetActiveItem(nullptr);
    Frame();
    EXPECT_TRUE(preview->Tiles().empty());
}

TEST_F(Placement, TouchTapPlacesAndLongPressOpensTheMenuInstead) {
    RecordingMenu menu;
    configureTool = [&](PlacementTool& t) { t.contextMenu = &menu; };
    LoadWithTool();
    FloorRect(0, 0, 10, 10);
    Engine::Input& input = host.input;
    // Each call is one frame with a single finger in the given phase. The id stays 7 so the calls
    // read as one finger's touch from Began to Ended.
    auto touch = [&](CellCoord cell, Engine::TouchPhase phase) {
        input.SetTouches({Engine::Touch{7, ScreenOf(cell), {}, phase}});
        Frame();
    };

    tool->SetActiveItem(Item("floor_cargo"));
    // A tap: down and up again, placed when the finger lifts.
    touch({1, 1, 0}, Engine::TouchPhase::Began);
    // Nothing may be placed on Began, since the same touch can still become a drag or a long
    // press.
    EXPECT_FALSE(G().GetCell({1, 1, 0}).HasBlueprint);
    touch({1, 1, 0}, Engine::TouchPhase::Ended);
    input.SetTouches({});
    Frame();
    EXPECT_TRUE(G().GetCell({1, 1, 0}).HasBlueprint);

    // floor_cargo fills the rectangle between the cell where the finger lands and the one where it
    // lifts: (2, 2) to (3, 3) is 2 x 2, the four cells checked below. The wall in the fast mouse
    // drag further down follows the stroke instead.
    touch({2, 2, 0}, Engine::TouchPhase::Began);
    touch({3, 3, 0}, Engine::TouchPhase::Moved);  // dragging shapes the rectangle
    EXPECT_FALSE(G().GetCell({3, 3, 0}).HasBlueprint);
    touch({3, 3, 0}, Engine::TouchPhase::Ended);
    input.SetTouches({});
    Frame();
    for (CellCoord c : {CellCoord{2, 2, 0}, CellCoord{3, 2, 0}, CellCoord{2, 3, 0}, CellCoord{3, 3, 0}})
        EXPECT_TRUE(G().GetCell(c).HasBlueprint) << c.x << "," << c.y;

    // Held still past the long-press time: the menu opens, nothing is placed, the item is dropped.
    touch({6, 6, 0}, Engine::TouchPhase::Began);
    // The 40 frames have to outlast the tool's long-press time, so a longer press time or a
    // shorter Frame() needs more of them. The menu must open once however long the hold lasts, not
    // once per frame.
    for (int i = 0; i < 40; ++i) touch({6, 6, 0}, Engine::TouchPhase::Stationary);
    touch({6, 6, 0}, Engine::TouchPhase::Ended);
    ASSERT_EQ(menu.shownAt.size(), 1u);
    EXPECT_EQ(menu.shownAt[0], (CellCoord{6, 6, 0}));
    EXPECT_EQ(tool->ActiveItem(), nullptr);
    EXPECT_FALSE(G().GetCell({6, 6, 0}).HasBlueprint);
}

TEST_F(Placement, PinchZoomChangesTheCameraSizeWithinItsLimits) {
    configureTool = [](PlacementTool& t) { t.enablePinchZoom = true; };
    LoadWithTool();
    const float start = camera->orthographicSize;
    auto pinch = [&](float apart, Engine::TouchPhase phase) {
        host.input.SetTouches({Engine::Touch{1, {400, 300}, {}, phase}, Engine::Touch{2, {400 + apart, 300}, {}, phase}});
        Frame();
    };
    pinch(100, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(camera->orthographicSize, start) << "the first frame only measures";
    pinch(200, Engine::TouchPhase::Moved);
    // The gap grows from 100 to 200, so the size drops by 100 times the zoom speed: spreading the
    // fingers zooms in.
    EXPECT_FLOAT_EQ(camera->orthographicSize, start - 100 * tool->pinchZoomSpeed);
    // A jump from 200 to 5000 asks for a drop of 4800 times the speed, which is meant to pass the
    // lower limit and be held there.
    pinch(5000, Engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(camera->orthographicSize, tool->minOrthoZoom);
}

TEST_F(Placement, EachRefusalHasItsReasonAndTheGhostTurnsRed) {
    LoadWithTool();
    // The last string is row y = 0 and the first is y = 3. That makes (2, 2) floor inside the
    // walled room, (5, 2) floor outside it, (4, 1) a wall and (7, 0) open space, as the cases
    // below expect.
    Paint({
        "#####   ",
        "#...#.. ",
        "#####.. ",
        ".....   ",
    });
    // One floor cell on row 19, so the bed tried there has floor under its own cell and is refused
    // because its second cell would be on row 20, off the grid.
    FloorRect(0, 19, 1, 1);
    FloorRect(10, 10, 4, 4);
    ASSERT_TRUE(Designate("wall", {2, 0, 0}));
    // The planned core spreads from (10, 10) over (11, 11), which is how a bed on that cell meets
    // its blueprint. The cell at (13, 13) is instead written as a built object, so that refusal
    // names the Command Core without the word blueprint.
    ASSERT_TRUE(Designate("command_core", {10, 10, 0}));
    CellData built = G().GetCell({13, 13, 0});
    built.Object = ObjectType::Command;
    built.ObjectItemId = "command_core";
    G().OverwriteCellData({13, 13, 0}, built);
    Grid::UtilityCell wired = build->UtilityGrid()->GetCell({1, 0, 0});
    wired.SetWire("power_wire");
    build->UtilityGrid()->SetCell({1, 0, 0}, wired);
    Grid::UtilityCell device = build->UtilityGrid()->GetCell({3, 0, 0});
    device.SetDevice("battery", 0);
    build->UtilityGrid()->SetCell({3, 0, 0}, device);
    struct Case {
        const char* item;
        CellCoord cell;
        std::string reason;
    };
    // An unturned bed covers its cell and the one above: from (4, 0) it reaches the wall at (4,
    // 1), from (13, 12) the built core at (13, 13). An empty reason means the placement is
    // accepted.
    const Case cases[] = {
        {"wall", {-1, 0, 0}, "Outside the ship's grid"},
        {"wall", {2, 0, 0}, "The Hull Wall is planned here already"},
        {"floor", {2, 0, 0}, "Blocked at 2, 0 by the Hull Wall blueprint"},
        {"power_wire", {7, 0, 0}, "Needs floor under it: 7, 0 is open space"},
        {"power_wire", {1, 0, 0}, "There is one here already"},
        {"battery", {3, 0, 0}, "The Battery stands here already"},
        {"bed", {4, 0, 0}, "Needs floor under every cell: 4, 1 is a wall"},
        {"bed", {0, 19, 0}, "Does not fit inside the ship's grid"},
        {"door_airlock", {15, 15, 0}, "Needs floor under every cell: 15, 15 is open space"},
        // Cells that look free but belong to a big object's footprint, planned or built.
        {"bed", {11, 11, 0}, "Blocked at 11, 11 by the Command Core blueprint"},
        {"bed", {13, 12, 0}, "Blocked at 13, 13 by the Command Core"},
        {"solar_panel", {2, 2, 0}, "Must touch open space: place it on the hull's outer edge"},  // inside the room
        {"solar_panel", {5, 2, 0}, ""},
        {"wall", {0, 0, 0}, ""},
        {"power_wire", {6, 1, 0}, ""},
    };
    Engine::Input& input = host.input;
    for (const Case& c : cases) {
        const BuildItemSO* item = Item(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(PlacementRefusal(*build, *item, c.cell, Rot4::R0), c.reason) << c.item << " at " << c.cell.x << "," << c.cell.y;
        // Off the grid there is no ghost to look at, so (-1, 0) is checked by its reason and by
        // Designate only.
        if (build->IsInsideGrid(c.cell)) {
            tool->SetActiveItem(item);
            input.SetMousePosition(ScreenOf(c.cell));
            Frame();
            const Engine::Tile* ghost = preview->GetTile(c.cell);
            ASSERT_NE(ghost, nullptr) << c.item;
            // Red is tested as a range, not one exact colour, so the tint can be adjusted. No
            // Alloys are stacked in this test, so an accepted ghost need not have the normal
            // colour, it just must not be red.
            bool red = ghost->color.g < 0.5f && ghost->color.r > 0.9f;
            EXPECT_EQ(red, !c.reason.empty()) << c.item << " at " << c.cell.x << "," << c.cell.y;
        }
        // The placement takes the same decision as the reason shows (the accepted ones last,
        // so they do not change the cells of the refused ones).
        EXPECT_EQ(build->Designate(*item, c.cell, Rot4::R0), c.reason.empty()) << c.item;
    }
}

TEST_F(Placement, AFastDragPlacesEveryCellBetweenTwoFramesPointerPositions) {
    LoadWithTool();
    FloorRect(0, 0, 12, 12);
    tool->SetActiveItem(Item("wall"));
    Engine::Input& input = host.input;
    input.SetMousePosition(ScreenOf({1, 1, 0}));
    input.PressMouse(Engine::MouseButton::Left);
    Frame();
    // The pointer jumps nine cells right and four up in one frame, then back down a column.
    input.SetMousePosition(ScreenOf({10, 5, 0}));
    Frame();
    input.SetMousePosition(ScreenOf({10, 1, 0}));
    Frame();
    input.ReleaseMouse(Engine::MouseButton::Left);
    Frame();
    // The corner (10, 5) ends the line, so the column begins one lower at y = 4. A cell listed
    // twice would make expected longer than the number of marked cells.
    std::vector<CellCoord> expected = Engine::CellsOnLine({1, 1, 0}, {10, 5, 0});
    for (int y = 4; y >= 1; --y) expected.push_back({10, y, 0});
    int marked = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) marked += G().GetCell({x, y, 0}).HasBlueprint ? 1 : 0;
    EXPECT_EQ(marked, static_cast<int>(expected.size())) << "nothing off the stroke";
    for (CellCoord c : expected) EXPECT_TRUE(G().GetCell(c).HasBlueprint) << c.x << "," << c.y;
}

// In the game scene a click through the tool queues one place command, carried out at the
// start of the next frame like a scenario's; the blueprint then asks for its materials.
TEST(PlacementInTheGameScene, AClickPlacesAWallThroughACommand) {
    Engine::HostSettings settings;
    settings.seed = 3;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    host.Step(0.1f);
    host.Step(0.1f);
    auto* build = scene.FindComponent<BuildController>();
    auto* tool = scene.FindComponent<PlacementTool>();
    auto* queue = scene.FindComponent<Commands::CommandQueue>();
    ASSERT_TRUE(build && tool && queue);

    tool->SetActiveItem(build->FindBuildItemById("wall"));
    const CellCoord cell{3, 7, 0};
    auto* camera = scene.FindComponent<Engine::Camera2D>();
    host.input.SetMousePosition(camera->WorldToScreen(scene.FindComponent<Engine::GridLayout>()->CellCenterWorld(cell)));
    host.input.PressMouse(Engine::MouseButton::Left);
    // Three steps follow: the press, the release, which queues the command, and the one that
    // carries it out. The count goes from 1 to 0 between the last two, and the haul task must
    // exist by the end of that same step.
    host.Step(0.02f);
    host.input.ReleaseMouse(Engine::MouseButton::Left);
    host.Step(0.02f);
    EXPECT_FALSE(build->Grid()->GetCell(cell).HasBlueprint) << "queued on release, not placed in the frame";
    EXPECT_EQ(queue->QueuedCount(), 1u);
    host.Step(0.02f);
    EXPECT_EQ(queue->QueuedCount(), 0u);
    EXPECT_TRUE(build->Grid()->GetCell(cell).HasBlueprint);
    EXPECT_EQ(tool->ActiveItem(), build->FindBuildItemById("wall")) << "the item stays in hand";
    bool hauled = false;
    for (const auto& t : scene.FindComponent<Jobs::JobManager>()->Tasks())
        hauled = hauled || (t->Type == Jobs::TaskType::HaulResource && t->Cell == cell);
    EXPECT_TRUE(hauled);
}

}  // namespace
}  // namespace Tolvaran::UI::Testing
