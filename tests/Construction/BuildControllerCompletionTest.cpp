/*
 * Takes blueprints through completion and built things through deconstruction on a
 * BuildController, then compares what the grid cells, tile layers, utility grid, resource stacks,
 * bank and job list say about the result. A typical test lays floor, designates an item, calls
 * TryBuildNowFromBlueprint and reads the cell back; the deconstruction tests go on with
 * RequestDeconstruct, which marks the cell and makes the order, and DeconstructNow, which finishes
 * it without a worker. Load has to come first, since the tests use the grid, layers and controller
 * right after it. Cells are read as copies, so a test fetches a cell again after each step that
 * changes it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Construction/BuildRotation.h"
#include "Engine/CellText.h"
#include "UI/PlacementToolFixture.h"

namespace Tolvaran::Construction::Testing {
namespace {

using BuildCompletion = BuildControllerFixture;

TEST_F(BuildCompletion, WallReplacesTheFloorAndClearsTheBlueprint) {
    Load();
    FloorRect(0, 0, 6, 6);
    floor->SetTile({2, 2, 0}, "floor");
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    // Set to zero after the setup steps so that the count checked below covers the build alone.
    gridChanges = 0;
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));

    const CellData cd = G().GetCell({2, 2, 0});
    EXPECT_EQ(cd.Type, CellType::Wall);
    EXPECT_FALSE(cd.HasBlueprint);
    EXPECT_TRUE(cd.BlueprintItemId.empty());
    EXPECT_FALSE(floor->HasTile({2, 2, 0}));
    EXPECT_FALSE(blueprints->HasTile({2, 2, 0}));
    // Picture 0 is the look of a wall with no wall beside it; the pictures for joined walls are
    // checked in WallsRecordTheItemThatBuiltThem.
    EXPECT_EQ(Picture(walls, {2, 2, 0}), Item("wall")->wallVisuals->Get(0));
    EXPECT_EQ(gridChanges, 1);
    build->NotifyGridChanged();
    EXPECT_EQ(build->FindSupply({2, 2, 0}), nullptr) << "dropped by the next validation";
}

// A wall never closes over a crew member, nor shuts one into a dead end beside it; the build
// goes ahead once the way is clear.
TEST_F(BuildCompletion, WallWaitsRatherThanTrapACrewMember) {
    withCrew = true;
    Load();
    FloorRect(0, 0, 6, 6);
    PlaceCrew({{2, 2, 0}});
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    EXPECT_FALSE(build->TryBuildNowFromBlueprint({2, 2, 0})) << "the pawn stands on the cell";
    EXPECT_TRUE(G().GetCell({2, 2, 0}).HasBlueprint);

    // A pawn in the corner with one wall already beside it: the second wall would shut it in.
    crew->CrewRuntime()[0].Pawn->TeleportTo({0, 0, 0});
    // The pawn's cell (0, 0) lies in the corner of the floor, so its straight ways out are (1, 0)
    // and (0, 1). The first is closed directly in the grid, which leaves the blueprint at (0, 1)
    // on the last one.
    G().SetCell({1, 0, 0}, CellType::Wall);
    ASSERT_TRUE(Designate("wall", {0, 1, 0}));
    EXPECT_FALSE(build->TryBuildNowFromBlueprint({0, 1, 0}));
    crew->CrewRuntime()[0].Pawn->TeleportTo({3, 3, 0});
    EXPECT_TRUE(build->TryBuildNowFromBlueprint({0, 1, 0}));
    // The refused attempt at the start left this blueprint in place, so it can be built now
    // without being designated again. The pawn at (3, 3) is near the new wall but still has open
    // floor around it.
    EXPECT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    EXPECT_EQ(G().GetCell({2, 2, 0}).Type, CellType::Wall);
}

// Goods under a new wall or blocking object would be out of reach for good: they move to the
// nearest cells the crew can stand on, hauls that were to start there are withdrawn, and
// nothing is dropped onto a blocked cell afterwards.
TEST_F(BuildCompletion, StacksUnderANewWallOrBlockingObjectMoveWhereTheCrewCanReachThem) {
    Load();
    FloorRect(0, 0, 6, 6);
    Stack(ResourceType::Alloys, 30, {2, 2, 0});
    Stack(ResourceType::Fuel, 8, {4, 4, 0});
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    ASSERT_TRUE(Designate("command_core", {4, 4, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({4, 4, 0}));

    // The totals are compared as well as the positions, because a stack that was deleted instead
    // of moved would pass the walkability loop below.
    EXPECT_EQ(world->GetTotal(ResourceType::Alloys), 30);
    EXPECT_EQ(world->GetTotal(ResourceType::Fuel), 8);
    for (Core::Resources::ResourceStack* stack : world->AllStacks())
        EXPECT_TRUE(G().PeekCell(stack->Cell()).IsWalkable()) << Engine::CellTextWithPlane(stack->Cell());
    for (const Jobs::JobTaskPtr& haul : Tasks(TaskType::HaulResource))
        EXPECT_NE(haul->PickupCell, (CellCoord{2, 2, 0})) << "a haul from under the wall is withdrawn";

    int accepted = 0;
    // TrySpawn is tied to the one cell and has to refuse it, as the command core now blocks it.
    // TrySpawnNear gets the same cell with a search distance of 3 and must place all 5 units on
    // cells that can be walked on.
    EXPECT_FALSE(world->TrySpawn(world->GetDef(ResourceType::Fuel), 5, {4, 4, 0}, accepted));
    EXPECT_TRUE(world->TrySpawnNear(world->GetDef(ResourceType::Fuel), 5, {4, 4, 0}, 3, accepted));
    ASSERT_EQ(accepted, 5);
    for (Core::Resources::ResourceStack* stack : world->AllStacks())
        EXPECT_TRUE(G().PeekCell(stack->Cell()).IsWalkable()) << Engine::CellTextWithPlane(stack->Cell());
}

// A new bed, door or tray is not built over what lies there: the stack goes beside it, onto
// floor with nothing standing on it.
TEST_F(BuildCompletion, StacksOnANewBedDoorOrTrayMoveOffIt) {
    for (const char* id : {"bed", "door", "hydroponics_tray"}) {
        SCOPED_TRACE(id);
        // GoogleTest declares TestBody as pure virtual, so the empty override is what lets a
        // fixture be created as a plain local object. Each item thus gets a fresh world, with
        // nothing left over from the one before. GoogleTest does not call SetUp or TearDown on
        // such an object, so the scene has to be prepared through Load.
        struct Scene : BuildControllerFixture {
            void TestBody() override {}
        } t;
        t.Load();
        t.FloorRect(0, 0, 8, 8);
        const CellCoord at{3, 3, 0};
        t.Stack(ResourceType::Alloys, 12, at);
        ASSERT_TRUE(t.Designate(id, at));
        ASSERT_TRUE(t.build->TryBuildNowFromBlueprint(at));
        EXPECT_EQ(t.world->GetTotal(ResourceType::Alloys), 12);
        // The test looks at the object on the cell and not at walkability: a bed does not block
        // walking, so a stack left lying on it would pass an IsWalkable check.
        for (Core::Resources::ResourceStack* stack : t.world->AllStacks())
            EXPECT_EQ(t.G().PeekCell(stack->Cell()).Object, ObjectType::None) << Engine::CellTextWithPlane(stack->Cell());
    }
}

// A built wall keeps the id of its item: it is drawn with its own look beside other walls,
// refunds its own costs, and loses the id with the wall.
TEST_F(BuildCompletion, WallsRecordTheItemThatBuiltThem) {
    Load();
    FloorRect(0, 0, 6, 6);
    ASSERT_TRUE(Designate("wall_reinforced", {2, 2, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    ASSERT_TRUE(Designate("wall", {3, 2, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({3, 2, 0}));

    EXPECT_EQ(G().GetCell({2, 2, 0}).ObjectItemId, "wall_reinforced");
    EXPECT_EQ(G().GetCell({3, 2, 0}).ObjectItemId, "wall");
    // A wall is a cell type and not an object, so Object stays None even though ObjectItemId is
    // filled in. Code that takes a non-empty id as proof of an object would be wrong for walls.
    EXPECT_EQ(G().GetCell({2, 2, 0}).Object, ObjectType::None);
    EXPECT_EQ(build->WallItemAt({2, 2, 0}), Item("wall_reinforced"));
    // Each wall was redrawn when the other joined it, with its own item's look.
    EXPECT_EQ(Picture(walls, {2, 2, 0}), Item("wall_reinforced")->wallVisuals->Get(2));
    // The picture index depends on which sides have a wall. The wall at (2, 2) has its neighbour
    // at x + 1 and uses picture 2, while the one at (3, 2) has its neighbour at x - 1 and uses
    // picture 8. The two walls come from different items, so joining does not depend on a matching
    // id.
    EXPECT_EQ(Picture(walls, {3, 2, 0}), Item("wall")->wallVisuals->Get(8));

    const BuildItemSO* reinforced = Item("wall_reinforced");
    const int alloys = bank->Get(ResourceType::Alloys);
    build->RequestDeconstruct({2, 2, 0}, 5);
    build->DeconstructNow({2, 2, 0});
    // The refund is the rate times the cost of the reinforced wall, cut down to a whole number by
    // the cast. The bank is compared by difference, so its starting balance does not matter.
    EXPECT_EQ(bank->Get(ResourceType::Alloys) - alloys,
              static_cast<int>(build->deconstructRefundRate * static_cast<float>(reinforced->costAlloys)));
    EXPECT_EQ(G().GetCell({2, 2, 0}).Type, CellType::Void);
    EXPECT_TRUE(G().GetCell({2, 2, 0}).ObjectItemId.empty());

    // RemoveWallAt takes the wall away without an order, and has to clear the item id just as
    // deconstruction does.
    build->RemoveWallAt({3, 2, 0});
    EXPECT_TRUE(G().GetCell({3, 2, 0}).ObjectItemId.empty());
    // A wall from before walls recorded their item counts as the first wall item.
    G().SetCell({4, 4, 0}, CellType::Wall);
    EXPECT_EQ(build->WallItemAt({4, 4, 0}), Item("wall"));
}

// A blocking object is not built while anyone stands on its footprint, its builder included:
// the builder must know which cells to leave.
TEST_F(BuildCompletion, TheFootprintOfABlockingBlueprintIsKnown) {
    Load();
    FloorRect(0, 0, 8, 8);
    ASSERT_TRUE(Designate("engine", {3, 3, 0}));
    ASSERT_TRUE(Designate("bed", {6, 1, 0}));
    // Each row asks whether a cell lies on the blocking footprint of the blueprint at the first
    // coordinate. Unturned, the engine is 2 wide and 3 high, so from (3, 3) it covers x 3 to 4 and
    // y 3 to 5: (4, 5) is its last cell, while (2, 3) and (3, 6) are one step outside.
    const struct {
        CellCoord blueprint, cell;
        bool onFootprint;
    } cases[] = {
        {{3, 3, 0}, {3, 3, 0}, true},  {{3, 3, 0}, {4, 5, 0}, true},   // the engine's anchor and far corner
        {{3, 3, 0}, {2, 3, 0}, false}, {{3, 3, 0}, {3, 6, 0}, false},  // beside it
        {{6, 1, 0}, {6, 2, 0}, false},                                  // a bed blocks nobody
        {{1, 1, 0}, {1, 1, 0}, false},                                  // no blueprint there
    };
    for (const auto& c : cases)
        EXPECT_EQ(build->IsOnBlockingFootprint(c.blueprint, c.cell), c.onFootprint) << Engine::CellTextWithPlane(c.blueprint) << " " << Engine::CellTextWithPlane(c.cell);
}

// A big object turned as placed covers its turned footprint: the ghost under the pointer, the
// blueprint's ghost and the built picture each span the whole rectangle, the footprint cells
// are reserved and then carry the object, stacks on them are moved off, and a load draws the
// picture the same way again.
TEST_F(BuildCompletion, ABigObjectCoversItsFootprintAtEachRotation) {
    // The expected rectangle after the turn: lowest is its cell with the smallest x and y, and
    // width and height are already swapped where the turn swaps them.
    struct Case {
        const char* item;
        Rot4 rot;
        CellCoord lowest;
        int width, height;
    };
    const CellCoord anchor{5, 5, 0};
    // The anchor stays a corner of the rectangle while the object turns around it. For the 2 by 3
    // engine at (5, 5), R0 reaches up to (6, 7), R90 covers (3, 5) to (5, 6), R180 covers (4, 3)
    // to (5, 5), and R270 covers (5, 4) to (7, 5).
    const Case cases[] = {
        {"command_core", Rot4::R0, {5, 5, 0}, 2, 2}, {"command_core", Rot4::R90, {4, 5, 0}, 2, 2},
        {"command_core", Rot4::R180, {4, 4, 0}, 2, 2}, {"command_core", Rot4::R270, {5, 4, 0}, 2, 2},
        {"engine", Rot4::R0, {5, 5, 0}, 2, 3},       {"engine", Rot4::R90, {3, 5, 0}, 3, 2},
        {"engine", Rot4::R180, {4, 3, 0}, 2, 3},     {"engine", Rot4::R270, {5, 4, 0}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(DegreesFromRot4(c.rot)));
        struct Scene : UI::Testing::PlacementToolFixture {  // the player's ghost is the tool's
            void TestBody() override {}
        } t;
        t.LoadWithTool();
        t.FloorRect(0, 0, 12, 12);
        const BuildItemSO* item = t.Item(c.item);
        std::vector<CellCoord> expected;
        // Cells are listed row by row from the lowest y, with x rising within a row. The vectors
        // are compared element by element, so GetFootprintCells has to return this order at every
        // rotation and not just the same set of cells.
        for (int y = c.lowest.y; y < c.lowest.y + c.height; ++y)
            for (int x = c.lowest.x; x < c.lowest.x + c.width; ++x) expected.push_back({x, y, 0});
        EXPECT_EQ(BuildController::GetFootprintCells(anchor, *item, c.rot), expected);
        // Checks the single tile stored on the anchor. Its offset has to lead from the anchor to
        // the lowest cell, and its span gives the turned size: the engine at R90 needs offset (-2,
        // 0) and span 3 by 2. The ASSERT leaves the lambda only, so a missing tile is reported and
        // the test goes on to its next step.
        auto expectSpan = [&](const Engine::TileLayer* layer, int degrees, const char* what) {
            const Engine::Tile* tile = layer->GetTile(anchor);
            ASSERT_NE(tile, nullptr) << what;
            EXPECT_EQ(CellCoord(anchor.x + tile->offsetX, anchor.y + tile->offsetY, 0), c.lowest) << what;
            EXPECT_EQ(tile->spanX, c.width) << what;
            EXPECT_EQ(tile->spanY, c.height) << what;
            EXPECT_EQ(tile->rotationDegrees, degrees) << what;
        };

        t.tool->SetActiveItem(item);
        t.tool->SetRotation(c.rot);
        t.host.input.SetMousePosition(t.ScreenOf(anchor));
        // The tool gets its item, rotation and pointer position first; the ghost is looked for
        // after one frame has run with all three in place.
        t.Frame();
        expectSpan(t.preview, DegreesFromRot4(c.rot), "the ghost under the pointer");

        const CellCoord stackCell = expected.back();  // the corner farthest from the anchor
        t.Stack(ResourceType::Alloys, 5, stackCell);
        ASSERT_TRUE(t.build->Designate(*item, anchor, c.rot));
        expectSpan(t.blueprints, DegreesFromRot4(c.rot), "the blueprint's ghost");
        // The anchor is left out because it carries the blueprint itself; the other cells are
        // merely held for it, which is what IsReservedFootprint tells.
        for (CellCoord f : expected)
            if (f != anchor) { EXPECT_TRUE(BuildController::IsReservedFootprint(t.G().GetCell(f))); }

        ASSERT_TRUE(t.build->TryBuildNowFromBlueprint(anchor));
        for (CellCoord f : expected) {
            // The item id is written to every footprint cell, but the picture exists once, on the
            // anchor, and spans the rest. A tile on a second cell would draw the object twice.
            EXPECT_EQ(t.G().GetCell(f).ObjectItemId, c.item);
            EXPECT_EQ(t.objects->HasTile(f), f == anchor) << "one picture, on the anchor";
            Core::Resources::ResourceStack* stack = nullptr;
            EXPECT_FALSE(t.world->TryGetStack(f, stack) && stack && stack->Amount() > 0) << "a stack on the footprint";
        }
        EXPECT_EQ(t.world->GetTotal(ResourceType::Alloys), 5) << "moved, not lost";
        expectSpan(t.objects, DegreesFromRot4(c.rot), "the built picture");

        std::vector<SavedCell> cells;
        std::vector<SavedUtilityCell> utilities;
        // The state is applied to the same controller it was captured from, so the picture checked
        // afterwards has to come out of the saved cells with the same anchor, offset and rotation.
        t.build->CaptureSaveState(cells, utilities);
        t.build->ApplySaveState(cells, utilities);
        expectSpan(t.objects, DegreesFromRot4(c.rot), "the picture after a load");
    }
}

// Taking down any cell of a big object takes the whole object down once, at every turn: one
// order (on the anchor, worked from beside the footprint) however many of its cells are
// marked, one refund of its cost, every footprint cell freed, no picture left. An order saved
// and loaded does the same.
TEST_F(BuildCompletion, TakingDownOneCellOfABigObjectTakesTheWholeObjectDownOnce) {
    const CellCoord anchor{5, 5, 0};
    for (const char* id : {"command_core", "engine", "bed"})
        for (Rot4 rot : {Rot4::R0, Rot4::R90, Rot4::R180, Rot4::R270}) {
            SCOPED_TRACE(std::string(id) + " at " + std::to_string(DegreesFromRot4(rot)));
            struct Scene : BuildControllerFixture {
                void TestBody() override {}
            } t;
            t.Load();
            t.FloorRect(0, 0, 12, 12);
            const BuildItemSO* item = t.Item(id);
            ASSERT_TRUE(t.Designate(id, anchor, rot));
            ASSERT_TRUE(t.build->TryBuildNowFromBlueprint(anchor));
            const std::vector<CellCoord> footprint = BuildController::GetFootprintCells(anchor, *item, rot);
            // Guards the calls to front and back below, which are undefined on an empty vector: a
            // footprint of one cell would leave no cell besides the anchor.
            ASSERT_GT(footprint.size(), 1u);

            std::vector<CellCoord> others;  // the cells that are not the anchor
            for (CellCoord f : footprint)
                if (f != anchor) others.push_back(f);
            // Both requests go to cells other than the anchor, so each has to be traced back to
            // the object first. With a footprint of two cells they hit the same cell twice, and
            // that must give a single order too.
            t.build->RequestDeconstruct(others.back(), 5);
            t.build->RequestDeconstruct(others.front(), 5);
            const auto orders = t.Tasks(TaskType::Deconstruct);
            ASSERT_EQ(orders.size(), 1u) << "one order for the object";
            EXPECT_EQ(orders[0]->Cell, anchor);
            for (CellCoord w : *orders[0]->WorkCells)
                EXPECT_TRUE(std::find(footprint.begin(), footprint.end(), w) == footprint.end()) << "a work cell on the object";
            // The work cells have to surround the whole object and not just its anchor: the engine
            // covers 6 cells, so at least 10 work cells are required.
            EXPECT_GE(orders[0]->WorkCells->size(), footprint.size() + 4);
            const Engine::Tile* mark = t.blueprints->GetTile(anchor);
            ASSERT_NE(mark, nullptr) << "the order is shown over the object";
            // The area is compared and not the two sides, because a turn swaps width and height
            // while their product stays the same.
            EXPECT_EQ(mark->spanX * mark->spanY, static_cast<int>(footprint.size()));

            std::vector<SavedCell> cells;
            std::vector<SavedUtilityCell> utilities;
            t.build->CaptureSaveState(cells, utilities);
            // The save and load come between the order and its completion, so DeconstructNow below
            // works on cells restored from the saved state.
            t.build->ApplySaveState(cells, utilities);

            const int alloys = t.bank->Get(ResourceType::Alloys);
            const int substrate = t.bank->Get(ResourceType::Substrate);
            t.build->DeconstructNow(orders[0]->Cell);
            // The full cost is expected back once, not once for each footprint cell. These two
            // checks rely on a refund rate that gives everything back; the wall test multiplies by
            // the rate instead.
            EXPECT_EQ(t.bank->Get(ResourceType::Alloys) - alloys, item->costAlloys);
            EXPECT_EQ(t.bank->Get(ResourceType::Substrate) - substrate, item->costSubstrate);
            for (CellCoord f : footprint) {
                const CellData cd = t.G().GetCell(f);
                EXPECT_EQ(cd.Object, ObjectType::None) << Engine::CellTextWithPlane(f);
                EXPECT_TRUE(cd.ObjectItemId.empty());
                EXPECT_FALSE(cd.IsBed);
                EXPECT_FALSE(cd.HasBlueprint);
                EXPECT_TRUE(cd.IsWalkable());
                EXPECT_EQ(cd.Type, CellType::Floor) << "the floor stays";
                EXPECT_FALSE(t.objects->HasTile(f));
                EXPECT_FALSE(t.blueprints->HasTile(f));
            }
            t.jobs->RemoveTask(orders[0]);  // as the worker does once the work is done
            // The same cell was marked earlier as part of the object, and the order then went to
            // the anchor. With the object gone and its marks cleared, the order belongs to this
            // cell itself.
            t.build->RequestDeconstruct(others.back(), 5);
            EXPECT_EQ(t.TasksAt(others.back()).size(), 1u) << "what is left there is its floor";
        }
}

// Two Command Cores side by side: a cell of the second can be fitted by a footprint reaching
// into the first, but only the second, whose picture the player sees, comes down.
TEST_F(BuildCompletion, TakingDownAnObjectLeavesItsTwinBesideIt) {
    Load();
    FloorRect(0, 0, 12, 12);
    const BuildItemSO* core = Item("command_core");
    // The cores cover x 3 to 4 and x 5 to 6, both at y 3 to 4. All four cells of the square from
    // (4, 3) to (5, 4) therefore hold the id command_core although that square is no object, so
    // matching ids alone cannot tell which core a cell belongs to.
    const CellCoord first{3, 3, 0}, second{5, 3, 0};
    for (CellCoord at : {first, second}) {
        ASSERT_TRUE(Designate("command_core", at));
        ASSERT_TRUE(build->TryBuildNowFromBlueprint(at));
    }
    // The far corner of the first core and the anchor of the second are resolved before anything
    // is removed, so a failure here points to the lookup and not to the removal.
    ASSERT_EQ(build->ObjectAt({4, 4, 0}).anchor, first);
    ASSERT_EQ(build->ObjectAt(second).anchor, second);

    build->RequestDeconstruct(second, 5);
    build->DeconstructNow(second);
    for (CellCoord f : BuildController::GetFootprintCells(first, *core, Rot4::R0))
        EXPECT_EQ(G().GetCell(f).ObjectItemId, "command_core") << Engine::CellTextWithPlane(f);
    for (CellCoord f : BuildController::GetFootprintCells(second, *core, Rot4::R0))
        EXPECT_EQ(G().GetCell(f).Object, ObjectType::None) << Engine::CellTextWithPlane(f);
    EXPECT_TRUE(objects->HasTile(first));
    EXPECT_FALSE(objects->HasTile(second));
}

// Each bed cell stores the anchor's coordinates as its root, so the whole bed can be found from
// any of its cells. The log text is matched word for word, including the way the cell is written.
TEST_F(BuildCompletion, BedMarksEveryFootprintCellWithItsRoot) {
    Load();
    FloorRect(0, 0, 6, 6);
    const BuildItemSO* bed = Item("bed");
    ASSERT_TRUE(Designate("bed", {3, 1, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({3, 1, 0}));
    EXPECT_TRUE(log->Contains("THIS IS A BED! cell: (3, 1, 0)"));
    for (CellCoord c : BuildController::GetFootprintCells({3, 1, 0}, *bed, Rot4::R0)) {
        const CellData cd = G().GetCell(c);
        EXPECT_EQ(cd.Object, ObjectType::Bed);
        EXPECT_TRUE(cd.IsBed);
        EXPECT_EQ(cd.BedRootX, 3);
        EXPECT_EQ(cd.BedRootY, 1);
        // The root cell starts with -1 and the other cells with 0, so the crew id of a bed cannot
        // be read from just any of its cells.
        EXPECT_EQ(cd.BedAssignedCrewId, (c == CellCoord{3, 1, 0}) ? -1 : 0);
    }
}

TEST_F(BuildCompletion, DoorIsBuiltOpenWithItsAirTightness) {
    Load();
    FloorRect(0, 0, 6, 6);
    const std::pair<std::string, CellCoord> doors[] = {{"door", {1, 2, 0}}, {"door_airlock", {4, 2, 0}}};
    for (const auto& [id, at] : doors) {
        ASSERT_TRUE(Designate(id, at));
        ASSERT_TRUE(build->TryBuildNowFromBlueprint(at));
        const CellData cd = G().GetCell(at);
        EXPECT_EQ(cd.Object, ObjectType::Door);
        EXPECT_FALSE(cd.DoorSealed);
        EXPECT_EQ(cd.DoorAirTight, Item(id)->airTightDoor);
        // The second argument of GetTile selects the open picture, which has to agree with
        // DoorSealed being false.
        EXPECT_EQ(Picture(objects, at), Item(id)->doorVisuals->GetTile(true, true));
    }
}

// CreateBlueprintForTask is given the task kind and the id separately, so a blueprint can name an
// item that is not in the catalogue. A wall task still finds a wall item by its kind.
// ClearDeadPlant has none, so the build fails, logs the id and kind, and leaves the blueprint
// where it is.
TEST_F(BuildCompletion, UnknownIdFallsBackOnTheTaskKindOrFails) {
    Load();
    FloorRect(0, 0, 6, 6);
    build->CreateBlueprintForTask({2, 2, 0}, TaskType::BuildWall, 3, "no_such_wall");
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    EXPECT_EQ(G().GetCell({2, 2, 0}).Type, CellType::Wall);

    build->CreateBlueprintForTask({4, 4, 0}, TaskType::ClearDeadPlant, 3, "nope");
    EXPECT_FALSE(build->TryBuildNowFromBlueprint({4, 4, 0}));
    EXPECT_TRUE(log->Contains("No build item for (4, 4, 0). Id='nope' Type=ClearDeadPlant"));
    EXPECT_TRUE(G().GetCell({4, 4, 0}).HasBlueprint);
}

// The blueprint keeps the unknown id it was given, but the finished cell records the item that was
// really used. Later lookups by ObjectItemId, such as those for refunds or door power, then find
// an existing item.
TEST_F(BuildCompletion, FallbackItemIdIsWrittenIntoTheCell) {
    Load();
    FloorRect(0, 0, 6, 6);
    build->CreateBlueprintForTask({2, 2, 0}, TaskType::BuildDoor, 3, "old_door");
    CellData cd = G().GetCell({2, 2, 0});
    ASSERT_EQ(cd.BlueprintItemId, "old_door");
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    EXPECT_EQ(G().GetCell({2, 2, 0}).ObjectItemId, "door");
}

// A conduit lives in the utility grid and its own tile layer and leaves the main cell's Object at
// None. A device is written to both grids: the utility cell holds its id and rotation in degrees,
// and the main cell holds its object type and whether it blocks walking.
TEST_F(BuildCompletion, ConduitsAndDevicesGoOntoTheUtilityLayer) {
    Load();
    FloorRect(0, 0, 6, 6);
    ASSERT_TRUE(Designate("supply_pipe", {1, 1, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({1, 1, 0}));
    EXPECT_TRUE(build->Tiles().HasSupplyPipe({1, 1, 0}));
    EXPECT_EQ(build->UtilityGrid()->GetCell({1, 1, 0}).supplyPipeItemId, "supply_pipe");
    EXPECT_EQ(G().GetCell({1, 1, 0}).Object, ObjectType::None);
    EXPECT_TRUE(water->HasTile({1, 1, 0}));

    ASSERT_TRUE(Designate("water_pump", {3, 3, 0}, Rot4::R270));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({3, 3, 0}));
    const Grid::UtilityCell uc = build->UtilityGrid()->GetCell({3, 3, 0});
    EXPECT_TRUE(uc.hasDevice);
    EXPECT_EQ(uc.deviceItemId, "water_pump");
    EXPECT_EQ(uc.rotation, 270);
    EXPECT_EQ(G().GetCell({3, 3, 0}).Object, Item("water_pump")->placeObjectType);
    EXPECT_EQ(G().GetCell({3, 3, 0}).ObjectBlocksWalk, Item("water_pump")->blocksWalkability);
    EXPECT_EQ(Rotation(objects, {3, 3, 0}), 270);
    EXPECT_EQ(build->FindSupply({3, 3, 0}), nullptr);
    EXPECT_FALSE(G().GetCell({3, 3, 0}).HasBlueprint);
}

// A small catalogue with round costs for the refund rules.
struct BuildDeconstruction : BuildControllerFixture {
    // The callback is set in the constructor so that it is in place before a test calls Load.
    BuildDeconstruction() {
        configure = [](BuildController& b) {
            // Keeps the regular items out, so that the four items given to SetItems decide every
            // cost and work time in these tests.
            b.autoLoadBuildItems = false;
            b.deconstructRefundRate = 0.5f;
            BuildItemSO floorItem;
            floorItem.id = "deck";
            floorItem.taskType = TaskType::BuildFloor;
            floorItem.costAlloys = 3;
            floorItem.costElectronics = 1;
            floorItem.costSubstrate = 4;
            floorItem.costFuel = 7;
            BuildItemSO door;
            door.id = "hatch";
            door.placementKind = BuildPlacementKind::Object;
            door.taskType = TaskType::BuildDoor;
            door.placeObjectType = ObjectType::Door;
            door.costAlloys = 2;
            BuildItemSO pipe;
            pipe.id = "pipe";
            pipe.isUtility = true;
            pipe.isConduit = true;
            pipe.utilityType = Grid::UtilityType::WaterSupply;
            // Large enough to show up if it were refunded by mistake: half of 10 would add 5
            // alloys to the 1 expected for the floor.
            pipe.costAlloys = 10;
            BuildItemSO tool;
            tool.id = "crowbar";
            tool.placementKind = BuildPlacementKind::Tool;
            tool.taskType = TaskType::Deconstruct;
            // Below the smallest work time of 0.1 s on purpose, so that the order test can see the
            // limit applied.
            tool.deconstructWorkSeconds = 0.04f;
            b.Catalogue().SetItems({floorItem, door, pipe, tool});
        };
    }
};

TEST_F(BuildDeconstruction, FloorWithAPipeLosesBothAndRefundsTheFloorOnly) {
    Load();
    const int alloys = bank->Get(ResourceType::Alloys);
    const int electronics = bank->Get(ResourceType::Electronics);
    const int substrate = bank->Get(ResourceType::Substrate);
    const int fuel = bank->Get(ResourceType::Fuel);
    FloorRect(0, 0, 4, 4);
    floor->SetTile({1, 1, 0}, "floor");
    // The pipe is put into the utility grid and drawn by hand, as no build takes place here; both
    // traces have to be gone after the floor is taken down.
    build->UtilityGrid()->SetSupplyPipe({1, 1, 0}, "pipe");
    water->SetTile({1, 1, 0}, "conduit/supply/5");

    build->RequestDeconstruct({1, 1, 0}, 5);
    build->DeconstructNow({1, 1, 0});
    EXPECT_FALSE(build->UtilityGrid()->HasEntry({1, 1, 0}));
    EXPECT_FALSE(water->HasTile({1, 1, 0}));
    EXPECT_EQ(G().GetCell({1, 1, 0}).Type, CellType::Void);
    EXPECT_FALSE(G().GetCell({1, 1, 0}).HasBlueprint);
    EXPECT_FALSE(floor->HasTile({1, 1, 0}));
    // Half of 3, 1, 4 and 7, rounded down; nothing for the pipe.
    EXPECT_EQ(bank->Get(ResourceType::Alloys) - alloys, 1);
    EXPECT_EQ(bank->Get(ResourceType::Electronics) - electronics, 0);
    EXPECT_EQ(bank->Get(ResourceType::Substrate) - substrate, 2);
    EXPECT_EQ(bank->Get(ResourceType::Fuel) - fuel, 3);
}

// DeconstructNow is called without an order, so it also has to work on an unmarked cell. The
// refund is half of the hatch's 2 alloys; the floor stays and adds nothing.
TEST_F(BuildDeconstruction, DoorLeavesItsFloor) {
    Load();
    FloorRect(0, 0, 4, 4);
    CellData cd = G().GetCell({1, 1, 0});
    cd.Object = ObjectType::Door;
    cd.ObjectItemId = "hatch";
    cd.DoorSealed = true;
    cd.DoorAirTight = true;
    cd.ObjectBlocksWalk = true;
    // The cell was changed in a local copy, and this call is what puts the door into the grid. All
    // three flags are set beforehand so that the check below can see each one being cleared.
    G().OverwriteCellData({1, 1, 0}, cd);
    objects->SetTile({1, 1, 0}, "door/h/closed");
    const int alloys = bank->Get(ResourceType::Alloys);

    build->DeconstructNow({1, 1, 0});
    cd = G().GetCell({1, 1, 0});
    EXPECT_EQ(cd.Type, CellType::Floor);
    EXPECT_EQ(cd.Object, ObjectType::None);
    EXPECT_TRUE(cd.ObjectItemId.empty());
    EXPECT_FALSE(cd.DoorSealed || cd.DoorAirTight || cd.ObjectBlocksWalk);
    EXPECT_FALSE(objects->HasTile({1, 1, 0}));
    EXPECT_EQ(bank->Get(ResourceType::Alloys) - alloys, 1);
}

TEST_F(BuildDeconstruction, OrdersNeedAWorkCellAndAnUnmarkedNonEmptyCell) {
    Load();
    FloorRect(0, 0, 4, 4);
    G().SetCell({8, 8, 0}, CellType::Floor);  // an island nobody can stand beside
    build->RequestDeconstruct({8, 8, 0}, 5);
    EXPECT_TRUE(log->Contains("No adjacent work cell to deconstruct from (yet)."));
    build->RequestDeconstruct({12, 12, 0}, 5);  // void
    // Covers both refused requests: neither the island nor the void cell may leave a task behind.
    EXPECT_TRUE(jobs->Tasks().empty());

    gridChanges = 0;
    build->RequestDeconstruct({1, 1, 0}, 5);
    const CellData cd = G().GetCell({1, 1, 0});
    EXPECT_TRUE(cd.HasBlueprint);
    EXPECT_EQ(cd.BlueprintType, TaskType::Deconstruct);
    EXPECT_EQ(cd.BlueprintPriority, 5);
    auto orders = Tasks(TaskType::Deconstruct);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->Priority, 5);
    EXPECT_FLOAT_EQ(orders[0]->WorkLeft, 0.1f) << "the Deconstruct-kind item's time, floored at 0.1 s";
    // All eight neighbours of (1, 1) are floor, and the diagonal ones count as work cells too.
    EXPECT_EQ(orders[0]->WorkCells->size(), 8u);
    EXPECT_EQ(gridChanges, 1);

    build->RequestDeconstruct({1, 1, 0}, 5);
    EXPECT_EQ(Tasks(TaskType::Deconstruct).size(), 1u) << "a marked cell takes no second order";
    // Cancelling has to remove the mark on the cell and the job together; a job left alone would
    // send a worker to a cell that is no longer marked.
    build->CancelBlueprintAt({1, 1, 0});
    EXPECT_FALSE(G().GetCell({1, 1, 0}).HasBlueprint);
    EXPECT_TRUE(jobs->Tasks().empty());
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
