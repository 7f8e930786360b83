/*
 * Runs workers through picking up, carrying and putting down resources, and checks the units at
 * each end. SupplyHaul and CargoHaul each build a scene with a stack at (1, 1) and a posted task
 * whose pickup and drop cells are set by hand; the tests then step the scene and read the task,
 * the stack, the board and the worker's inventory. The two differ in who reserves the units: a
 * supply haul reserves them before it is posted, a cargo haul leaves that to the worker. The last
 * tests cover loads put down without a delivery and the waits between attempts.
 */
#include <gtest/gtest.h>

#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

// Hauls run along the middle row; the rows on either side leave a way round a blocked cell.
const std::vector<std::string> kHall = {
    "..........",
    "..........",
    "..........",
};

// Add and Remove return the units really moved, which may be fewer than asked: with 30 fuel in
// hand, 30 alloys are cut to 20 by the shared limit of 50. Negative amounts move nothing.
TEST(HaulingInventory, SharedCapacityAndEntriesThatVanishAtZero) {
    WorkerScene s({"."});
    PawnInventory& inv = s.Scene().CreateObject("Hands").AddComponent<PawnInventory>();
    EXPECT_TRUE(inv.IsEmpty());
    EXPECT_EQ(inv.Add(ResourceType::Fuel, 30), 30);
    EXPECT_EQ(inv.Add(ResourceType::Alloys, 30), 20);  // 50 in all
    EXPECT_EQ(inv.FreeUnits(), 0);
    EXPECT_FALSE(inv.CanCarry(ResourceType::Alloys, 1));
    EXPECT_EQ(inv.Add(ResourceType::Alloys, 5), 0);
    EXPECT_EQ(inv.Remove(ResourceType::Fuel, 45), 30);
    EXPECT_EQ(inv.Get(ResourceType::Fuel), 0);
    ASSERT_EQ(inv.Carried().size(), 1u);
    EXPECT_EQ(inv.Carried()[0], (PawnInventory::Entry{ResourceType::Alloys, 20}));
    EXPECT_EQ(inv.Remove(ResourceType::Fuel, 3), 0);
    EXPECT_EQ(inv.Add(ResourceType::Fuel, -4), 0);
    EXPECT_EQ(inv.Remove(ResourceType::Alloys, -1), 0);
    EXPECT_EQ(inv.CurrentUnits(), 20);
    EXPECT_TRUE(inv.CanCarry(ResourceType::Substrate, 30));
    EXPECT_FALSE(inv.CanCarry(ResourceType::Substrate, 31));
    // The limit may fall below the load: 10 - 20 is reported as 0 free units, not as a negative
    // number.
    inv.maxUnits = 10;
    EXPECT_EQ(inv.FreeUnits(), 0);
}

// A supply haul of `units` from (1, 1) to the cell beside a blueprint at (8, 1).
struct SupplyHaul {
    // The scene must be declared before the worker reference, which is initialised from it.
    WorkerScene s{kHall};
    PawnWorker& w;
    ResourceStack* stack = nullptr;
    JobTaskPtr task;
    int gridChanges = 0;
    std::vector<int> trips;  // units picked up per trip

    SupplyHaul(int stackUnits, int units, CellCoord workerCell = {0, 1, 0}) : w(s.AddWorker(workerCell)) {
        stack = s.Spawn(s.alloys, stackUnits, {1, 1, 0});
        int reserved = stack->ReserveUpTo(units);
        task = s.Post(TaskType::HaulResource, {8, 1, 0}, {{1, 1, 0}, {7, 1, 0}}, 3, 0.0f);
        // The whole demand is kept even when the stack can't cover it: 6 units for a demand of 10
        // still start at 10 and end at 4.
        task->HaulRemaining = std::max(reserved, units);
        task->PickupCell = {1, 1, 0};
        task->DropCell = {7, 1, 0};
        // Subscribed last, so nothing done in this constructor is counted. The callback holds this
        // object's address, so the haul must not be copied or moved.
        s.build->OnGridChanged.Subscribe([this] { ++gridChanges; });
    }
    // Runs until the worker lets go of the task, noting every pickup.
    bool RunHaul(float maxSeconds) {
        int carrying = 0;
        return s.RunUntil(maxSeconds, [&] {
            // A trip is noted on the change from empty to loaded, so a load carried over many
            // frames counts once.
            if (task->HaulCarrying > 0 && carrying == 0) trips.push_back(task->HaulCarrying);
            carrying = task->HaulCarrying;
            // Before the claim the current task differs from this one too; the frame check keeps
            // that from passing for the end of the haul.
            return s.host.time.frameCount > 1 && w.CurrentTask() != task;
        });
    }
};

TEST(HaulingSupply, EightyUnitsGoInTwoTripsAndTheLastDropAnnouncesOnce) {
    SupplyHaul h(100, 80);
    ASSERT_TRUE(h.RunHaul(30.0f));
    EXPECT_EQ(h.trips, (std::vector<int>{50, 30}));
    EXPECT_TRUE(h.s.jobs->Tasks().empty());
    EXPECT_EQ(h.stack->Amount(), 20);
    EXPECT_EQ(h.stack->ReservedUnits(), 0);
    EXPECT_TRUE(h.w.Inventory()->IsEmpty());
    // Two drops are made, but just the one that completes the demand announces a change.
    EXPECT_EQ(h.gridChanges, 1);
    EXPECT_EQ(h.w.Pawn()->Cell(), (CellCoord{7, 1, 0}));
}

TEST(HaulingSupply, HandsHalfFullOfSomethingElseCarryOnlyWhatFits) {
    SupplyHaul h(20, 10);
    h.s.Step();  // claims; an idle worker would first put down what it carries
    ASSERT_EQ(h.w.CurrentTask(), h.task);
    // 45 of 50 units are taken, which leaves room for 5, so 10 units need two trips.
    h.w.Inventory()->Add(ResourceType::Electronics, 45);
    ASSERT_TRUE(h.RunHaul(30.0f));
    EXPECT_EQ(h.trips, (std::vector<int>{5, 5}));
    EXPECT_EQ(h.stack->Amount(), 10);
    EXPECT_EQ(h.w.Inventory()->Get(ResourceType::Electronics), 45);
}

TEST(HaulingSupply, ShortStackHandsOverWhatItHasThenTheHaulEnds) {
    SupplyHaul h(6, 10);
    ASSERT_TRUE(h.RunHaul(30.0f));
    EXPECT_EQ(h.trips, (std::vector<int>{6}));
    EXPECT_EQ(h.s.StackAt({1, 1, 0}), nullptr);
    EXPECT_EQ(h.task->HaulRemaining, 4);
    EXPECT_TRUE(h.s.jobs->Tasks().empty());
    // The demand was not met in full, so no change is announced although 6 units arrived.
    EXPECT_EQ(h.gridChanges, 0);
}

TEST(HaulingSupply, BlockedDropCellIsReplacedByAnotherCellBesideTheBlueprint) {
    SupplyHaul h(30, 10);
    // The wall goes up once the worker is loaded, so the drop cell has to be replaced in mid-haul.
    ASSERT_TRUE(h.s.RunUntil(10.0f, [&] { return h.task->HaulCarrying > 0; }));
    h.s.Grid().SetCell({7, 1, 0}, Grid::CellType::Wall);
    ASSERT_TRUE(h.RunHaul(20.0f));
    // While searches are throttled the swap alternates between the free cells beside the
    // blueprint; the load ends on one of them.
    std::vector<CellCoord> beside = h.s.build->GetAdjacentWorkCells({8, 1, 0});
    EXPECT_NE(std::find(beside.begin(), beside.end(), h.task->DropCell), beside.end());
    EXPECT_EQ(h.w.Pawn()->Cell(), h.task->DropCell);
    EXPECT_EQ(h.task->HaulRemaining, 0);
    EXPECT_EQ(h.gridChanges, 1);
}

// Path searches during a haul are throttled to one per 0.5 s; the third failure in a row ends it.
TEST(HaulingSupply, PickupCutOffAfterTheClaimCoolsDownAfterThreeSearches) {
    SupplyHaul h(30, 10, {9, 1, 0});
    h.s.Step();
    ASSERT_EQ(h.w.CurrentTask(), h.task);
    // These are the four straight neighbours of the pickup cell. They are walled after the claim,
    // so that the haul's own searches fail and not the choice of task.
    for (CellCoord c : {CellCoord{0, 1, 0}, CellCoord{2, 1, 0}, CellCoord{1, 0, 0}, CellCoord{1, 2, 0}})
        h.s.Grid().SetCell(c, Grid::CellType::Wall);
    ASSERT_TRUE(h.s.RunUntil(5.0f, [&] { return h.w.HaulPathFails() == 1; }));
    float firstFail = h.s.Now();
    ASSERT_TRUE(h.s.RunUntil(5.0f, [&] { return h.w.CurrentTask() == nullptr; }));
    // Three searches have two gaps between them: 2 x 0.5 s = 1.0 s, with a little room for frame
    // steps.
    EXPECT_NEAR(h.s.Now() - firstFail, 1.0f, 0.051f);
    EXPECT_NEAR(h.task->UnreachableUntilTime, h.s.Now() + 5.0f, 1e-3f);
    EXPECT_EQ(h.task->ReservedByPawnId, 0);
    EXPECT_EQ(h.s.jobs->Tasks().size(), 1u);
    EXPECT_EQ(h.stack->ReservedUnits(), 10);  // the board may hand the haul to someone else
}

// A cargo haul of `units` from (1, 1) into a cargo zone cell.
struct CargoHaul {
    WorkerScene s{kHall};
    PawnWorker& w = s.AddWorker({0, 1, 0});
    ResourceStack* stack = nullptr;
    JobTaskPtr task;

    CargoHaul(int stackUnits, int units, CellCoord drop, std::vector<CellCoord> cargoCells) {
        s.zones.cargo = std::move(cargoCells);
        stack = s.Spawn(s.alloys, stackUnits, {1, 1, 0});
        // No units are reserved here, unlike in SupplyHaul; the worker does it after claiming the
        // task.
        task = s.Post(TaskType::HaulToCargoZone, drop, {{1, 1, 0}}, 1, 0.0f);
        task->HaulRemaining = units;
        task->PickupCell = {1, 1, 0};
        task->DropCell = drop;
    }
};

TEST(HaulingCargo, WorkerReservesItsOwnUnitsAndFillsTheCargoCell) {
    CargoHaul h(30, 20, {8, 1, 0}, {{8, 1, 0}});
    h.s.Step();
    ASSERT_EQ(h.w.CurrentTask(), h.task);
    h.s.Step();
    EXPECT_EQ(h.stack->ReservedUnits(), 20);
    ASSERT_TRUE(h.s.RunUntil(20.0f, [&] { return h.w.CurrentTask() == nullptr; }));
    ASSERT_NE(h.s.StackAt({8, 1, 0}), nullptr);
    EXPECT_EQ(h.s.StackAt({8, 1, 0})->Amount(), 20);
    EXPECT_EQ(h.stack->Amount(), 10);
    EXPECT_EQ(h.stack->ReservedUnits(), 0);
    EXPECT_TRUE(h.s.jobs->Tasks().empty());
}

TEST(HaulingCargo, ErasedZoneMakesThePawnPutItsLoadDownOnTheSpot) {
    CargoHaul h(30, 20, {8, 1, 0}, {{8, 1, 0}});
    // The pickup is at x 1, so by x 4 the worker is on its way with the load.
    ASSERT_TRUE(h.s.RunUntil(20.0f, [&] { return h.w.Pawn()->Cell().x >= 4; }));
    ASSERT_EQ(h.task->HaulCarrying, 20);
    h.s.zones.cargo.clear();
    CellCoord here = h.w.Pawn()->Cell();
    h.s.Step();
    EXPECT_EQ(h.w.CurrentTask(), nullptr);
    EXPECT_TRUE(h.s.jobs->Tasks().empty());
    ASSERT_NE(h.s.StackAt(here), nullptr);
    EXPECT_EQ(h.s.StackAt(here)->Amount(), 20);
    EXPECT_TRUE(h.w.Inventory()->IsEmpty());
}

TEST(HaulingCargo, FullCargoCellIsSwappedForTheNearestFreeOne) {
    // (8, 0) is nearer than (9, 2) both to the pickup and to the full cell, and it is listed last,
    // so list order can't produce the expected result.
    CargoHaul h(30, 20, {8, 1, 0}, {{8, 1, 0}, {9, 2, 0}, {8, 0, 0}});
    h.s.Spawn(h.s.alloys, 100, {8, 1, 0});
    // Lets the worker claim the task first; the wait below looks for a null task, which an idle
    // worker has as well.
    h.s.Step();
    ASSERT_TRUE(h.s.RunUntil(20.0f, [&] { return h.w.CurrentTask() == nullptr; }));
    EXPECT_EQ(h.task->DropCell, (CellCoord{8, 0, 0}));
    ASSERT_NE(h.s.StackAt({8, 0, 0}), nullptr);
    EXPECT_EQ(h.s.StackAt({8, 0, 0})->Amount(), 20);
}

// Unlike a pickup that can't be reached, a full zone doesn't make the worker let go: it keeps both
// task and load, and the cooldown is 2 s instead of 5.
TEST(HaulingCargo, WithEveryCargoCellFullTheTaskCoolsDownAndTheLoadStaysInHand) {
    CargoHaul h(30, 20, {8, 1, 0}, {{8, 1, 0}});
    h.s.Spawn(h.s.alloys, 100, {8, 1, 0});
    ASSERT_TRUE(h.s.RunUntil(20.0f, [&] { return h.task->UnreachableUntilTime > 0.0f; }));
    EXPECT_NEAR(h.task->UnreachableUntilTime, h.s.Now() + 2.0f, 1e-3f);
    EXPECT_EQ(h.w.CurrentTask(), h.task);
    EXPECT_EQ(h.w.Inventory()->Get(ResourceType::Alloys), 20);
    EXPECT_EQ(h.s.StackAt({8, 1, 0})->Amount(), 100);
}

TEST(HaulingDrops, IdleWorkerPutsWhatItCarriesDownNearItself) {
    WorkerScene s(kHall);
    PawnWorker& w = s.AddWorker({4, 1, 0});
    w.Inventory()->Add(ResourceType::Alloys, 30);
    w.Inventory()->Add(ResourceType::Electronics, 10);
    s.Spawn(s.electronics, 45, {4, 1, 0});
    s.Step();
    EXPECT_EQ(w.Inventory()->Get(ResourceType::Electronics), 5);  // the rest waits 0.1 s
    // Long enough to pass the 0.1 s wait. A cell takes one kind of resource, so with the alloys on
    // (3, 0) the electronics move on to (3, 1).
    s.RunSeconds(0.15f);
    EXPECT_TRUE(w.Inventory()->IsEmpty());
    EXPECT_EQ(s.StackAt({4, 1, 0})->Amount(), 50);     // 5 electronics fit on the pawn's cell...
    EXPECT_EQ(s.StackAt({3, 0, 0})->Amount(), 30);     // ...the alloys go to the first free ring cell
    EXPECT_EQ(s.StackAt({3, 1, 0})->Amount(), 5);      // ...and the rest of the electronics next
}

TEST(HaulingDrops, DumpTimersBackOffWhenNothingOrOnlyPartFits) {
    WorkerScene s({"#.#"});
    PawnWorker& w = s.AddWorker({1, 0, 0});
    s.Spawn(s.electronics, 50, {1, 0, 0});
    w.Inventory()->Add(ResourceType::Alloys, 10);  // nowhere to go
    // The result is true even though nothing could be put down, so it doesn't tell whether any
    // units moved.
    EXPECT_TRUE(w.TryDumpInventory());
    EXPECT_NEAR(w.DumpNextAttemptAt(), s.Now() + 1.0f, 1e-4f);
    EXPECT_EQ(w.Inventory()->Get(ResourceType::Alloys), 10);

    WorkerScene t({"#.#"});
    PawnWorker& v = t.AddWorker({1, 0, 0});
    // The cell holds 100 alloys, so 5 of the 10 fit. A partial drop is tried again after 0.1 s, a
    // fruitless one after 1 s.
    t.Spawn(t.alloys, 95, {1, 0, 0});
    v.Inventory()->Add(ResourceType::Alloys, 10);
    EXPECT_TRUE(v.TryDumpInventory());
    EXPECT_NEAR(v.DumpNextAttemptAt(), t.Now() + 0.1f, 1e-4f);
    EXPECT_EQ(v.Inventory()->Get(ResourceType::Alloys), 5);
    EXPECT_TRUE(v.TryDumpInventory());  // too soon: nothing tried
    EXPECT_EQ(v.Inventory()->Get(ResourceType::Alloys), 5);
}

TEST(HaulingDrops, RefusedForcedDropWaitsFiveSecondsBeforeTheNextDump) {
    WorkerScene s({"................"});
    PawnWorker& w = s.AddWorker({1, 0, 0});
    for (int x = 0; x <= 9; ++x) s.Spawn(s.electronics, 10, {x, 0, 0});  // every cell a drop reaches holds another kind
    w.Inventory()->Add(ResourceType::Alloys, 12);
    JobTask t(TaskType::HaulResource, {8, 1, 0}, nullptr, 1, 0.0f);
    t.HaulCarrying = 12;
    w.ForceDropCarriedHere(t);
    // The task gives up its claim on the load even when the drop is refused; the units stay in the
    // inventory for a later dump.
    EXPECT_EQ(t.HaulCarrying, 0);
    EXPECT_EQ(w.Inventory()->Get(ResourceType::Alloys), 12);
    EXPECT_NEAR(w.DumpRetryAt(), s.Now() + 5.0f, 1e-4f);
    // 4.9 s is just short of the wait, and the 0.2 s that follow carry the clock past it.
    s.RunSeconds(4.9f);
    EXPECT_EQ(w.Inventory()->Get(ResourceType::Alloys), 12);
    s.RunSeconds(0.2f);
    EXPECT_TRUE(w.Inventory()->IsEmpty());

    JobTask none(TaskType::HaulResource, {8, 1, 0}, nullptr, 1, 0.0f);
    // The hands are empty by now. With none of the task's resource held, the count stays at 3,
    // whereas the refused drop above cleared it.
    none.HaulType = ResourceType::Fuel;  // carries no fuel: nothing changes
    none.HaulCarrying = 3;
    w.ForceDropCarriedHere(none);
    EXPECT_EQ(none.HaulCarrying, 3);
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
