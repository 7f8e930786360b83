/*
 * Hands finished tasks straight to a worker's CompleteTask, with no walking or work time first,
 * and checks the returned bool against what changed in the grid, the crew member, the stacks and
 * the log. Small recording classes stand where the fire, mission, crop and harvest systems would
 * be, so a test can see what the worker asked of them. Completion can botch by chance: the build
 * test measures that rate over many trials, while the tray tests read from the experience gained
 * which way the roll went and then check the matching outcome.
 */
#include <gtest/gtest.h>

#include "WorkerFixture.h"

namespace Tolvaran::Agents::WorkerTesting {
namespace {

const std::vector<std::string> kRoom = {
    ".......",
    ".......",
    ".......",
};

// Reads the floating label above the worker. A label that has expired or was never shown gives an
// empty string, so callers can compare texts without checking first.
std::string LabelText(PawnWorker& worker) {
    auto& label = *worker.Object().GetComponent<PawnFloatLabel>();
    return label.IsShowing() && label.ActiveLabel() ? label.ActiveLabel()->text : std::string();
}

// Makes a task that is not posted on any board, for passing to CompleteTask directly. Tests that
// need a reservable task use the scene's Post instead.
JobTaskPtr TaskAt(TaskType type, CellCoord cell) {
    return std::make_shared<JobTask>(type, cell, nullptr, 1, 0.0f);
}

class FireLog : public WorkerFireControl {
public:
    std::vector<CellCoord> putOut;
    void ExtinguishAt(CellCoord cell) override { putOut.push_back(cell); }
};

// Keeps raw pointers to the task and crew member, so whatever was launched must stay alive until
// the test has compared them.
class MissionLog : public WorkerMissionLauncher {
public:
    std::vector<std::pair<const JobTask*, CrewMember*>> launched;
    void LaunchFromTask(const JobTask& task, CrewMember& crew) override { launched.push_back({&task, &crew}); }
};

// Looks crops up by id and ignores the growth stage. An id that is not in the map returns false
// and leaves `out` untouched, which is how a test produces an unknown crop.
class CropTable : public WorkerCropCatalogue {
public:
    std::map<std::string, WorkerCropYield> crops;
    bool TryGetYield(const std::string& id, Sim::GrowthStage, WorkerCropYield& out) const override {
        auto it = crops.find(id);
        if (it == crops.end()) return false;
        out = it->second;
        return true;
    }
};

// Failure chance falls linearly from 25 % at construction 0 to 2 % at 10 and stays there.
TEST(PawnWorkerCompletion, BuildBotchRateFollowsConstructionSkill) {
    struct Case {
        int skill;
        double expected, tolerance;
    };
    // Between 0 and 10 each level takes off 0.023, so skill 5 gives 0.25 - 5 * 0.023 = 0.135;
    // skill 14 shows the floor holding. The tolerances are about four standard deviations for 4000
    // trials: at 0.25 one deviation is sqrt(0.25 * 0.75 / 4000), about 0.007, against 0.03. Fewer
    // trials would need wider tolerances.
    const Case cases[] = {{0, 0.25, 0.03}, {5, 0.135, 0.022}, {10, 0.02, 0.009}, {14, 0.02, 0.009}};
    for (const Case& c : cases) {
        // A new scene for each skill starts with an empty log, so the botch count below belongs to
        // this case alone.
        WorkerScene s(kRoom, false, 7 + c.skill);
        PawnWorker& w = s.AddWorker({0, 0, 0});
        const int trials = 4000;
        for (int i = 0; i < trials; ++i) {
            w.CrewData()->Construction = c.skill;  // botches raise the level; keep it fixed
            w.CompleteTask(TaskAt(TaskType::BuildWall, {3, 1, 0}));
        }
        double rate = static_cast<double>(s.log->CountText("Ada botched the build!")) / trials;
        EXPECT_NEAR(rate, c.expected, c.tolerance) << "skill " << c.skill;
    }
}

TEST(PawnWorkerCompletion, BuildAwardsExperienceUnlessABotchLabelIsShowing) {
    WorkerScene s(kRoom, true);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    CrewMember& crew = *w.CrewData();
    const Construction::BuildItemSO* door = s.build->FindBuildItemById("door");
    ASSERT_NE(door, nullptr);

    // A tray task on a bare cell rolls and labels, but changes nothing: roll until it botches.
    crew.Agriculture = 0;
    for (int i = 0; i < 100 && LabelText(w) != "BOTCHED"; ++i) w.CompleteTask(TaskAt(TaskType::PlantCrop, {6, 2, 0}));
    ASSERT_EQ(LabelText(w), "BOTCHED");

    // Skill 10 brings the botch chance down to 2 %, so the door builds below can be expected to
    // succeed.
    crew.Construction = 10;
    s.build->MarkBlueprint({3, 1, 0}, TaskType::BuildDoor, 2, door);
    ASSERT_TRUE(w.CompleteTask(TaskAt(TaskType::BuildDoor, {3, 1, 0})));
    EXPECT_EQ(s.Grid().GetCell({3, 1, 0}).Object, Grid::ObjectType::Door);
    // The experience is granted although the tray's botch label is still up. What the label holds
    // back is the "+25 XP" text: no time has passed, so it still reads BOTCHED.
    EXPECT_EQ(crew.ConstructionXP, 25);
    EXPECT_EQ(LabelText(w), "BOTCHED");

    // Long enough for the botch label to run out. The second door then adds another 25, making 50,
    // and its own text can appear.
    s.RunSeconds(1.3f);
    s.build->MarkBlueprint({4, 1, 0}, TaskType::BuildDoor, 2, door);
    ASSERT_TRUE(w.CompleteTask(TaskAt(TaskType::BuildDoor, {4, 1, 0})));
    EXPECT_EQ(crew.ConstructionXP, 50);
    EXPECT_EQ(LabelText(w), "+25 XP");
}

TEST(PawnWorkerCompletion, SleepRestoresBySpotKind) {
    struct Case {
        int kind;
        float sleep, morale;
    };
    // Starting from sleep 0.1 and morale 0.5, kind 0 adds 0.85 and 0.1, kind 1 adds 0.7 and leaves
    // morale alone, and kind 2 adds 0.45 but costs 0.08 morale. Kind 5 must act like 2 and kind -1
    // like 0, so values outside 0 to 2 still have a defined result. No sum reaches 1, so a cap
    // cannot hide a wrong gain.
    const Case cases[] = {{0, 0.95f, 0.6f}, {1, 0.8f, 0.5f}, {2, 0.55f, 0.42f}, {5, 0.55f, 0.42f}, {-1, 0.95f, 0.6f}};
    for (const Case& c : cases) {
        WorkerScene s(kRoom);
        PawnWorker& w = s.AddWorker({0, 0, 0});
        w.CrewData()->Sleep = 0.1f;
        w.CrewData()->Morale = 0.5f;
        JobTaskPtr t = TaskAt(TaskType::Sleep, {0, 0, 0});
        t->SleepSpotKind = c.kind;
        EXPECT_TRUE(w.CompleteTask(t));
        EXPECT_NEAR(w.CrewData()->Sleep, c.sleep, 1e-5f) << c.kind;
        EXPECT_NEAR(w.CrewData()->Morale, c.morale, 1e-5f) << c.kind;
    }
}

TEST(PawnWorkerCompletion, EatTakesOneRawFoodUnit) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    w.CrewData()->Hunger = 0.3f;
    // Close enough to the top that the meal's morale gain runs into the cap of 1.0. Hunger counts
    // upwards as the crew member is fed: 0.3 becomes 0.8.
    w.CrewData()->Morale = 0.98f;
    ResourceStack* food = s.Spawn(s.food, 3, {2, 0, 0});
    s.Spawn(s.alloys, 3, {4, 0, 0});
    EXPECT_TRUE(w.CompleteTask(TaskAt(TaskType::Eat, {2, 0, 0})));
    EXPECT_EQ(food->Amount(), 2);
    EXPECT_NEAR(w.CrewData()->Hunger, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(w.CrewData()->Morale, 1.0f);
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::Eat, {4, 0, 0})));  // not food
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::Eat, {5, 0, 0})));  // nothing there
    EXPECT_NEAR(w.CrewData()->Hunger, 0.8f, 1e-5f);
}

TEST(PawnWorkerCompletion, ConstructionFireAndMissionTasks) {
    // Both logs are declared before the scene, which is given their addresses, so they are
    // destroyed after it.
    FireLog fire;
    MissionLog missions;
    WorkerScene s(kRoom, true);
    s.fire = &fire;
    s.mission = &missions;
    PawnWorker& w = s.AddWorker({0, 0, 0});
    int gridChanges = 0;
    s.build->OnGridChanged.Subscribe([&] { ++gridChanges; });

    EXPECT_TRUE(w.CompleteTask(TaskAt(TaskType::Deconstruct, {5, 2, 0})));
    EXPECT_EQ(s.Grid().GetCell({5, 2, 0}).Type, Grid::CellType::Void);

    s.build->MarkBlueprint({3, 2, 0}, TaskType::BuildWall, 2, s.build->FindBuildItemById("wall"));
    // Clears what deconstructing and marking the blueprint may have raised, so the count checked
    // below comes from the repair itself.
    gridChanges = 0;
    EXPECT_TRUE(w.CompleteTask(TaskAt(TaskType::RepairHull, {3, 2, 0})));
    EXPECT_EQ(s.Grid().GetCell({3, 2, 0}).Type, Grid::CellType::Wall);
    EXPECT_FALSE(s.Grid().GetCell({3, 2, 0}).HasBlueprint);
    EXPECT_GE(gridChanges, 1);

    EXPECT_TRUE(w.CompleteTask(TaskAt(TaskType::ExtinguishFire, {1, 1, 0})));
    EXPECT_EQ(fire.putOut, (std::vector<CellCoord>{{1, 1, 0}}));

    // Work the pawn has reserved elsewhere. Launching a mission must give it up, which shows as
    // the reservation going back to 0.
    JobTaskPtr other = s.Post(TaskType::ClearDeadPlant, {6, 0, 0}, {{6, 0, 0}}, 1, 9.0f);
    other->ReservedByPawnId = w.PawnId();
    // Held in a variable because the mission log stores just the address, which is compared after
    // the call.
    JobTaskPtr launch = TaskAt(TaskType::LaunchMission, {0, 0, 0});
    EXPECT_TRUE(w.CompleteTask(launch));
    ASSERT_EQ(missions.launched.size(), 1u);
    EXPECT_EQ(missions.launched[0].first, launch.get());
    EXPECT_EQ(missions.launched[0].second, w.CrewData());
    EXPECT_EQ(other->ReservedByPawnId, 0);

    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::HaulResource, {0, 0, 0})));
    EXPECT_TRUE(w.CompleteTask(TaskAt(TaskType::Recreate, {0, 0, 0})));
}

// A task that needs a missing collaborator fails with a line, never passes for done.
TEST(PawnWorkerCompletion, AbsentCollaboratorsFailTheTaskAndAreReported) {
    WorkerScene s(kRoom);
    PawnWorker& w = s.AddWorker({0, 0, 0});
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::ExtinguishFire, {1, 1, 0})));
    EXPECT_EQ(s.log->CountText("PawnWorker: FireSystem not assigned (cannot ExtinguishFire)."), 1);
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::LaunchMission, {0, 0, 0})));
    EXPECT_EQ(s.log->CountText("PawnWorker: MissionManager not assigned (cannot LaunchMission)."), 1);
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::HarvestCrop, {2, 2, 0})));  // no crop catalogue
}

// Tray tasks: a botch (agriculture experience 3 or 2 instead of 12, 8 or 10) still changes the
// tray but leaves it needing care, or halves the harvest.
class PawnWorkerTrayTest : public ::testing::Test {
protected:
    WorkerScene s{kRoom, false, 3};
    // Bound to a worker that `s` creates. Members are initialised in declaration order, so `s` has
    // to stay above this line.
    PawnWorker& w = s.AddWorker({0, 0, 0});
    CropTable crops;
    const CellCoord tray{3, 2, 0};

    // Leaves a tray that has a crop chosen and is waiting to be planted. GetCell's result is
    // edited as a local copy, so the change counts once OverwriteCellData writes it back.
    void SetUp() override {
        w.cropDb = &crops;
        Grid::CellData cd = s.Grid().GetCell(tray);
        cd.Object = Grid::ObjectType::Hydroponics;
        cd.HydroCropId = "lettuce";
        cd.HydroNeedsPlanting = true;
        s.Grid().OverwriteCellData(tray, cd);
    }
    Grid::CellData Tray() { return s.Grid().GetCell(tray); }
    // Completes one task on the tray and returns the agriculture experience it earned, which tells
    // a botch from a success. CompleteTask's own result goes into `last`, so check that before
    // trusting the number.
    int XpGain(TaskType type) {
        int before = w.CrewData()->AgricultureXP;
        last = w.CompleteTask(TaskAt(type, tray));
        return w.CrewData()->AgricultureXP - before;
    }
    bool last = false;
};

TEST_F(PawnWorkerTrayTest, PlantingSeedsTheTray) {
    int xp = XpGain(TaskType::PlantCrop);
    ASSERT_TRUE(last);
    // Either roll is accepted, but the tray must agree with it: 3 experience goes with a planted
    // tray that already needs care and a timer of 999, 12 with no need and a timer of 0.
    bool botched = xp == 3;
    EXPECT_TRUE(botched || xp == 12);
    Grid::CellData cd = Tray();
    EXPECT_TRUE(cd.HydroPlanted);
    EXPECT_FALSE(cd.HydroNeedsPlanting);
    EXPECT_EQ(cd.HydroStage, Sim::GrowthStage::Seed);
    EXPECT_EQ(cd.HydroNeedsMaintenance, botched);
    EXPECT_FLOAT_EQ(cd.HydroMaintenanceT, botched ? 999.0f : 0.0f);
    EXPECT_TRUE(s.log->Contains("PLANT check cell:(3, 2, 0) obj:Hydroponics cropId:'lettuce' planted:False"));

    Grid::CellData empty = Tray();
    empty.HydroCropId.clear();
    s.Grid().OverwriteCellData(tray, empty);
    XpGain(TaskType::PlantCrop);
    EXPECT_FALSE(last);
    EXPECT_FALSE(w.CompleteTask(TaskAt(TaskType::PlantCrop, {1, 2, 0})));  // no tray there
}

TEST_F(PawnWorkerTrayTest, MaintenanceNeedsAPlantedTray) {
    XpGain(TaskType::MaintainHydro);
    EXPECT_FALSE(last);
    Grid::CellData cd = Tray();
    cd.HydroPlanted = true;
    cd.HydroNeedsMaintenance = true;
    // Neither 0 nor 999, so the check on the timer fails if maintenance leaves it alone.
    cd.HydroMaintenanceT = 5.0f;
    s.Grid().OverwriteCellData(tray, cd);
    int xp = XpGain(TaskType::MaintainHydro);
    ASSERT_TRUE(last);
    EXPECT_TRUE(xp == 2 || xp == 8);
    EXPECT_EQ(Tray().HydroNeedsMaintenance, xp == 2);
    EXPECT_FLOAT_EQ(Tray().HydroMaintenanceT, xp == 2 ? 999.0f : 0.0f);
}

TEST_F(PawnWorkerTrayTest, HarvestSpawnsTheYieldAndMayEndThePlant) {
    struct HarvestLog : WorkerHarvestLog {
        std::vector<int> yields;
        void RecordHarvest(int yield) override { yields.push_back(yield); }
    } harvests;
    w.harvestLog = &harvests;
    crops.crops["lettuce"] = {0, 6, ResourceType::RawFood, true};
    Grid::CellData cd = Tray();
    cd.HydroPlanted = true;
    cd.HydroNeedsPlanting = false;
    cd.HydroStage = Sim::GrowthStage::Mature;
    cd.HydroReadyToHarvest = true;
    s.Grid().OverwriteCellData(tray, cd);
    int xp = XpGain(TaskType::HarvestCrop);
    ASSERT_TRUE(last);
    ASSERT_TRUE(xp == 2 || xp == 10);
    EXPECT_EQ(s.StackAt(tray), nullptr) << "the yield is put down beside the tray, not on it";
    // A botch halves the crop's 6 to 3. The same number must turn up in the world total and in the
    // harvest log.
    const int yield = xp == 2 ? 3 : 6;
    EXPECT_EQ(s.world->GetTotal(ResourceType::RawFood), yield);
    EXPECT_EQ(harvests.yields, std::vector<int>{yield}) << "the food record hears of it";
    // The earlier copy predates the harvest and has to be read again. The crop id survives, so the
    // emptied tray can be planted with lettuce once more.
    cd = Tray();
    EXPECT_FALSE(cd.HydroReadyToHarvest);
    EXPECT_FALSE(cd.HydroPlanted);
    EXPECT_TRUE(cd.HydroNeedsPlanting);
    EXPECT_EQ(cd.HydroCropId, "lettuce");

    // With the catalogue empty the yield lookup fails, so the harvest is refused and the log keeps
    // its single entry.
    crops.crops.clear();
    cd.HydroPlanted = true;
    s.Grid().OverwriteCellData(tray, cd);
    XpGain(TaskType::HarvestCrop);
    EXPECT_FALSE(last);  // unknown crop
    EXPECT_EQ(harvests.yields.size(), 1u);
}

// A nearly full stack beside the tray takes what fits; the rest of the harvest goes to the next
// free cells instead of being lost.
TEST_F(PawnWorkerTrayTest, AHarvestBesideANearlyFullStackIsPlacedWhole) {
    crops.crops["lettuce"] = {0, 6, ResourceType::RawFood, true};
    Grid::CellData cd = Tray();
    cd.HydroPlanted = true;
    cd.HydroNeedsPlanting = false;
    cd.HydroStage = Sim::GrowthStage::Mature;
    s.Grid().OverwriteCellData(tray, cd);
    // This stack lies on the tray's own cell and has room for 2 more before it reaches 50. Even a
    // botched yield of 3 overflows it, leaving 1 to place elsewhere, or 4 from a full yield of 6,
    // so both rolls test the spill.
    ASSERT_NE(s.Spawn(s.food, 48, tray), nullptr);
    const int xp = XpGain(TaskType::HarvestCrop);
    ASSERT_TRUE(last);
    const int yield = xp == 2 ? 3 : 6;
    EXPECT_EQ(s.StackAt(tray)->Amount(), 50);
    EXPECT_EQ(s.world->GetTotal(ResourceType::RawFood), 48 + yield);
}

}  // namespace
}  // namespace Tolvaran::Agents::WorkerTesting
