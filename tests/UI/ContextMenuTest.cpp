#include <gtest/gtest.h>

#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Grid/RoomDetector.h"
#include "Grid/UtilityGridData.h"
#include "UI/ContextMenuUI.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Engine::CellCoord;
using UI::Testing::ScreenScene;

namespace {

struct RecordingSelection : UI::ICellSelection {
    std::vector<CellCoord> selected;
    void SelectCell(CellCoord cell) override { selected.push_back(cell); }
};

// x: 0 floor, 1 wall, 2 void, 3 open door, 4 floor, 5 floor.
struct MenuScene : ScreenScene {
    UI::ContextMenuUI* menu = nullptr;
    RecordingSelection selection;

    MenuScene() {
        Load({"...", ".# D.."}, [this](Engine::Scene& s, ScreenScene& screen) {
            menu = &s.CreateObject("ContextMenu").AddComponent<UI::ContextMenuUI>();
            menu->Initialise(screen.build, &selection, screen.jobs);
        });
        Step();
    }

    struct Shown {
        bool cancelBlueprint, priority, door, deconstruct;
        bool operator==(const Shown&) const = default;
    };
    Shown ShowAt(CellCoord cell) {
        menu->Show(cell, {300.0f, 200.0f});
        return {menu->cancelBlueprintButton->visible, menu->priorityRow.Visible(), menu->toggleDoorSealButton->visible,
                menu->deconstructButton->visible};
    }
    void Blueprint(CellCoord cell, int priority = 2) { build->MarkBlueprint(cell, Jobs::TaskType::BuildWall, priority, nullptr); }
};

}  // namespace

TEST(ContextMenu, ShowsTheActionsThatFitTheCell) {
    MenuScene scene;
    scene.Blueprint({4, 0, 0});
    scene.Blueprint({4, 1, 0});  // a wall ordered on a void cell
    // GetCell gives a copy, so the edit counts only once OverwriteCellData writes it back.
    // Starting from the copy keeps the floor beneath.
    Grid::CellData reserved = scene.Grid().GetCell({5, 0, 0});
    reserved.HasBlueprint = true;
    reserved.BlueprintPriority = -1;  // a reserved footprint cell of a larger object
    scene.Grid().OverwriteCellData({5, 0, 0}, reserved);

    using Shown = MenuScene::Shown;
    struct Case {
        CellCoord cell;
        Shown shown;
    };
    // Flags run cancel blueprint, priority, door, deconstruct. A blueprint hides deconstruct even
    // where there is floor beneath it: compare {4, 0, 0} with the bare floor at {0, 0, 0}.
    const Case cases[] = {
        {{0, 0, 0}, {false, false, false, true}},  // floor
        {{1, 0, 0}, {false, false, false, true}},  // wall
        {{2, 0, 0}, {false, false, false, false}}, // void: nothing to take down
        {{3, 0, 0}, {false, false, true, true}},   // door
        {{4, 0, 0}, {true, true, false, false}},   // blueprint on floor
        {{4, 1, 0}, {true, true, false, false}},   // blueprint on void
        {{5, 0, 0}, {true, false, false, false}},  // reserved footprint: no stepper of its own
    };
    for (const Case& c : cases) EXPECT_EQ(scene.ShowAt(c.cell), c.shown) << "cell " << c.cell.x << "," << c.cell.y;
    // The menu is still open on the last case, the reserved cell, so these checks show that
    // inspect and cancel stay available where there is no stepper and no deconstruct.
    EXPECT_TRUE(scene.menu->IsOpen());
    EXPECT_TRUE(scene.menu->root.visible);
    EXPECT_TRUE(scene.menu->inspectButton->visible);
    EXPECT_TRUE(scene.menu->cancelButton->visible);
}

TEST(ContextMenu, TheHeadingNamesWhatIsThereAndGreyedOrdersSayWhy) {
    MenuScene scene;
    scene.Blueprint({4, 0, 0});
    const std::pair<CellCoord, std::string> headings[] = {
        {{0, 0, 0}, "Floor  (0,0)"}, {{1, 0, 0}, "Hull wall  (1,0)"}, {{2, 0, 0}, "Open space  (2,0)"},
        {{4, 0, 0}, "Blueprint: Wall  (4,0)"},
    };
    for (const auto& [cell, heading] : headings) {
        scene.ShowAt(cell);
        EXPECT_EQ(scene.menu->titleText->text, heading);
        EXPECT_EQ(scene.menu->refusalText->text, "") << "nothing refused on " << heading;
    }

    // A lone wall: nobody can stand beside it, so it cannot be taken down.
    UI::ContextMenuUI* menu = nullptr;
    ScreenScene lone({"#"}, [&menu](Engine::Scene& s, ScreenScene& screen) {
        menu = &s.CreateObject("ContextMenu").AddComponent<UI::ContextMenuUI>();
        menu->Initialise(screen.build, nullptr, screen.jobs);
    });
    lone.Step();
    menu->Show({0, 0, 0}, {100.0f, 100.0f});
    ASSERT_TRUE(menu->deconstructButton->visible);
    EXPECT_FALSE(menu->deconstructButton->interactable);
    EXPECT_NE(menu->refusalText->text.find("no crew member can stand beside it"), std::string::npos) << menu->refusalText->text;
    std::size_t tasks = lone.jobs->Tasks().size();
    menu->deconstructButton->Click();
    EXPECT_EQ(lone.jobs->Tasks().size(), tasks) << "a greyed order does nothing";
}

TEST(ContextMenu, PriorityStepsStopAtTheMenuLimits) {
    MenuScene scene;
    const CellCoord cell{4, 0, 0};
    scene.Blueprint(cell);
    // Three clicks take the priority through 3, 4 and 5. Each click closes the menu, so it has to
    // be opened again on every pass.
    for (int i = 0; i < 3; ++i) {  // from the player's 2 up to 5
        scene.ShowAt(cell);
        EXPECT_TRUE(scene.menu->priorityPlusButton->interactable);
        scene.menu->priorityPlusButton->Click();
        EXPECT_FALSE(scene.menu->IsOpen()) << "a step closes the menu";
    }
    // At the top the step is greyed out and does nothing.
    scene.ShowAt(cell);
    EXPECT_FALSE(scene.menu->priorityPlusButton->interactable);
    EXPECT_TRUE(scene.menu->priorityMinusButton->interactable);
    scene.menu->priorityPlusButton->Click();
    EXPECT_EQ(scene.Grid().GetCell(cell).BlueprintPriority, 5);
    // The cell and its task hold separate copies of the priority, and both must follow the steps.
    for (const auto& task : scene.jobs->Tasks())
        if (task->Cell == cell) {
            EXPECT_EQ(task->Priority, 5);
        }
    // Four steps lead from 5 to 1, so the last three of the seven clicks must leave the value
    // alone.
    for (int i = 0; i < 7; ++i) {
        scene.ShowAt(cell);
        scene.menu->priorityMinusButton->Click();
    }
    EXPECT_EQ(scene.Grid().GetCell(cell).BlueprintPriority, 1);

    // A reserved footprint cell is left as it is.
    Grid::CellData reserved = scene.Grid().GetCell({5, 0, 0});
    reserved.HasBlueprint = true;
    reserved.BlueprintPriority = -1;
    scene.Grid().OverwriteCellData({5, 0, 0}, reserved);
    scene.ShowAt({5, 0, 0});
    // Called directly because the stepper is hidden on such a cell. A plain +1 would turn -1 into
    // 0 and lose the mark.
    scene.menu->ChangePriority(+1);
    EXPECT_EQ(scene.Grid().GetCell({5, 0, 0}).BlueprintPriority, -1);
}

TEST(ContextMenu, EachActionReachesConstructionAndClosesTheMenu) {
    MenuScene scene;
    const CellCoord floor{0, 0, 0}, door{3, 0, 0}, bp{4, 0, 0};
    scene.Blueprint(bp);
    Grid::CellData before = scene.Grid().GetCell(floor);
    // Counted after the blueprint was placed, so its own task belongs to the baseline.
    std::size_t tasksBefore = scene.jobs->Tasks().size();

    // The three floor actions end with deconstruct on purpose: it leaves a blueprint on the cell,
    // and the menu offers no deconstruct there afterwards.
    scene.ShowAt(floor);
    scene.menu->cancelButton->Click();
    EXPECT_FALSE(scene.menu->IsOpen());
    EXPECT_EQ(scene.Grid().GetCell(floor), before) << "cancel changes nothing";
    EXPECT_EQ(scene.jobs->Tasks().size(), tasksBefore);

    scene.ShowAt(floor);
    scene.menu->inspectButton->Click();
    // Exactly one entry, so the earlier cancel selected nothing.
    EXPECT_EQ(scene.selection.selected, (std::vector<CellCoord>{floor}));
    EXPECT_FALSE(scene.menu->root.visible);

    scene.ShowAt(floor);
    scene.menu->deconstructButton->Click();
    Grid::CellData ordered = scene.Grid().GetCell(floor);
    EXPECT_TRUE(ordered.HasBlueprint);
    EXPECT_EQ(ordered.BlueprintType, Jobs::TaskType::Deconstruct);
    // A deconstruct order goes in at 5, the top of the menu's range.
    EXPECT_EQ(ordered.BlueprintPriority, 5);

    scene.ShowAt(door);
    scene.menu->toggleDoorSealButton->Click();
    EXPECT_TRUE(scene.Grid().GetCell(door).DoorSealed);

    scene.ShowAt(bp);
    scene.menu->cancelBlueprintButton->Click();
    EXPECT_FALSE(scene.Grid().GetCell(bp).HasBlueprint);
    EXPECT_FALSE(scene.menu->IsOpen());
}

TEST(ContextMenu, WithoutConstructionItSaysSo) {
    Engine::Host host(UI::Testing::QuietHost());
    auto log = std::make_shared<Engine::CapturingSink>();
    host.log.AddSink(log);
    UI::ContextMenuUI* menu = nullptr;
    // The pointer is filled in by the time LoadScene returns. The scene holds nothing but the
    // menu, so there is no build controller to find.
    host.scenes.Register("T", [&menu](Engine::Scene& s) { menu = &s.CreateObject("Menu").AddComponent<UI::ContextMenuUI>(); });
    host.scenes.LoadScene("T");
    menu->Show({0, 0, 0}, {10.0f, 10.0f});
    EXPECT_TRUE(log->Contains("ContextMenuUI: BuildController missing."));
}

// Taking down what holds a room's air back says so before the order is given; what holds
// nothing back, or only splits two sealed rooms, says nothing.
TEST(ContextMenu, TakingDownWarnsOfTheAirItLetsOutAndTheConduitsThatGoWithIt) {
    // Two sealed rooms side by side, the east one with an airtight door in its hull.
    ScreenScene ship({"  ", "#######", "#..#..#", "#..#..A", "#######", "  "},
                     [](Engine::Scene& s, ScreenScene& screen) {
                         s.CreateObject("ContextMenu").AddComponent<UI::ContextMenuUI>().Initialise(screen.build, nullptr,
                                                                                                   screen.jobs);
                     });
    Grid::RoomDetector::RebuildRooms(ship.Grid(), nullptr);
    ship.Step();
    auto* menu = ship.host.scenes.ActiveScene()->FindComponent<UI::ContextMenuUI>();
    const int west = ship.Grid().GetCell({1, 2, 0}).RoomId;
    const int east = ship.Grid().GetCell({4, 2, 0}).RoomId;
    ASSERT_GE(west, 0);
    ASSERT_NE(west, east);
    struct Case {
        CellCoord cell;
        std::string warning;  // "" for none
    };
    const Case cases[] = {
        {{0, 2, 0}, "Taking this down opens room " + std::to_string(west) + " to space: its air escapes."},
        {{6, 2, 0}, "Taking this down opens room " + std::to_string(east) + " to space: its air escapes."},  // the airlock door
        {{3, 2, 0}, ""},  // the wall between the rooms
        {{1, 2, 0}, ""},  // floor
        {{0, 0, 0}, ""},  // open space
    };
    for (const Case& c : cases) {
        menu->Show(c.cell, {200.0f, 200.0f});
        EXPECT_EQ(menu->warningText->visible, !c.warning.empty()) << c.cell.x << "," << c.cell.y;
        if (!c.warning.empty()) { EXPECT_EQ(menu->warningText->text, c.warning); }
    }

    // The conduits on the cell go with what is taken down, and the menu says so.
    auto lay = [&](CellCoord cell, bool wire, bool supplyPipe) {
        Grid::UtilityCell uc = ship.build->UtilityGrid()->GetCell(cell);
        if (wire) uc.SetWire("power_wire");
        if (supplyPipe) uc.hasSupplyPipe = true;
        ship.build->UtilityGrid()->SetCell(cell, uc);
    };
    lay({1, 2, 0}, true, true);
    lay({0, 2, 0}, true, false);
    const Case withConduits[] = {
        {{1, 2, 0}, "The power wire and supply pipe at 1, 2 go with it."},
        {{0, 2, 0}, "Taking this down opens room " + std::to_string(west) + " to space: its air escapes. "
                    "The power wire at 0, 2 goes with it."},
    };
    for (const Case& c : withConduits) {
        menu->Show(c.cell, {200.0f, 200.0f});
        EXPECT_TRUE(menu->warningText->visible) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(menu->warningText->text, c.warning);
    }

    // The top wall above the middle one holds no room's air back, until the middle wall goes.
    EXPECT_EQ(ship.build->RoomsOpenedToSpaceByRemoving({3, 4, 0}), std::vector<int>{});
    ship.Grid().SetCell({3, 2, 0}, Grid::CellType::Floor);
    ship.Grid().SetCell({3, 3, 0}, Grid::CellType::Floor);
    Grid::RoomDetector::RebuildRooms(ship.Grid(), nullptr);
    EXPECT_EQ(ship.build->RoomsOpenedToSpaceByRemoving({3, 4, 0}), std::vector<int>{ship.Grid().GetCell({3, 3, 0}).RoomId});
}

// An Engine is taken down as one: any of its six cells opens the menu of the whole object, at its
// anchor, so once it is ordered down every cell offers to cancel that order instead of a second
// Deconstruct that would do nothing.
TEST(ContextMenu, EveryCellOfABigObjectOpensTheMenuOfTheWholeObject) {
    struct Ship : Construction::Testing::BuildControllerFixture {
        void TestBody() override {}
    } ship;
    ship.Load();
    ship.FloorRect(0, 0, 12, 12);
    const CellCoord anchor{5, 5, 0};
    ASSERT_TRUE(ship.Designate("engine", anchor));
    ASSERT_TRUE(ship.build->TryBuildNowFromBlueprint(anchor));
    auto& menu = ship.build->Object().AddComponent<UI::ContextMenuUI>();
    menu.Initialise(ship.build, nullptr, ship.jobs);
    const std::vector<CellCoord> footprint = ship.build->ObjectAt(anchor).cells;
    ASSERT_EQ(footprint.size(), 6u);

    for (CellCoord cell : footprint) {
        menu.Show(cell, {200.0f, 200.0f});
        EXPECT_TRUE(menu.deconstructButton->visible) << cell.x << "," << cell.y;
        EXPECT_TRUE(menu.deconstructButton->interactable) << "the crew stand beside the footprint";
        EXPECT_FALSE(menu.cancelBlueprintButton->visible);
    }
    ship.build->RequestDeconstruct(footprint.back(), 5);
    for (CellCoord cell : footprint) {
        menu.Show(cell, {200.0f, 200.0f});
        EXPECT_FALSE(menu.deconstructButton->visible) << cell.x << "," << cell.y;
        EXPECT_TRUE(menu.cancelBlueprintButton->visible) << cell.x << "," << cell.y;
        EXPECT_NE(menu.titleText->text.find("(5,5)"), std::string::npos) << menu.titleText->text;
    }
}
