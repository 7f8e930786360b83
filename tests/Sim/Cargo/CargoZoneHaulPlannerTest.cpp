/*
 * Sets up cargo zones, loose stacks and hauls on a small floor, runs the planner and checks what
 * is then on the job board. A scan withdraws pointless hauls, counts the units already bound for
 * each cell, and posts new hauls up to maxTasksPerScan. ComputeCapacity answers from those plans,
 * so the tests scan before asking it. Most tests call Scan directly; the one about the interval
 * steps frames instead, and the report test needs no scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Resources/ResourceWorldFixture.h"
#include "Jobs/JobManager.h"
#include "Sim/Cargo/CargoZoneHaulPlanner.h"
#include "Zones/ZoneFixture.h"

using namespace Tolvaran;
using Core::ResourceType;
using Engine::CellCoord;
using Jobs::JobTaskPtr;
using Jobs::TaskType;

namespace {

// A 16 x 4 floor with a resource world, the job board and the planner over it.
struct CargoScene : Zones::Testing::ZoneScene {
    // These point at components created on scene objects; they are filled in by the callback given
    // to Load, so they are usable once the constructor returns.
    Core::Resources::ResourceWorld* world = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Sim::CargoZoneHaulPlanner* planner = nullptr;
    std::shared_ptr<const Core::Resources::ResourceDefSO> alloys = ResourceTesting::MakeDef("Alloys", ResourceType::Alloys);
    std::shared_ptr<const Core::Resources::ResourceDefSO> electronics =
        ResourceTesting::MakeDef("Electronics", ResourceType::Electronics);

    CargoScene() {
        Load(std::vector<std::string>(4, std::string(16, '.')), [this](Engine::Scene& s, ZoneScene& z) {
            jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            world = &s.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
            world->gridLayout = z.layout;
            world->grid = z.build->Grid();
            world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
            world->defs = {alloys, electronics};
            planner = &s.CreateObject("Planner").AddComponent<Sim::CargoZoneHaulPlanner>();
            planner->zones = z.zones;
            planner->resourceWorld = world;
            planner->jobs = jobs;
        });
    }

    void Spawn(const std::shared_ptr<const Core::Resources::ResourceDefSO>& def, int amount, CellCoord cell) {
        int accepted = 0;
        ASSERT_TRUE(world->TrySpawn(def, amount, cell, accepted));
        // A spawn can take less than was asked, so the full amount is demanded here; the unit
        // counts in the tests depend on it.
        ASSERT_EQ(accepted, amount);
    }
    void Cargo(std::vector<CellCoord> cells, bool on = true) {
        for (CellCoord c : cells) zones->SetZone(c, Zones::ZoneType::Cargo, on);
    }
    // A haul already on the board, as a worker would find it.
    JobTaskPtr Haul(CellCoord pickup, CellCoord drop, ResourceType type, int units) {
        // The work cells are the pickup and then the drop, the same order the planner gives its
        // own hauls.
        auto t = std::make_shared<Jobs::JobTask>(TaskType::HaulToCargoZone, drop,
                                                 std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{pickup, drop}), 1, 0.0f);
        t->HaulType = type;
        t->HaulRemaining = units;
        t->PickupCell = pickup;
        t->DropCell = drop;
        jobs->AddTask(t);
        return t;
    }
    // Returns a snapshot in board order. The tasks are shared with the board, but the list does
    // not follow later scans, so fetch it again after each one.
    std::vector<JobTaskPtr> CargoHauls() const {
        std::vector<JobTaskPtr> out;
        for (const auto& t : jobs->Tasks())
            if (t->Type == TaskType::HaulToCargoZone) out.push_back(t);
        return out;
    }
};

}  // namespace

// Plans hold the units already headed for a cell: what is left is the cell's room minus them,
// and a new haul brings no more than that.
TEST(CargoZoneHaulPlanner, ACellsCapacityIsItsRoomLessTheUnitsHeadedThere) {
    struct Case {
        const char* name;
        int onCell;  // alloys already lying on the drop cell (0: none)
        int headed;  // alloys of a haul already bound for it
        int expectedCapacity;
    };
    const Case cases[] = {
        {"45 lying, 3 headed", 45, 3, 2},
        {"empty, 20 headed", 0, 20, 30},
        {"full", 50, 0, 0},
        {"more headed than room", 45, 9, 0},
    };
    // A cell holds one stack of 50, so 45 lying and 3 headed leave 50 - 45 - 3 = 2. With 9 headed
    // the sum would be -4, and the capacity stops at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CargoScene scene;
        const CellCoord drop{10, 0, 0}, elsewhere{2, 3, 0};
        scene.Cargo({drop});
        if (c.onCell > 0) scene.Spawn(scene.alloys, c.onCell, drop);
        // Gives the haul below a real stack of its kind to fetch; without one the scan would
        // withdraw it and its units would no longer count.
        scene.Spawn(scene.alloys, 40, elsewhere);
        if (c.headed > 0) scene.Haul(elsewhere, drop, ResourceType::Alloys, c.headed);
        // With no posting allowed, the 40 loose alloys cannot become a new haul that would use up
        // the capacity being measured.
        scene.planner->maxTasksPerScan = 0;  // plans only
        scene.planner->Scan();
        EXPECT_EQ(scene.planner->ComputeCapacity(scene.alloys.get(), drop), c.expectedCapacity);
    }
}

TEST(CargoZoneHaulPlanner, ANewHaulBringsTheStackOrTheRoomLeftWhicheverIsLess) {
    const struct {
        // With 45 on the cell there is room for 5 of the 40 loose units; 12 loose units fit an
        // empty cell whole; with 10 on the cell the 40 loose units fill it exactly.
        int onCell, loose, expectedUnits;
    } cases[] = {{45, 40, 5}, {0, 12, 12}, {10, 40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onCell);
        CargoScene scene;
        const CellCoord drop{10, 0, 0}, loose{2, 0, 0};
        scene.Cargo({drop});
        if (c.onCell > 0) scene.Spawn(scene.alloys, c.onCell, drop);
        scene.Spawn(scene.alloys, c.loose, loose);
        scene.planner->Scan();
        auto hauls = scene.CargoHauls();
        // In the first case 35 units stay loose, yet there is no second haul, because the only
        // cargo cell is already promised full.
        ASSERT_EQ(hauls.size(), 1u);
        const JobTaskPtr& posted = hauls[0];
        EXPECT_EQ(posted->PickupCell, loose);
        EXPECT_EQ(posted->DropCell, drop);
        EXPECT_EQ(posted->HaulRemaining, c.expectedUnits);
        EXPECT_EQ(posted->HaulCarrying, 0);
        EXPECT_EQ(posted->Priority, 1);
        ASSERT_TRUE(posted->HasWorkCells());
        EXPECT_EQ(*posted->WorkCells, (Jobs::WorkCellList{loose, drop}));
        EXPECT_EQ(scene.world->AllStacks().front()->ReservedUnits(), 0);  // the worker reserves, not the planner
    }
}

TEST(CargoZoneHaulPlanner, ACellPlannedForOneKindIsNeverOfferedToAnother) {
    CargoScene scene;
    // The planned cell is one step from the alloys at (7, 0) and the other is seven steps away, so
    // distance alone would pick the wrong one. The planned cell is still empty; only the
    // electronics haul bound for it rules it out.
    const CellCoord planned{8, 0, 0}, farther{14, 0, 0};
    scene.Cargo({planned, farther});
    scene.Spawn(scene.electronics, 4, {8, 3, 0});
    scene.Haul({8, 3, 0}, planned, ResourceType::Electronics, 4);
    scene.Spawn(scene.alloys, 10, {7, 0, 0});
    scene.planner->Scan();
    EXPECT_EQ(scene.planner->ComputeCapacity(scene.alloys.get(), planned), 0);
    // Guards against the loop passing merely because no alloys haul was posted.
    bool alloysPosted = false;
    for (const auto& t : scene.CargoHauls()) {
        if (t->HaulType != ResourceType::Alloys) continue;
        alloysPosted = true;
        EXPECT_EQ(t->DropCell, farther);
    }
    EXPECT_TRUE(alloysPosted);
}

TEST(CargoZoneHaulPlanner, AStackToMergeWithWinsOverANearerEmptyCell) {
    CargoScene scene;
    // The empty cell is 2 steps from the loose stack and the merge cell 10. The merge cell has
    // room for 40 more, so all 7 units go there.
    const CellCoord stack{1, 1, 0}, nearEmpty{3, 1, 0}, farMerge{11, 1, 0};
    scene.Cargo({nearEmpty, farMerge});
    scene.Spawn(scene.alloys, 10, farMerge);
    scene.Spawn(scene.alloys, 7, stack);
    scene.planner->Scan();
    auto hauls = scene.CargoHauls();
    ASSERT_EQ(hauls.size(), 1u);  // the stored stack on the merge cell stays where it is
    EXPECT_EQ(hauls[0]->PickupCell, stack);
    EXPECT_EQ(hauls[0]->DropCell, farMerge);
    EXPECT_EQ(hauls[0]->HaulRemaining, 7);
}

TEST(CargoZoneHaulPlanner, PostsAtMostTheScanLimitOncePerInterval) {
    CargoScene scene;
    std::vector<CellCoord> cargo;
    for (int x = 0; x < 16; ++x) cargo.push_back({x, 3, 0});
    scene.Cargo(cargo);
    // Eight full stacks and sixteen free cells leave more work than one scan may post, so the
    // limit of 3 is what decides the count.
    for (int x = 0; x < 8; ++x) scene.Spawn(scene.alloys, 50, {x, 0, 0});
    scene.Step();  // the first frame scans
    EXPECT_EQ(scene.CargoHauls().size(), 3u);
    for (int i = 0; i < 30; ++i) scene.Step();  // half a second: no scan due
    EXPECT_EQ(scene.CargoHauls().size(), 3u);
    // Together with the 30 steps before, this is a little over a second: long enough for exactly
    // one more scan, which posts another 3.
    for (int i = 0; i < 40; ++i) scene.Step();
    EXPECT_EQ(scene.CargoHauls().size(), 6u);
    // No cell is promised more than one full stack, and no haul is posted twice.
    for (const auto& t : scene.CargoHauls()) {
        int toCell = 0;
        for (const auto& u : scene.CargoHauls())
            if (u->DropCell == t->DropCell) toCell += u->HaulRemaining;
        // Each loose stack is a full 50, so two hauls sharing a drop cell would add up to 100.
        EXPECT_LE(toCell, 50);
    }
}

// Withdrawn: unheld hauls whose zone was erased or whose stack is gone or changed. A held
// haul stays for its worker to give up.
TEST(CargoZoneHaulPlanner, PointlessHaulsNobodyHoldsAreWithdrawn) {
    CargoScene scene;
    // One drop cell per haul: the board keeps one cargo haul per cell.
    const CellCoord erasedDrop{12, 0, 0}, heldDrop{13, 0, 0}, dropB{12, 2, 0}, dropC{13, 2, 0}, dropD{14, 2, 0};
    scene.Cargo({erasedDrop, heldDrop, dropB, dropC, dropD});
    scene.Spawn(scene.alloys, 5, {1, 0, 0});
    scene.Spawn(scene.alloys, 5, {1, 2, 0});
    JobTaskPtr erased = scene.Haul({1, 0, 0}, erasedDrop, ResourceType::Alloys, 5);
    JobTaskPtr held = scene.Haul({1, 2, 0}, heldDrop, ResourceType::Alloys, 5);
    // Being reserved is what sets this haul apart from the first one: both lose their zone below,
    // and only this one stays.
    held->ReservedByPawnId = 7;
    // Nothing lies at (5, 1), so there is no stack to fetch.
    JobTaskPtr noStack = scene.Haul({5, 1, 0}, dropB, ResourceType::Alloys, 5);
    // The stack at (1, 2) is alloys, so a haul for electronics no longer matches it.
    JobTaskPtr wrongKind = scene.Haul({1, 2, 0}, dropC, ResourceType::Electronics, 5);
    // Asks for the same 5 units as the held haul. The scan keeps both, so a stack claimed twice is
    // not a reason to withdraw.
    JobTaskPtr valid = scene.Haul({1, 2, 0}, dropD, ResourceType::Alloys, 5);
    ASSERT_EQ(scene.CargoHauls().size(), 5u);
    // The zones go only after the hauls are on the board, as when a player erases a zone with work
    // pending.
    scene.Cargo({erasedDrop, heldDrop}, false);
    // Withdrawing still runs at a limit of 0, and no fresh haul is posted to blur the result.
    scene.planner->maxTasksPerScan = 0;
    scene.planner->Scan();
    auto hauls = scene.CargoHauls();
    // Compares the task objects themselves, so a new haul with the same cells would not pass for
    // the old one.
    auto has = [&](const JobTaskPtr& t) { return std::find(hauls.begin(), hauls.end(), t) != hauls.end(); };
    EXPECT_FALSE(has(erased));
    EXPECT_TRUE(has(held));
    EXPECT_FALSE(has(noStack));
    EXPECT_FALSE(has(wrongKind));
    EXPECT_TRUE(has(valid));
    EXPECT_FALSE(erased->Cancelled);  // removed, not flagged
}

TEST(CargoZoneHaulPlanner, ReportCountsTheUnitsLyingInCargoZones) {
    CargoScene scene;
    scene.Cargo({{4, 1, 0}, {5, 1, 0}});
    scene.Spawn(scene.alloys, 30, {4, 1, 0});
    scene.Spawn(scene.electronics, 6, {5, 1, 0});
    scene.Spawn(scene.alloys, 9, {0, 0, 0});
    Engine::Json report;
    scene.planner->AddToRunReport(report);
    // 30 alloys and 6 electronics make 36, counted across kinds; the 9 alloys at (0, 0) lie
    // outside the zone.
    EXPECT_EQ(report["cargo"]["unitsInCargoZones"], 36);
    EXPECT_EQ(report["cargo"]["cargoCells"], 2);
}
