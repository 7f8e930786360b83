#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Construction/PlacementRefusal.h"
#include "Engine/CellLine.h"

namespace Tolvaran::Construction::Testing {
namespace {

// A right-click menu that records what it was told.
struct RecordingMenu : IBuildContextMenu {
    BuildController* build = nullptr;
    IBuildSelection* selection = nullptr;
    Jobs::JobManager* jobs = nullptr;
    std::vector<CellCoord> shownAt;
    void Initialise(BuildController* b, IBuildSelection* s, Jobs::JobManager* j) override {
        build = b;
        selection = s;
        jobs = j;
    }
    void Show(CellCoord cell, Engine::Vec2) override { shownAt.push_back(cell); }
};

struct NoSelection : IBuildSelection {
    void SelectCell(CellCoord) override {}
};

struct RecordingMainMenu : IInGameMenu {
    int opened = 0;
    int escapes = 0;
    void OpenMenu() override { ++opened; }
    void OnEscape() override { ++escapes; }
};

using BuildPlacement = BuildControllerFixture;

TEST_F(BuildPlacement, ObjectFootprintMustBeFreeFloorAndReservesItsOtherCells) {
    Load();
    Paint({"....#",
           "....."});  // y 1: floor x0..3 and a wall at x4; y 0: floor x0..4
    const BuildItemSO* core = Item("command_core");
    ASSERT_EQ(core->size, (Vector2Int{2, 2}));
    ASSERT_EQ(core->pivot, (Vector2Int{0, 0}));

    // Anchored so that one footprint cell is the wall at (4, 1): refused, nothing written.
    EXPECT_FALSE(Designate("command_core", {3, 0, 0}));
    EXPECT_FALSE(G().GetCell({3, 0, 0}).HasBlueprint);
    EXPECT_FALSE(G().GetCell({4, 0, 0}).HasBlueprint);

    ASSERT_TRUE(Designate("command_core", {1, 0, 0}));
    const auto cells = BuildController::GetFootprintCells({1, 0, 0}, *core, Rot4::R0);
    int reserved = 0;
    for (CellCoord c : cells) {
        const CellData cd = G().GetCell(c);
        EXPECT_TRUE(cd.HasBlueprint);
        EXPECT_EQ(cd.BlueprintItemId, "command_core");
        if (c == CellCoord{1, 0, 0}) {
            EXPECT_EQ(cd.BlueprintPriority, 2);
            EXPECT_EQ(cd.BlueprintType, TaskType::BuildCommand);
        } else {
            EXPECT_TRUE(BuildController::IsReservedFootprint(cd));
            EXPECT_EQ(cd.BlueprintPriority, -1);
            EXPECT_EQ(cd.BlueprintType, TaskType::BuildScaffold);
            ++reserved;
        }
    }
    EXPECT_EQ(reserved, 3);
    // A second object overlapping the reserved cells is refused.
    EXPECT_FALSE(Designate("command_core", {2, 0, 0}));
}

TEST_F(BuildPlacement, TileItemsGoAnywhereWithoutABlueprint) {
    Load();
    Paint({"D"}, {5, 5, 0});  // a floor cell with a door
    EXPECT_TRUE(Designate("wall", {2, 2, 0}));  // void
    EXPECT_TRUE(Designate("wall", {5, 5, 0}));  // holds an object
    EXPECT_FALSE(Designate("floor", {2, 2, 0})) << "the cell already carries a blueprint";
    EXPECT_EQ(G().GetCell({2, 2, 0}).BlueprintType, TaskType::BuildWall);
    EXPECT_FALSE(Designate("wall", {25, 2, 0})) << "outside the grid";
}

TEST_F(BuildPlacement, UtilityItemsNeedStructureAndOneConduitOfAKindPerCell) {
    Load();
    FloorRect(0, 0, 4, 1);
    EXPECT_FALSE(Designate("supply_pipe", {6, 6, 0})) << "void cell";

    build->UtilityGrid()->SetSupplyPipe({1, 0, 0}, "supply_pipe");
    EXPECT_FALSE(Designate("supply_pipe", {1, 0, 0}));
    EXPECT_TRUE(Designate("power_wire", {1, 0, 0}));

    build->UtilityGrid()->SetDevice({2, 0, 0}, "battery", 0);
    EXPECT_FALSE(Designate("battery", {2, 0, 0}));
    EXPECT_TRUE(Designate("waste_pipe", {2, 0, 0})) << "a conduit may run under a device";
}

TEST_F(BuildPlacement, OpenSpaceTagsAreReadInAnyLetterCase) {
    Load();
    // A hull of walls around a 3 x 3 floor, with a second hull whose door leads outside.
    Paint({"#####.#####",
           "#...#.#...#",
           "#...#.#...D",
           "#...#.#...#",
           "#####.#####"},
          {2, 2, 0});
    const CellCoord sealedInside{4, 4, 0};
    const CellCoord behindOpenDoor{10, 4, 0};
    for (const std::string tag : {"space_exposed", "SPACE_Exposed", "Requires_External", "mount;EXTERNAL_ONLY"}) {
        SCOPED_TRACE(tag);
        BuildItemSO panel = *Item("solar_panel");
        panel.id = "panel_" + tag;
        panel.tag = tag;
        build->SetActiveBuildItem(AddItem(panel));
        EXPECT_FALSE(build->TryDesignateAtMouseWithActiveItem(sealedInside));
        EXPECT_TRUE(build->TryDesignateAtMouseWithActiveItem(behindOpenDoor));
        build->CancelBlueprintAt(behindOpenDoor);
    }

    // A closed door, or an air-tight one, shuts the way out.
    for (bool airTight : {false, true}) {
        CellData door = G().GetCell({12, 4, 0});
        door.DoorSealed = !airTight;
        door.DoorAirTight = airTight;
        G().OverwriteCellData({12, 4, 0}, door);
        EXPECT_FALSE(Designate("solar_panel", behindOpenDoor)) << "air-tight " << airTight;
    }
    EXPECT_TRUE(Designate("battery", sealedInside)) << "untagged items need no open space";
}

TEST_F(BuildPlacement, ExposureSearchReachesTheRimThroughOpenCellsOnly) {
    Load();
    Paint({"#.#",
           "#.#",
           "###"},
          {5, 0, 0});  // a pocket at (6, 1) that opens north into void
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({-1, 3, 0})) << "outside the grid";
    EXPECT_FALSE(build->CanPathToMapBoundaryThroughOpenCells({5, 1, 0})) << "a wall";
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({0, 0, 0})) << "a rim cell";
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({6, 1, 0}));
    EXPECT_TRUE(build->IsBoundaryCell({19, 7, 0}));
    EXPECT_FALSE(build->IsBoundaryCell({18, 7, 0}));
}

TEST_F(BuildPlacement, NothingIsPlacedThroughTheInterface) {
    Load();
    FloorRect(0, 0, 5, 5);
    build->SetActiveBuildItem(Item("floor"));
    host.input.SetPointerOverInterface(true);
    host.input.SetMousePosition(ScreenOf({2, 2, 0}));
    host.input.PressMouse(Engine::MouseButton::Left);
    Frame();
    EXPECT_FALSE(G().GetCell({2, 2, 0}).HasBlueprint);
    EXPECT_EQ(gridChanges, 0);
}

TEST_F(BuildPlacement, KeysTurnTheItemClearItAndOpenTheMenu) {
    RecordingMainMenu menu;
    configure = [&](BuildController& b) { b.mainMenu = &menu; };
    Load();
    Engine::Input& input = host.input;
    auto tap = [&](Engine::Key k) {
        input.PressKey(k);
        Frame();
        input.ReleaseKey(k);
    };

    tap(Engine::Key::Q);
    EXPECT_EQ(build->PlacementRot(), Rot4::R0) << "no active item: Q does nothing";
    build->SetActiveBuildItem(Item("wall"));
    const Rot4 afterQ[] = {Rot4::R90, Rot4::R180, Rot4::R270, Rot4::R0};
    for (Rot4 expected : afterQ) {
        tap(Engine::Key::Q);
        EXPECT_EQ(build->PlacementRot(), expected);
    }
    tap(Engine::Key::E);
    EXPECT_EQ(build->PlacementRot(), Rot4::R270);
    EXPECT_EQ(BuildController::RotRight(static_cast<Rot4>(7)), Rot4::R0);

    tap(Engine::Key::C);
    EXPECT_EQ(build->ActiveBuildItem(), nullptr);
    tap(Engine::Key::E);
    EXPECT_EQ(build->PlacementRot(), Rot4::R270);
    tap(Engine::Key::Escape);
    EXPECT_EQ(menu.escapes, 1) << "Escape goes to the menu, which closes what is open first";
}

TEST_F(BuildPlacement, RightClickClearsTheItemAndOpensTheMenuOverTheGrid) {
    RecordingMenu menu;
    NoSelection selection;
    configure = [&](BuildController& b) {
        b.contextMenu = &menu;
        b.selectionManager = &selection;
    };
    Load();
    EXPECT_EQ(menu.build, build);
    EXPECT_EQ(menu.selection, &selection);
    EXPECT_EQ(menu.jobs, jobs);

    build->SetActiveBuildItem(Item("wall"));
    build->HandleRightClickAt(ScreenOf({3, 4, 0}), BuildController::kMousePointerId);
    EXPECT_EQ(build->ActiveBuildItem(), nullptr);
    ASSERT_EQ(menu.shownAt.size(), 1u);
    EXPECT_EQ(menu.shownAt[0], (CellCoord{3, 4, 0}));

    build->HandleRightClickAt(ScreenOf({30, 4, 0}), BuildController::kMousePointerId);
    host.input.SetPointerOverInterface(true);
    build->HandleRightClickAt(ScreenOf({3, 4, 0}), BuildController::kMousePointerId);
    EXPECT_EQ(menu.shownAt.size(), 1u) << "outside the grid or over the interface: no menu";
}

TEST_F(BuildPlacement, PreviewFollowsThePointerItemAndRotation) {
    Load();
    FloorRect(0, 0, 1, 1);
    Stack(ResourceType::Alloys, 10, {0, 0, 0});  // enough for a wall: the ghost has its normal colour
    Engine::Input& input = host.input;
    input.SetMousePosition(ScreenOf({4, 4, 0}));
    build->SetActiveBuildItem(Item("wall"));
    Frame();
    ASSERT_EQ(Picture(preview, {4, 4, 0}), "ghost/" + Item("wall")->tile);
    EXPECT_EQ(preview->GetTile({4, 4, 0})->color, build->previewColor);

    build->SetPlacementRot(Rot4::R180);
    input.SetMousePosition(ScreenOf({5, 4, 0}));
    Frame();
    EXPECT_FALSE(preview->HasTile({4, 4, 0}));
    EXPECT_EQ(Rotation(preview, {5, 4, 0}), 180);

    build->SetActiveBuildItem(Item("door"));  // another item on the same cell is redrawn
    Frame();
    EXPECT_EQ(Picture(preview, {5, 4, 0}), "ghost/" + Item("door")->objectTile);

    input.SetMousePosition(ScreenOf({-3, 4, 0}));
    Frame();
    EXPECT_TRUE(preview->Tiles().empty());

    input.SetMousePosition(ScreenOf({5, 4, 0}));
    Frame();
    build->SetActiveBuildItem(nullptr);
    Frame();
    EXPECT_TRUE(preview->Tiles().empty());
}

TEST_F(BuildPlacement, TouchTapPlacesAndLongPressOpensTheMenuInstead) {
    RecordingMenu menu;
    configure = [&](BuildController& b) { b.contextMenu = &menu; };
    Load();
    FloorRect(0, 0, 10, 10);
    Engine::Input& input = host.input;
    auto touch = [&](CellCoord cell, Engine::TouchPhase phase) {
        input.SetTouches({Engine::Touch{7, ScreenOf(cell), {}, phase}});
        Frame();
    };

    build->SetActiveBuildItem(Item("floor_cargo"));
    // A tap: down and up again, placed when the finger lifts.
    touch({1, 1, 0}, Engine::TouchPhase::Began);
    EXPECT_FALSE(G().GetCell({1, 1, 0}).HasBlueprint);
    touch({1, 1, 0}, Engine::TouchPhase::Ended);
    input.SetTouches({});
    Frame();
    EXPECT_TRUE(G().GetCell({1, 1, 0}).HasBlueprint);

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
    for (int i = 0; i < 40; ++i) touch({6, 6, 0}, Engine::TouchPhase::Stationary);
    touch({6, 6, 0}, Engine::TouchPhase::Ended);
    ASSERT_EQ(menu.shownAt.size(), 1u);
    EXPECT_EQ(menu.shownAt[0], (CellCoord{6, 6, 0}));
    EXPECT_EQ(build->ActiveBuildItem(), nullptr);
    EXPECT_FALSE(G().GetCell({6, 6, 0}).HasBlueprint);
}

TEST_F(BuildPlacement, CancellingGivesReservationsBackAndKeepsNoDeliveries) {
    Load();
    FloorRect(0, 0, 10, 10);
    auto* stack = Stack(ResourceType::Alloys, 20, {8, 8, 0});
    const CellCoord at{3, 3, 0};
    ASSERT_TRUE(Designate("command_core", at));
    ASSERT_EQ(Tasks(TaskType::HaulResource).size(), 1u) << "only alloys lie on the ship";
    const int reserved = stack->ReservedUnits();
    EXPECT_EQ(reserved, 20);
    build->NotifyDelivered(at, ResourceType::Alloys, 10, TaskType::BuildCommand);

    build->CancelBlueprintAt(at);
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_TRUE(TasksAt(at).empty());
    EXPECT_EQ(build->FindSupply(at), nullptr);
    EXPECT_TRUE(blueprints->Tiles().empty());
    for (CellCoord c : BuildController::GetFootprintCells(at, *Item("command_core"), Rot4::R0))
        EXPECT_FALSE(G().GetCell(c).HasBlueprint);

    // Placed again, the new blueprint starts from nothing.
    ASSERT_TRUE(Designate("command_core", at));
    EXPECT_EQ(build->FindSupply(at)->gotAlloys, 0);
}

TEST_F(BuildPlacement, SimulationOrdersNeedNoMaterials) {
    Load();
    FloorRect(0, 0, 6, 6);
    G().SetCell({2, 2, 0}, CellType::Void);
    Stack(ResourceType::Alloys, 10, {5, 5, 0});
    gridChanges = 0;
    build->CreateBlueprintForTask({2, 2, 0}, TaskType::BuildWall, 4, "wall");
    EXPECT_EQ(gridChanges, 1);
    EXPECT_EQ(build->FindSupply({2, 2, 0}), nullptr);
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());
    const auto built = Tasks(TaskType::BuildWall);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->Priority, 4);
    EXPECT_FLOAT_EQ(built[0]->WorkLeft, Item("wall")->buildWorkSeconds);
    EXPECT_EQ(Picture(blueprints, {2, 2, 0}), "ghost/" + Item("wall")->tile);

    build->CreateBlueprintForTask({2, 2, 0}, TaskType::BuildFloor, 4, "floor");
    EXPECT_EQ(G().GetCell({2, 2, 0}).BlueprintType, TaskType::BuildWall) << "a marked cell is left alone";
}

TEST_F(BuildPlacement, RemovingAWallLeavesVoid) {
    Load();
    Paint({"#"}, {4, 4, 0});
    walls->SetTile({4, 4, 0}, "wall/0");
    build->RemoveWallAt({4, 4, 0});
    EXPECT_EQ(G().GetCell({4, 4, 0}).Type, CellType::Void);
    EXPECT_FALSE(walls->HasTile({4, 4, 0}));
    EXPECT_EQ(gridChanges, 1);
}

TEST_F(BuildPlacement, MissingPiecesAreReportedOnCreation) {
    configure = [](BuildController& b) {
        b.tileSet = nullptr;
        b.gridLayout = nullptr;
    };
    Load();
    EXPECT_TRUE(log->Contains("BuildController: tileSet is not assigned."));
    EXPECT_TRUE(log->Contains("BuildController: gridLayout is not assigned."));
    EXPECT_NE(build->Grid(), nullptr);
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing

namespace Tolvaran::Construction::Testing {
namespace {

TEST_F(BuildPlacement, CancellingAReservedCellCancelsItsWholeBlueprintOnly) {
    Load();
    FloorRect(0, 0, 8, 4);
    ASSERT_TRUE(Designate("command_core", {1, 1, 0}));  // covers x 1..2, y 1..2
    ASSERT_TRUE(Designate("command_core", {3, 1, 0}));  // covers x 3..4, y 1..2
    build->CancelBlueprintAt({2, 2, 0});                // a reserved cell of the first
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_FALSE(G().GetCell({x, y, 0}).HasBlueprint) << x << "," << y;
    for (int x = 3; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_TRUE(G().GetCell({x, y, 0}).HasBlueprint) << x << "," << y;
    EXPECT_EQ(build->FindSupply({1, 1, 0}), nullptr);
    EXPECT_NE(build->FindSupply({3, 1, 0}), nullptr);
}

TEST_F(BuildPlacement, PinchZoomChangesTheCameraSizeWithinItsLimits) {
    configure = [](BuildController& b) { b.enablePinchZoom = true; };
    Load();
    const float start = camera->orthographicSize;
    auto pinch = [&](float apart, Engine::TouchPhase phase) {
        host.input.SetTouches({Engine::Touch{1, {400, 300}, {}, phase}, Engine::Touch{2, {400 + apart, 300}, {}, phase}});
        Frame();
    };
    pinch(100, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(camera->orthographicSize, start) << "the first frame only measures";
    pinch(200, Engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(camera->orthographicSize, start - 100 * build->pinchZoomSpeed);
    pinch(5000, Engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(camera->orthographicSize, build->minOrthoZoom);
}


TEST_F(BuildPlacement, EachRefusalHasItsReasonAndTheGhostTurnsRed) {
    Load();
    Paint({
        "#####   ",
        "#...#.. ",
        "#####.. ",
        ".....   ",
    });
    FloorRect(0, 19, 1, 1);
    FloorRect(10, 10, 4, 4);
    ASSERT_TRUE(Designate("wall", {2, 0, 0}));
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
        if (build->IsInsideGrid(c.cell)) {
            build->SetActiveBuildItem(item);
            input.SetMousePosition(ScreenOf(c.cell));
            Frame();
            const Engine::Tile* ghost = preview->GetTile(c.cell);
            ASSERT_NE(ghost, nullptr) << c.item;
            bool red = ghost->color.g < 0.5f && ghost->color.r > 0.9f;
            EXPECT_EQ(red, !c.reason.empty()) << c.item << " at " << c.cell.x << "," << c.cell.y;
        }
        // The placement takes the same decision as the reason shows (the accepted ones last,
        // so they do not change the cells of the refused ones).
        build->SetActiveBuildItem(item);
        EXPECT_EQ(build->TryDesignateAtMouseWithActiveItem(c.cell), c.reason.empty()) << c.item;
    }
}

TEST_F(BuildPlacement, AShortageIsAWarningThatNamesTheMissingMaterials) {
    Load();
    FloorRect(0, 0, 4, 4);
    const BuildItemSO* generator = Item("oxygen_generator");  // alloys, electronics and substrate
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(ShortageWarning(*generator, nullptr), "") << "without a stack registry nothing is known";
    EXPECT_EQ(ShortageWarning(*generator, world),
              "Not enough alloys and electronics and substrate on board yet: the crew will wait for it");
    Stack(ResourceType::Alloys, generator->costAlloys, {0, 0, 0});
    Stack(ResourceType::Substrate, generator->costSubstrate, {1, 0, 0});
    EXPECT_EQ(ShortageWarning(*generator, world), "Not enough electronics on board yet: the crew will wait for it");
    Stack(ResourceType::Electronics, generator->costElectronics, {2, 0, 0});
    EXPECT_EQ(ShortageWarning(*generator, world), "");
}

TEST_F(BuildPlacement, AFastDragPlacesEveryCellBetweenTwoFramesPointerPositions) {
    Load();
    FloorRect(0, 0, 12, 12);
    build->SetActiveBuildItem(Item("wall"));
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
    std::vector<CellCoord> expected = Engine::CellsOnLine({1, 1, 0}, {10, 5, 0});
    for (int y = 4; y >= 1; --y) expected.push_back({10, y, 0});
    int marked = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) marked += G().GetCell({x, y, 0}).HasBlueprint ? 1 : 0;
    EXPECT_EQ(marked, static_cast<int>(expected.size())) << "nothing off the stroke";
    for (CellCoord c : expected) EXPECT_TRUE(G().GetCell(c).HasBlueprint) << c.x << "," << c.y;
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
