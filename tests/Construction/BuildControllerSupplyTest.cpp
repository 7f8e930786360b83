/*
 * Follows a blueprint from its order to its build task: which materials are still needed, which
 * hauls are posted and what they reserve, and when the work itself becomes available. The tests
 * play the crew's part by hand, removing a haul from the board and then calling NotifyDelivered(),
 * so no frames have to run. NotifyGridChanged() makes the controller look at its blueprints again,
 * and many tests call it to show that missing tasks appear and existing ones are not doubled. The
 * later tests cover fuel deliveries to devices and supply records that no longer match the grid.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"

namespace Tolvaran::Construction::Testing {
namespace {

using BuildSupply = BuildControllerFixture;

// An item with no material cost set, so that tests can reach the build step without any hauling.
BuildItemSO FreeItem(const std::string& id) {
    BuildItemSO item;
    item.id = id;
    item.placementKind = BuildPlacementKind::Tile;
    item.taskType = TaskType::BuildItem;
    item.tile = "ghost";
    item.buildWorkSeconds = 0.05f;  // below the 0.1 s floor
    return item;
}

TEST_F(BuildSupply, WallIsHauledAtPriorityThreeThenBuiltAtPriorityTwo) {
    Load();
    FloorRect(0, 0, 10, 10);
    const int cost = Item("wall")->costAlloys;
    ASSERT_GT(cost, 0);
    // At least 3 units more than the wall costs, so a haul that reserved the whole stack would be
    // told apart from one that reserves just the cost.
    auto* stack = Stack(ResourceType::Alloys, std::max(5, cost + 3), {8, 8, 0});
    const CellCoord at{3, 3, 0};
    ASSERT_TRUE(Designate("wall", at));

    auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    const Jobs::JobTask& haul = *hauls[0];
    EXPECT_EQ(haul.Cell, at);
    EXPECT_EQ(haul.Priority, 3);
    EXPECT_EQ(haul.HaulType, ResourceType::Alloys);
    EXPECT_EQ(haul.HaulRemaining, cost);
    EXPECT_EQ(haul.HaulCarrying, 0);
    EXPECT_EQ(haul.PickupCell, (CellCoord{8, 8, 0}));
    EXPECT_EQ(haul.DropCell, (CellCoord{4, 3, 0})) << "the first standable neighbour, east first";
    // Pickup first, then drop.
    EXPECT_EQ(*haul.WorkCells, (Jobs::WorkCellList{{8, 8, 0}, {4, 3, 0}}));
    EXPECT_FLOAT_EQ(haul.WorkLeft, 0.0f);
    EXPECT_EQ(stack->ReservedUnits(), cost);
    EXPECT_TRUE(Tasks(TaskType::BuildWall).empty());

    // A repeated check with the haul still open must recognise it, otherwise every grid change
    // would add another haul and reserve more units.
    build->NotifyGridChanged(at);
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 1u) << "no second haul while one is open";

    jobs->RemoveTask(hauls[0]);  // the hauler finished
    // The full cost arrives in one delivery, which completes the supply and posts the build task
    // without another grid notice.
    build->NotifyDelivered(at, ResourceType::Alloys, cost, TaskType::BuildWall);
    auto builds = Tasks(TaskType::BuildWall);
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0]->Priority, 2);
    EXPECT_FLOAT_EQ(builds[0]->WorkLeft, Item("wall")->buildWorkSeconds);
    // All eight neighbours, diagonals included, are floor and can be worked from.
    EXPECT_EQ(builds[0]->WorkCells->size(), 8u);

    // With the supply complete, a further check neither hauls again nor posts a second build task.
    build->NotifyGridChanged(at);
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());
    EXPECT_EQ(Tasks(TaskType::BuildWall).size(), 1u);
}

// The nearest stacks lie under a wall and under a walk-blocking object: nobody can stand there
// to pick them up, so the haul reserves the farther stack on open floor.
TEST_F(BuildSupply, AHaulNeverReservesAStackNobodyCanStandOn) {
    Load();
    FloorRect(0, 0, 10, 10);
    // This stack and the next lie one step from the target at (2, 2), while the open one is 12
    // steps away, so choosing by distance alone would pick a blocked stack. All three are spawned
    // while their cells are still plain floor.
    auto* walled = Stack(ResourceType::Alloys, 9, {3, 2, 0});
    auto* underObject = Stack(ResourceType::Alloys, 9, {2, 3, 0});
    auto* open = Stack(ResourceType::Alloys, 9, {8, 8, 0});
    G().SetCell({3, 2, 0}, Grid::CellType::Wall);
    G().SetObject({2, 3, 0}, Grid::ObjectType::Engine);
    Grid::CellData blocked = G().GetCell({2, 3, 0});
    // Set explicitly, so the test does not rest on which flags SetObject() gives the cell.
    blocked.ObjectBlocksWalk = true;
    G().OverwriteCellData({2, 3, 0}, blocked);
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    EXPECT_EQ(hauls[0]->PickupCell, (CellCoord{8, 8, 0}));
    EXPECT_EQ(open->ReservedUnits(), Item("wall")->costAlloys);
    EXPECT_EQ(walled->ReservedUnits() + underObject->ReservedUnits(), 0);
}

// A blueprint ordered at a raised priority (a hull breach's rebuild) is built at that priority
// once its materials are in, not at the player's default.
TEST_F(BuildSupply, ARaisedPriorityBlueprintKeepsItsPriorityOnDelivery) {
    Load();
    FloorRect(0, 0, 10, 10);
    Stack(ResourceType::Alloys, 9, {8, 8, 0});
    build->MarkBlueprint({2, 2, 0}, TaskType::BuildWall, 10, Item("wall"));
    // The blueprint was marked directly, so this notice is what gets its haul posted.
    build->NotifyGridChanged({2, 2, 0});
    auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    // The haul goes one above the blueprint's own priority, 10 + 1 here, just as an ordinary order
    // has 3 for the haul and 2 for the build.
    EXPECT_EQ(hauls[0]->Priority, 11);
    jobs->RemoveTask(hauls[0]);
    // The task is off the board, but the shared pointer in `hauls` keeps it alive, so its amount
    // can still be read.
    build->NotifyDelivered({2, 2, 0}, ResourceType::Alloys, hauls[0]->HaulRemaining, TaskType::BuildWall);
    auto builds = Tasks(TaskType::BuildWall);
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0]->Priority, 10);
}

TEST_F(BuildSupply, EachMissingMaterialGetsOneHaulInMaterialOrder) {
    Load();
    FloorRect(0, 0, 10, 10);
    // Electronics are spawned first and lie nearer, 7 steps from the door against 8 for the
    // alloys. The order checked below therefore comes from the material, not from spawning or
    // distance.
    Stack(ResourceType::Electronics, 9, {1, 8, 0});
    Stack(ResourceType::Alloys, 9, {8, 8, 0});
    const BuildItemSO* door = Item("door");
    ASSERT_GT(door->costAlloys, 0);
    ASSERT_GT(door->costElectronics, 0);
    ASSERT_TRUE(Designate("door", {4, 4, 0}));
    // Three extra checks must leave the two open hauls as they are.
    for (int i = 0; i < 3; ++i) build->NotifyGridChanged();

    auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 2u);
    EXPECT_EQ(hauls[0]->HaulType, ResourceType::Alloys);
    EXPECT_EQ(hauls[0]->HaulRemaining, door->costAlloys);
    EXPECT_EQ(hauls[1]->HaulType, ResourceType::Electronics);
    EXPECT_EQ(hauls[1]->HaulRemaining, door->costElectronics);

    // Partly delivered: the rest is hauled once the first haul is gone.
    jobs->RemoveTask(hauls[0]);
    build->NotifyDelivered({4, 4, 0}, ResourceType::Alloys, 1, TaskType::BuildDoor);
    build->NotifyGridChanged();
    hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 2u);
    // The electronics haul was left on the board and moves up to index 0; the new alloys haul is
    // added behind it.
    EXPECT_EQ(hauls[1]->HaulType, ResourceType::Alloys);
    EXPECT_EQ(hauls[1]->HaulRemaining, door->costAlloys - 1);
    // Both materials are still incomplete, so no build work is offered yet.
    EXPECT_TRUE(Tasks(TaskType::BuildDoor).empty());
}

TEST_F(BuildSupply, ZeroCostBlueprintIsBuildableAtOnce) {
    Load();
    FloorRect(0, 0, 6, 6);
    AddItem(FreeItem("marker"));
    ASSERT_TRUE(Designate("marker", {2, 2, 0}));
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());
    auto builds = Tasks(TaskType::BuildItem);
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0]->Priority, 2);
    // The item asks for 0.05 s, which is raised to the shortest work time of 0.1 s.
    EXPECT_FLOAT_EQ(builds[0]->WorkLeft, 0.1f);
    // A need of zero must not be treated as a shortage.
    EXPECT_FALSE(log->Contains("available to haul"));
}

TEST_F(BuildSupply, MissingStackIsLoggedAndRetriedOnTheNextChange) {
    Load();
    FloorRect(0, 0, 6, 6);
    // The order itself succeeds without any alloys on board; only the haul is missing.
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    EXPECT_TRUE(log->Contains("No Alloys available to haul."));
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());

    Stack(ResourceType::Alloys, 10, {5, 5, 0});
    // The blueprint kept its supply record, so a later check can post the haul once a stack
    // exists.
    build->NotifyGridChanged();
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 1u);
}

TEST_F(BuildSupply, UnreachableBlueprintsGetNoHaulUntilAWayOpens) {
    withCrew = true;
    Load();
    Paint({"#####.....",
           "#...#.....",
           "#...#.....",
           "#####....."});
    // The pawn stands inside a closed room covering x 1..3 and y 1..2, while the stack and the
    // blueprint are both outside it.
    PlaceCrew({{2, 1, 0}});
    Stack(ResourceType::Alloys, 10, {9, 3, 0});
    ASSERT_TRUE(Designate("wall", {7, 1, 0}));
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());

    // Opens the wall between the pawn at (2, 1) and the blueprint at (7, 1), along the same row.
    G().SetCell({4, 1, 0}, CellType::Floor);  // a gap in the room's wall
    build->NotifyGridChanged({4, 1, 0});
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 1u);

    // A dead crew member reaches nothing.
    crew->CrewRuntime()[0].Data->IsAlive = false;
    // The gap is still open, so the answer changes only because the sole crew member no longer
    // counts.
    EXPECT_FALSE(build->IsBlueprintReachableForHauling({7, 1, 0}));
}

TEST_F(BuildSupply, BuildTaskFollowsItsWorkCellsAndIsRepostedWhenGone) {
    Load();
    FloorRect(0, 0, 8, 8);
    AddItem(FreeItem("marker"));
    const CellCoord at{3, 3, 0};
    ASSERT_TRUE(Designate("marker", at));
    Jobs::JobTaskPtr task = Tasks(TaskType::BuildItem).at(0);
    // Stands in for a worker who has picked the east cell, which is about to be walled up.
    task->AssignedWorkCell = {4, 3, 0};

    G().SetCell({4, 3, 0}, CellType::Wall);
    build->NotifyGridChanged({4, 3, 0});
    // Seven of the eight neighbours remain. The same task object is updated in place, so a worker
    // holding it sees the new list.
    EXPECT_EQ(task->WorkCells->size(), 7u);
    // West comes right after east in the neighbour order, so it is first once the east cell is
    // gone.
    EXPECT_EQ(task->AssignedWorkCell, (CellCoord{2, 3, 0})) << "the first cell of the new list";

    jobs->RemoveTask(task);
    // Cleared so that the message looked for below must come from this check.
    log->Clear();
    build->NotifyGridChanged();
    EXPECT_EQ(Tasks(TaskType::BuildItem).size(), 1u);
    EXPECT_TRUE(log->Contains("Revalidated blueprint at (3, 3, 0)"));

    // Walled in on all sides: the task is cancelled, and comes back when a side opens again.
    task = Tasks(TaskType::BuildItem).at(0);
    // Covers the diagonals too, which leaves no cell to work from.
    for (CellCoord n : build->GetNeighbourCellsInBounds(at)) G().SetCell(n, CellType::Wall);
    build->NotifyGridChanged(at);
    // The test's shared pointer still reaches the removed task. The flag tells whoever holds it to
    // stop, which taking it off the board alone would not.
    EXPECT_TRUE(task->Cancelled);
    EXPECT_TRUE(Tasks(TaskType::BuildItem).empty());
    G().SetCell({3, 4, 0}, CellType::Floor);
    build->NotifyGridChanged(at);
    ASSERT_EQ(Tasks(TaskType::BuildItem).size(), 1u);
    EXPECT_EQ(*Tasks(TaskType::BuildItem)[0]->WorkCells, (Jobs::WorkCellList{{3, 4, 0}}));
}

TEST_F(BuildSupply, HaulsThatCannotBePostedGiveTheirUnitsBack) {
    Load();
    FloorRect(0, 0, 6, 6);
    auto* stack = Stack(ResourceType::Alloys, 10, {5, 5, 0});

    // No standable cell next to the target.
    EXPECT_FALSE(build->CreateHaulTask({15, 15, 0}, ResourceType::Alloys, 4, 3));
    EXPECT_EQ(stack->ReservedUnits(), 0);

    // An equal haul that is still on the board (finished but not yet removed) blocks the new one.
    auto finished = std::make_shared<Jobs::JobTask>(TaskType::HaulResource, CellCoord{2, 2, 0}, nullptr, 3, 0.0f);
    finished->HaulType = ResourceType::Alloys;
    // The east neighbour of (2, 2), which is the drop cell a new haul for that target would choose
    // as well.
    finished->DropCell = {3, 2, 0};
    finished->IsComplete = true;
    jobs->AddTask(finished);
    // A finished haul does not count as open, so this check alone would let a new one through. It
    // is refused when it is created, and the units must be given back there.
    EXPECT_FALSE(build->HasHaulTask({2, 2, 0}, ResourceType::Alloys));
    EXPECT_FALSE(build->CreateHaulTask({2, 2, 0}, ResourceType::Alloys, 4, 3));
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_EQ(jobs->Tasks().size(), 1u);
}

TEST_F(BuildSupply, EnsureHaulPostsOnlyWhenNeededAndNoneIsOpen) {
    Load();
    FloorRect(0, 0, 6, 6);
    Stack(ResourceType::Fuel, 30, {5, 5, 0});
    // Zero units needed: nothing is posted, although fuel is on board.
    EXPECT_FALSE(build->EnsureHaulTaskToCell({1, 1, 0}, ResourceType::Fuel, 0, 4));
    EXPECT_TRUE(build->EnsureHaulTaskToCell({1, 1, 0}, ResourceType::Fuel, 12, 4));
    // The same request again is refused because the first haul is still open; the single task
    // checked below keeps its 12 units.
    EXPECT_FALSE(build->EnsureHaulTaskToCell({1, 1, 0}, ResourceType::Fuel, 12, 4));
    auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    EXPECT_EQ(hauls[0]->Priority, 4);
    EXPECT_EQ(hauls[0]->HaulRemaining, 12);
}

TEST_F(BuildSupply, FuelForADeviceThatIsFullIsDroppedNearby) {
    FakePowerSystem powerSystem;
    powerSystem.fuelRoom = 3;
    // Set before Load(), which is when the function runs.
    configure = [&](BuildController& b) { b.powerSystem = &powerSystem; };
    Load();
    FloorRect(0, 0, 8, 8);
    const CellCoord generator{4, 4, 0};
    // Of 5 units the device takes 3, and the other 2 are dropped as a stack.
    build->NotifyDelivered(generator, ResourceType::Fuel, 5, TaskType::HaulResource);
    EXPECT_EQ(powerSystem.fuelRoom, 0);
    EXPECT_EQ(world->GetTotal(ResourceType::Fuel), 2);
    // Dropped fuel may lie up to 4 steps from the device, counted along x and y.
    for (auto* s : world->AllStacks()) EXPECT_LE(Jobs::JobManager::Manhattan(s->Cell(), generator), 4);
    // The device took some of the fuel, and that is announced once.
    EXPECT_EQ(gridChanges, 1);

    // Nothing accepted and the delivery refused: the fuel lies near the device, nothing is announced.
    build->NotifyDelivered(generator, ResourceType::Fuel, 4, TaskType::HaulResource);
    // The 2 units from before plus all 4 of this delivery.
    EXPECT_EQ(world->GetTotal(ResourceType::Fuel), 6);
    EXPECT_EQ(gridChanges, 1);

    // Other materials without a blueprint are ignored.
    build->NotifyDelivered(generator, ResourceType::Alloys, 4, TaskType::HaulResource);
    EXPECT_EQ(world->GetTotal(ResourceType::Alloys), 0);
}

TEST_F(BuildSupply, WithoutAPowerSystemDeliveredFuelIsAllDropped) {
    Load();
    FloorRect(0, 0, 8, 8);
    build->NotifyDelivered({4, 4, 0}, ResourceType::Fuel, 5, TaskType::HaulResource);
    EXPECT_EQ(world->GetTotal(ResourceType::Fuel), 5);
    // Nothing was taken in by a device, so no change is announced, just as with a full one.
    EXPECT_EQ(gridChanges, 0);
}

TEST_F(BuildSupply, StaleSupplyRecordsAreDropped) {
    Load();
    FloorRect(0, 0, 6, 6);
    ASSERT_TRUE(Designate("wall", {2, 2, 0}));
    ASSERT_NE(build->FindSupply({2, 2, 0}), nullptr);
    CellData cd = G().GetCell({2, 2, 0});
    // The mark is cleared directly in the grid, bypassing CancelBlueprintAt(), so the supply
    // record is left without a blueprint until the next check drops it.
    cd.HasBlueprint = false;
    G().OverwriteCellData({2, 2, 0}, cd);
    build->NotifyGridChanged();
    EXPECT_EQ(build->FindSupply({2, 2, 0}), nullptr);

    // A save restores records with the item's needs and nothing received.
    cd.HasBlueprint = true;
    // No catalogue item has this id, so the needs have to come from the blueprint's task type,
    // which leads to the door.
    cd.BlueprintItemId = "unknown_id";
    cd.BlueprintType = TaskType::BuildDoor;
    // The cell data is passed in directly; the grid itself still has no blueprint mark here.
    build->RecreateSupplyForLoadedBlueprint({2, 2, 0}, cd);
    const BlueprintSupply* supply = build->FindSupply({2, 2, 0});
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->needAlloys, Item("door")->costAlloys);
    EXPECT_EQ(supply->needElec, Item("door")->costElectronics);
    EXPECT_EQ(supply->gotAlloys, 0);
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
