/*
 * Checks how a crop in a hydroponics tray fares from day to day, one TickDay call being one day.
 * The tray's state sits in its grid cell: tests write it there, HydroponicsSim asks the fake
 * utilities for power and water and advances it, and tests read it back through Tray. Work for the
 * crew appears as tasks in the job manager, counted by OpenTasks. A supplied day moves the crop's
 * timers by 0.5, and the day counts in the tests rest on that. SetUpTray has to run before
 * anything else in a tray test.
 */
#include <memory>

#include "Construction/BuildControllerFixture.h"
#include "Jobs/JobManager.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"
#include "Sim/LifeSupport/TrayTasks.h"

namespace Tolvaran::Sim::LifeSupport::Testing {
namespace {

using Construction::Testing::BuildControllerFixture;
using Engine::CellCoord;
using Grid::CellData;
using Jobs::TaskType;

// Utilities whose answers the test sets, with every call recorded.
struct FakeUtilities {
    bool power = true;
    bool water = true;
    int powerCalls = 0;
    int waterCalls = 0;
    float waterAsked = 0.0f;
    float wasteAdded = 0.0f;
    // The callbacks hold a pointer to this object, so it must stay in place for as long as the
    // simulation uses them; the fixture keeps it as a member.
    LifeSupportUtilities Record() {
        LifeSupportUtilities u;
        u.tryConsumePowerNear = [this](CellCoord, float, int) {
            ++powerCalls;
            return power;
        };
        u.tryConsumeWaterNear = [this](CellCoord, float amount, int) {
            ++waterCalls;
            // The amount is added even when the answer is no, so it measures what was asked for,
            // not what was drawn.
            waterAsked += amount;
            return water;
        };
        u.addWasteNear = [this](CellCoord, float amount, int) {
            wasteAdded += amount;
            return amount;
        };
        return u;
    }
};

// A crop that grows Seed 1 -> Young 1 -> Mature 2 -> Old 1 (timer units), is harvested at
// Mature and wants care every 1.5.
CropDefSO Bean(HarvestMode mode = HarvestMode::AutoAtBestStage) {
    CropDefSO crop;
    crop.cropId = "bean";
    crop.displayName = "Bean";
    crop.harvestMode = mode;
    // The four lengths add up to 5, which is ten supplied days at 0.5 a day. The care interval of
    // 1.5 in Young and Mature falls due on the third day.
    crop.stages = {{GrowthStage::Seed, 1.0f, 0.0f, 0.0f, 0},
                   {GrowthStage::Young, 1.0f, 0.01f, 1.5f, 0},
                   {GrowthStage::Mature, 2.0f, 0.02f, 1.5f, 4},
                   {GrowthStage::Old, 1.0f, 0.01f, 0.0f, 1}};
    return crop;
}

struct Hydroponics : BuildControllerFixture {
    CropDatabase crops;
    FakeUtilities fake;
    HydroponicsSim* hydro = nullptr;
    const CellCoord tray{5, 5, 0};

    void SetUpTray() {
        Load();
        FloorRect(2, 2, 8, 8);
        CellData cd = G().GetCell(tray);
        cd.Object = Grid::ObjectType::Hydroponics;
        cd.ObjectItemId = "hydroponics_tray";
        G().OverwriteCellData(tray, cd);
        crops.Add(Bean());
        CropDefSO never = Bean(HarvestMode::None);
        never.cropId = "ornamental";
        crops.Add(never);
        hydro = &build->Object().AddComponent<HydroponicsSim>();
        hydro->build = build;
        hydro->jobManager = jobs;
        hydro->cropDb = &crops;
        hydro->utilities = fake.Record();
    }
    CellData Tray() { return G().GetCell(tray); }
    // Writes a planted crop straight into the cell without going through AssignCropToTray, so no
    // planting task is posted. Timers held in the cell are not reset.
    void Plant(const std::string& cropId) {
        CellData cd = Tray();
        cd.HydroCropId = cropId;
        cd.HydroPlanted = true;
        cd.HydroStage = GrowthStage::Seed;
        G().OverwriteCellData(tray, cd);
    }
    int OpenTasks(TaskType type) {
        int n = 0;
        for (const auto& t : jobs->Tasks())
            if (t->Type == type && t->Cell == tray && !t->Cancelled && !t->IsComplete) ++n;
        return n;
    }
    // Unlike OpenTasks this also finds cancelled or finished tasks; it returns the first match, or
    // null if there is none. The caller doesn't own the result.
    const Jobs::JobTask* Task(TaskType type) {
        for (const auto& t : jobs->Tasks())
            if (t->Type == type && t->Cell == tray) return t.get();
        return nullptr;
    }
};

TEST_F(Hydroponics, ACropGrowsOneStagePerTwoSuppliedDaysAndIsHarvestedOnceAtItsBest) {
    SetUpTray();
    Plant("bean");
    hydro->TickDay();
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Seed) << "a stage of 1 ends on the second day at 0.5 a day";
    hydro->TickDay();
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Young);
    hydro->TickDay();
    hydro->TickDay();
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Mature);
    EXPECT_TRUE(Tray().HydroReadyToHarvest) << "ready on the day it reaches its best stage";
    EXPECT_EQ(OpenTasks(TaskType::HarvestCrop), 1);
    for (int day = 0; day < 3; ++day) {
        hydro->TickDay();
        EXPECT_EQ(Tray().HydroStage, GrowthStage::Mature);
        EXPECT_TRUE(Tray().HydroReadyToHarvest);
    }
    EXPECT_EQ(OpenTasks(TaskType::HarvestCrop), 1) << "one open harvest however long it waits";
    ASSERT_NE(Task(TaskType::HarvestCrop), nullptr);
    EXPECT_EQ(Task(TaskType::HarvestCrop)->Priority, TrayTasks::kCarePriority);
    EXPECT_FLOAT_EQ(Task(TaskType::HarvestCrop)->WorkLeft, 2.0f);
    EXPECT_TRUE(Task(TaskType::HarvestCrop)->HasWorkCells());

    // Each supplied day drew the tray's power and water and gave off its waste.
    const Construction::BuildItemSO* item = Item("hydroponics_tray");
    // Two days as Seed, two as Young and three of waiting make seven, with power asked for once a
    // day.
    EXPECT_EQ(fake.powerCalls, 7);
    EXPECT_FLOAT_EQ(fake.waterAsked, 7 * item->waterUsePerDay * hydro->WaterUseMultiplier());
    EXPECT_FLOAT_EQ(fake.wasteAdded, 7 * item->wasteGenPerDay);
}

TEST_F(Hydroponics, AnOldCropDiesAndTheTrayAsksToBeReplanted) {
    SetUpTray();
    Plant("bean");
    CellData cd = Tray();
    // Old lasts 1, so the second day at 0.5 ends it.
    cd.HydroStage = GrowthStage::Old;
    G().OverwriteCellData(tray, cd);
    hydro->TickDay();
    hydro->TickDay();
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Dead);
    EXPECT_FALSE(Tray().HydroPlanted);
    EXPECT_TRUE(Tray().HydroNeedsPlanting);
    ASSERT_EQ(OpenTasks(TaskType::PlantCrop), 1);
    EXPECT_EQ(Task(TaskType::PlantCrop)->Priority, 3);
    hydro->TickDay();
    EXPECT_EQ(OpenTasks(TaskType::PlantCrop), 1) << "still waiting: no second task";
    EXPECT_TRUE(Tray().HydroNeedsPlanting);
}

TEST_F(Hydroponics, MissedCareIsAskedForOnTheDayItFallsDueAndNotPiledUp) {
    SetUpTray();
    Plant("bean");
    CellData cd = Tray();
    cd.HydroStage = GrowthStage::Young;
    G().OverwriteCellData(tray, cd);
    // The care timer runs on through the change of stage: 0.5, 1.0, then 1.5, where it raises the
    // flag and starts again from 0. Three more days bring it back to 1.5, and the task left open
    // from the first time is still the one counted.
    hydro->TickDay();
    hydro->TickDay();  // Young ends: into Mature, care timer at 1.0
    hydro->TickDay();  // 1.5: care falls due
    EXPECT_TRUE(Tray().HydroNeedsMaintenance);
    EXPECT_FLOAT_EQ(Tray().HydroMaintenanceT, 0.0f);
    EXPECT_EQ(OpenTasks(TaskType::MaintainHydro), 1);
    hydro->TickDay();
    EXPECT_FALSE(Tray().HydroNeedsMaintenance) << "the flag tells of the last day only";
    hydro->TickDay();
    hydro->TickDay();  // due again while the first task was never done
    EXPECT_TRUE(Tray().HydroNeedsMaintenance);
    EXPECT_EQ(OpenTasks(TaskType::MaintainHydro), 1);
}

TEST_F(Hydroponics, ATrayWithoutPowerOrWaterStandsStill) {
    SetUpTray();
    Plant("bean");
    // This supplied day brings the Seed timer to 0.5, so a blocked day that grew or reset the crop
    // would show as a changed cell.
    hydro->TickDay();
    const CellData before = Tray();
    struct Case {
        bool power;
        bool water;
    };
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        fake.power = c.power;
        fake.water = c.water;
        int waterCalls = fake.waterCalls;
        float waste = fake.wasteAdded;
        hydro->TickDay();
        hydro->TickDay();
        CellData now = Tray();
        EXPECT_TRUE(now.HydroBlocked);
        // HydroBlocked is the one field allowed to differ, so it is cleared in the copy before
        // whole cells are compared.
        now.HydroBlocked = false;
        EXPECT_EQ(now, before) << "stage, timers and needs keep their values";
        EXPECT_EQ(fake.waterCalls, waterCalls + 2) << "water is asked for even without power";
        EXPECT_FLOAT_EQ(fake.wasteAdded, waste);
    }
    fake.power = fake.water = true;
    // The six blocked days added nothing: this one takes the timer from 0.5 to 1.0 and so ends
    // Seed.
    hydro->TickDay();
    EXPECT_FALSE(Tray().HydroBlocked);
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Young);
}

TEST_F(Hydroponics, TraysWithoutACropDrawNothingAndCropsWithoutHarvestAreNeverReady) {
    SetUpTray();
    CellData cd = Tray();
    // Flags left over on a tray without a crop must be gone after one day, with no supply asked
    // for.
    cd.HydroNeedsPlanting = cd.HydroNeedsMaintenance = cd.HydroReadyToHarvest = cd.HydroBlocked = true;
    G().OverwriteCellData(tray, cd);
    hydro->TickDay();
    EXPECT_FALSE(Tray().HydroNeedsPlanting || Tray().HydroNeedsMaintenance || Tray().HydroReadyToHarvest ||
                 Tray().HydroBlocked);
    EXPECT_EQ(fake.powerCalls + fake.waterCalls, 0);

    Plant("ornamental");
    // Twelve days are more than the crop's ten-day life, so it passes through the stage at which
    // the bean would be ready.
    for (int day = 0; day < 12; ++day) {
        hydro->TickDay();
        EXPECT_FALSE(Tray().HydroReadyToHarvest);
    }
    EXPECT_EQ(OpenTasks(TaskType::HarvestCrop), 0);

    // A crop the catalogue does not know takes the tray's supplies and then stops.
    Plant("unknown");
    hydro->TickDay();
    EXPECT_EQ(Tray().HydroStage, GrowthStage::Seed);
    EXPECT_FALSE(Tray().HydroBlocked);
}

// Dead leads to itself, so asking for the stage after the last one still gives a valid stage.
TEST(HydroponicsStages, NextStageEndsInDead) {
    EXPECT_EQ(HydroponicsSim::NextStage(GrowthStage::Seed), GrowthStage::Young);
    EXPECT_EQ(HydroponicsSim::NextStage(GrowthStage::Mature), GrowthStage::Old);
    EXPECT_EQ(HydroponicsSim::NextStage(GrowthStage::Old), GrowthStage::Dead);
    EXPECT_EQ(HydroponicsSim::NextStage(GrowthStage::Dead), GrowthStage::Dead);
}

TEST_F(Hydroponics, PickingACropPostsOnePlantingTaskAndClearingTheTrayTakesItsTasksAway) {
    SetUpTray();
    const CropDefSO* bean = crops.Get("bean");
    ASSERT_TRUE(AssignCropToTray(*build, jobs, tray, bean));
    EXPECT_EQ(Tray().HydroCropId, "bean");
    EXPECT_TRUE(Tray().HydroNeedsPlanting);
    EXPECT_FALSE(Tray().HydroPlanted);
    EXPECT_EQ(OpenTasks(TaskType::PlantCrop), 1);
    // Picking the same crop again still announces one grid change, though it adds no task.
    int changes = gridChanges;
    ASSERT_TRUE(AssignCropToTray(*build, jobs, tray, bean));
    EXPECT_EQ(OpenTasks(TaskType::PlantCrop), 1) << "a pending planting is not posted twice";
    EXPECT_EQ(gridChanges, changes + 1);

    // Copying the pointer keeps the task readable after the tray is cleared, when OpenTasks no
    // longer counts it.
    auto planting = jobs->Tasks().back();
    ASSERT_TRUE(AssignCropToTray(*build, jobs, tray, nullptr));
    EXPECT_EQ(Tray().HydroCropId, "");
    EXPECT_FALSE(Tray().HydroNeedsPlanting);
    EXPECT_EQ(OpenTasks(TaskType::PlantCrop), 0);
    EXPECT_TRUE(planting->Cancelled) << "a worker holding it lets it go";

    EXPECT_FALSE(AssignCropToTray(*build, jobs, {3, 3, 0}, bean)) << "not a tray";
}

}  // namespace
}  // namespace Tolvaran::Sim::LifeSupport::Testing
