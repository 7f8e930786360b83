/*
 * Checks which cells the construction controller accepts for a blueprint, what it writes there,
 * and what cancelling or removing takes back. Each test loads the fixture's scene, draws a small
 * map into the grid, designates catalogue items, and reads the outcome from cell data, the job
 * board, supply records and tile layers. A refusal only proves its rule when nothing else about
 * the cell would refuse the item, so the tests clear or cancel earlier blueprints before reusing a
 * cell. The last test covers the warning text for materials that are not on board.
 */
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Construction/PlacementRefusal.h"
#include "Engine/CellLine.h"

namespace Tolvaran::Construction::Testing {
namespace {

using BuildPlacement = BuildControllerFixture;

// The anchor cell carries the real order, with its priority and task type. The other footprint
// cells are only reserved, marked by priority -1 and a placeholder task type, so that no second
// order is read from them.
TEST_F(BuildPlacement, ObjectFootprintMustBeFreeFloorAndReservesItsOtherCells) {
    Load();
    Paint({"....#",
           "....."});  // y 1: floor x0..3 and a wall at x4; y 0: floor x0..4
    const BuildItemSO* core = Item("command_core");
    // The cell numbers below assume this size and pivot: anchored at (x, y), the item covers
    // x..x+1 and y..y+1.
    ASSERT_EQ(core->size, (Vector2Int{2, 2}));
    ASSERT_EQ(core->pivot, (Vector2Int{0, 0}));

    // Anchored so that one footprint cell is the wall at (4, 1): refused, nothing written.
    EXPECT_FALSE(Designate("command_core", {3, 0, 0}));
    // The free anchor is checked along with its neighbour: a refusal must not leave a half-written
    // footprint behind.
    EXPECT_FALSE(G().GetCell({3, 0, 0}).HasBlueprint);
    EXPECT_FALSE(G().GetCell({4, 0, 0}).HasBlueprint);

    ASSERT_TRUE(Designate("command_core", {1, 0, 0}));
    // Gives (1, 0), (2, 0), (1, 1) and (2, 1), all of them floor in the map above.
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
    // Four footprint cells less the anchor.
    EXPECT_EQ(reserved, 3);
    // A second object overlapping the reserved cells is refused.
    EXPECT_FALSE(Designate("command_core", {2, 0, 0}));
}

TEST_F(BuildPlacement, TileItemsGoAnywhereWithoutABlueprint) {
    Load();
    Paint({"D"}, {5, 5, 0});  // a floor cell with a door
    EXPECT_TRUE(Designate("wall", {2, 2, 0}));  // void
    EXPECT_TRUE(Designate("wall", {5, 5, 0}));  // holds an object
    // The wall ordered above at (2, 2) is still only a blueprint, and that alone blocks the next
    // order.
    EXPECT_FALSE(Designate("floor", {2, 2, 0})) << "the cell already carries a blueprint";
    EXPECT_EQ(G().GetCell({2, 2, 0}).BlueprintType, TaskType::BuildWall);
    // Valid x values run from 0 to 19.
    EXPECT_FALSE(Designate("wall", {25, 2, 0})) << "outside the grid";
}

TEST_F(BuildPlacement, UtilityItemsNeedStructureAndOneConduitOfAKindPerCell) {
    Load();
    FloorRect(0, 0, 4, 1);
    EXPECT_FALSE(Designate("supply_pipe", {6, 6, 0})) << "void cell";

    // Written straight into the utility grid, so the cell holds a finished pipe and no blueprint.
    // The refusal that follows can then only come from the pipe.
    build->UtilityGrid()->SetSupplyPipe({1, 0, 0}, "supply_pipe");
    EXPECT_FALSE(Designate("supply_pipe", {1, 0, 0}));
    EXPECT_TRUE(Designate("power_wire", {1, 0, 0}));

    // Again a finished device without a blueprint: a second device is refused, while a conduit is
    // still accepted in the same cell.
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
    // With the map's corner at (2, 2), the left hull spans x 2..6 and the right one x 8..12, both
    // y 2..6. These two cells are the middles of their floors, and the door is at (12, 4).
    const CellCoord sealedInside{4, 4, 0};
    const CellCoord behindOpenDoor{10, 4, 0};
    // The last entry holds two tags separated by a semicolon, so one matching part of a list has
    // to be enough.
    for (const std::string tag : {"space_exposed", "SPACE_Exposed", "Requires_External", "mount;EXTERNAL_ONLY"}) {
        SCOPED_TRACE(tag);
        BuildItemSO panel = *Item("solar_panel");
        // Each copy needs its own id, because AddItem() in the fixture finds the new item again by
        // id; under the shipped id the lookup could return the untagged original.
        panel.id = "panel_" + tag;
        panel.tag = tag;
        const BuildItemSO* tagged = AddItem(panel);
        EXPECT_FALSE(build->Designate(*tagged, sealedInside, Rot4::R0));
        EXPECT_TRUE(build->Designate(*tagged, behindOpenDoor, Rot4::R0));
        // Frees the cell for the next tag. Otherwise the leftover blueprint would refuse the item
        // whatever its tag says.
        build->CancelBlueprintAt(behindOpenDoor);
    }

    // A closed door, or an air-tight one, shuts the way out.
    for (bool airTight : {false, true}) {
        CellData door = G().GetCell({12, 4, 0});
        // Exactly one flag is set on each pass: sealed but not air-tight first, then air-tight but
        // not sealed. This shows that either one is enough to close the way out.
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
    // A start outside the grid already counts as having reached open space.
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({-1, 3, 0})) << "outside the grid";
    EXPECT_FALSE(build->CanPathToMapBoundaryThroughOpenCells({5, 1, 0})) << "a wall";
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({0, 0, 0})) << "a rim cell";
    // The way out leads north from (6, 1) through (6, 2) to the void at (6, 3), and from there to
    // the rim.
    EXPECT_TRUE(build->CanPathToMapBoundaryThroughOpenCells({6, 1, 0}));
    EXPECT_TRUE(build->IsBoundaryCell({19, 7, 0}));
    // x 19 is the last column of the 20 x 20 grid; one step further in, with y well away from both
    // edges, is no longer the rim.
    EXPECT_FALSE(build->IsBoundaryCell({18, 7, 0}));
}

TEST_F(BuildPlacement, CancellingGivesReservationsBackAndKeepsNoDeliveries) {
    Load();
    FloorRect(0, 0, 10, 10);
    // The item also needs other materials, but with only alloys on board a single haul can be
    // posted. That makes its reservation easy to follow.
    auto* stack = Stack(ResourceType::Alloys, 20, {8, 8, 0});
    const CellCoord at{3, 3, 0};
    ASSERT_TRUE(Designate("command_core", at));
    ASSERT_EQ(Tasks(TaskType::HaulResource).size(), 1u) << "only alloys lie on the ship";
    const int reserved = stack->ReservedUnits();
    EXPECT_EQ(reserved, 20);
    // Delivered by hand while the haul is still open, so cancelling has both received units and a
    // live reservation to clear.
    build->NotifyDelivered(at, ResourceType::Alloys, 10, TaskType::BuildCommand);

    build->CancelBlueprintAt(at);
    EXPECT_EQ(stack->ReservedUnits(), 0);
    // The haul carries the blueprint's cell as its own, so an empty list here covers hauls as well
    // as build tasks.
    EXPECT_TRUE(TasksAt(at).empty());
    EXPECT_EQ(build->FindSupply(at), nullptr);
    EXPECT_TRUE(blueprints->Tiles().empty());
    for (CellCoord c : BuildController::GetFootprintCells(at, *Item("command_core"), Rot4::R0))
        EXPECT_FALSE(G().GetCell(c).HasBlueprint);

    // Placed again, the new blueprint starts from nothing.
    ASSERT_TRUE(Designate("command_core", at));
    // The 10 alloys delivered before the cancel must not count towards the new order.
    EXPECT_EQ(build->FindSupply(at)->gotAlloys, 0);
}

TEST_F(BuildPlacement, SimulationOrdersNeedNoMaterials) {
    Load();
    FloorRect(0, 0, 6, 6);
    G().SetCell({2, 2, 0}, CellType::Void);
    // Alloys are on board on purpose: the missing haul below then shows that none was wanted, not
    // that none could be supplied.
    Stack(ResourceType::Alloys, 10, {5, 5, 0});
    // Counting restarts here, so the 1 below belongs to the order alone.
    gridChanges = 0;
    build->CreateBlueprintForTask({2, 2, 0}, TaskType::BuildWall, 4, "wall");
    EXPECT_EQ(gridChanges, 1);
    // Without a supply record there is nothing to wait for, and the build task is posted straight
    // away.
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
    // Paint() writes grid data only, so the tile has to be set by hand for its removal to be
    // visible.
    walls->SetTile({4, 4, 0}, "wall/0");
    build->RemoveWallAt({4, 4, 0});
    EXPECT_EQ(G().GetCell({4, 4, 0}).Type, CellType::Void);
    EXPECT_FALSE(walls->HasTile({4, 4, 0}));
    EXPECT_EQ(gridChanges, 1);
}

TEST_F(BuildPlacement, MissingPiecesAreReportedOnCreation) {
    // Runs after the fixture has wired everything and before the grids are created, so the
    // controller starts with these two pieces missing. The fixture's own `floor` pointer stays
    // valid for the resource world.
    configure = [](BuildController& b) {
        b.tileSet = nullptr;
        b.Tiles().floorLayer = nullptr;
    };
    Load();
    EXPECT_TRUE(log->Contains("BuildController: tileSet is not assigned."));
    EXPECT_TRUE(log->Contains("BuildController: floorLayer is not assigned."));
    // The missing pieces are logged, but they do not stop the grid from being created.
    EXPECT_NE(build->Grid(), nullptr);
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing

namespace Tolvaran::Construction::Testing {
namespace {

TEST_F(BuildPlacement, CancellingAReservedCellCancelsItsWholeBlueprintOnly) {
    Load();
    FloorRect(0, 0, 8, 4);
    // The two footprints touch along x 2 and 3, so a cancel that spread to neighbouring blueprints
    // would show up in the second one.
    ASSERT_TRUE(Designate("command_core", {1, 1, 0}));  // covers x 1..2, y 1..2
    ASSERT_TRUE(Designate("command_core", {3, 1, 0}));  // covers x 3..4, y 1..2
    build->CancelBlueprintAt({2, 2, 0});                // a reserved cell of the first
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_FALSE(G().GetCell({x, y, 0}).HasBlueprint) << x << "," << y;
    for (int x = 3; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_TRUE(G().GetCell({x, y, 0}).HasBlueprint) << x << "," << y;
    EXPECT_EQ(build->FindSupply({1, 1, 0}), nullptr);
    // The second order keeps its supply record as well as its cells, so its deliveries can go on.
    EXPECT_NE(build->FindSupply({3, 1, 0}), nullptr);
}

TEST_F(BuildPlacement, AShortageIsAWarningThatNamesTheMissingMaterials) {
    Load();
    FloorRect(0, 0, 4, 4);
    const BuildItemSO* generator = Item("oxygen_generator");  // alloys, electronics and substrate
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(ShortageWarning(*generator, nullptr), "") << "without a stack registry nothing is known";
    // No stacks lie on board yet, so every material with a cost is named, in the order alloys,
    // electronics, substrate.
    EXPECT_EQ(ShortageWarning(*generator, world),
              "Not enough alloys and electronics and substrate on board yet: the crew will wait for it");
    // A stack of exactly the cost is enough for a material to drop out of the warning.
    Stack(ResourceType::Alloys, generator->costAlloys, {0, 0, 0});
    Stack(ResourceType::Substrate, generator->costSubstrate, {1, 0, 0});
    EXPECT_EQ(ShortageWarning(*generator, world), "Not enough electronics on board yet: the crew will wait for it");
    Stack(ResourceType::Electronics, generator->costElectronics, {2, 0, 0});
    EXPECT_EQ(ShortageWarning(*generator, world), "");
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
