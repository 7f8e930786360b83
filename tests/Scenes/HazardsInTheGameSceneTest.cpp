#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"
#include "Headless/RunReport.h"
#include "Jobs/JobManager.h"
#include "Run/RunStateList.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Hazards/CollapseEventManager.h"
#include "Sim/Hazards/FireSystem.h"
#include "Sim/Hazards/HullBreachEvent.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "UI/Alerts/AlertItemUI.h"
#include "UI/Alerts/AlertStackUI.h"

using namespace Tolvaran;
using Engine::CellCoord;

namespace {

// The real game scene with two crew members on the starting floor, built by the composition
// root, so that a wiring fault between the hazards, the crew, the board and the alert stack
// fails here. Every frame also checks the run's invariants.
struct HazardsInTheGameScene : ::testing::Test {
    Engine::Host host{Scenes::Testing::QuietGameHostSettings(11)};
    Scenes::GameScene game;
    std::vector<std::string> broken;

    void SetUp() override {
        Scenes::Testing::RegisterSmallGameScene(host, game);
        host.scenes.LoadScene("Main");
        RunFor(0.5f);  // the starting floor and stacks are laid and the crew placed
        game.dayClock->secondsPerDay = 1e9f;  // no daily roll interferes
    }
    void Frame() {
        host.Step(1.0f / 30.0f);
        for (const std::string& line : game.runState->CheckInvariants()) broken.push_back(line);
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) Frame();
    }
    // A finished wall, as if the crew had built it.
    void BuildWallAt(CellCoord cell) {
        ASSERT_TRUE(game.build->Designate(*game.build->FindBuildItemById("wall"), cell, Construction::Rot4::R0));
        ASSERT_TRUE(game.build->TryBuildNowFromBlueprint(cell));
        ASSERT_EQ(game.grid->GetCell(cell).Type, Grid::CellType::Wall);
    }
    template <typename Done>
    void RunUntil(Done done, float maxSeconds) {
        for (float t = 0.0f; t < maxSeconds && !done(); t += 1.0f / 30.0f) Frame();
    }
};

// One day with every hazard certain: the day clock calls all three, each pushes its alert
// into the stack, and the report and its day line show what the day brought.
TEST_F(HazardsInTheGameScene, TheDayClockRollsEveryHazardAndTheirAlertsReachTheStack) {
    BuildWallAt({6, 3, 0});
    game.fire->igniteChancePerDay = 1000.0f;
    game.hullBreach->chancePerDay = 1000.0f;
    game.collapseEvents->escalatedChance = 1000.0f;
    game.dayClock->ApplySaveState(249, 0.5f);
    game.dayClock->AdvanceDay();
    ASSERT_EQ(game.dayClock->Day(), 250);

    const Engine::Json report = Headless::BuildRunReport(*game.runState);
    const Engine::Json& hazards = report["hazards"];
    EXPECT_EQ(hazards["firesStarted"], 1);
    EXPECT_EQ(hazards["burningNow"], 1);
    EXPECT_EQ(hazards["breaches"], 1);
    EXPECT_EQ(hazards["collapseEvents"], 1);
    int lost = 0;
    for (auto& [type, units] : hazards["unitsLost"].items()) lost += units.get<int>();
    EXPECT_GT(lost, 0) << "the starting stacks hold every kind a collapse event takes";
    const std::string line = Headless::DaySummaryLine(report);
    EXPECT_NE(line.find("| hazards: fire, hull breach, lost " + std::to_string(lost) + " "), std::string::npos) << line;
    EXPECT_TRUE(game.alerts->HasKey(Sim::Hazards::FireSystem::kFireShipKey));
    EXPECT_TRUE(game.alerts->HasKey(Sim::Hazards::HullBreachEvent::kBreachShipKey));
    EXPECT_TRUE(game.alerts->HasKey(Sim::Hazards::CollapseEventManager::kCollapseEventKey));
    EXPECT_EQ(report["alerts"]["shownNow"], 3);
    EXPECT_EQ(report["alerts"]["pushed"], 3);
    EXPECT_EQ(game.missions->alerts, static_cast<Sim::Alerts::IAlertSink*>(game.alerts)) << "missions tell the stack too";

    // The next day brings nothing: its line names no hazard.
    game.fire->igniteChancePerDay = 0.0f;
    game.hullBreach->chancePerDay = 0.0f;
    game.collapseEvents->escalatedChance = 0.0f;
    game.dayClock->AdvanceDay();
    EXPECT_EQ(Headless::DaySummaryLine(Headless::BuildRunReport(*game.runState)).find("hazards"), std::string::npos);
}

// A fire on the floor next to the crew: it is drawn, its alert row points at it, a crew member
// puts it out, and the row is taken back at the next fire tick.
TEST_F(HazardsInTheGameScene, TheCrewPutOutAFireAndItsAlertGoes) {
    Sim::Hazards::FireSystem& fire = *game.fire;
    fire.tickSeconds = 2.0f;  // twenty seconds before it would burn out by itself
    fire.spreadChancePerTick = 0.0f;
    fire.currentDay = 300;
    const CellCoord cell{3, 3, 0};
    ASSERT_TRUE(fire.TryIgnite(cell));
    RunFor(2.1f);  // the first tick posts the task and pushes the alert
    ASSERT_TRUE(game.alerts->HasKey(Sim::Hazards::FireSystem::kFireShipKey));
    const UI::Alerts::AlertItemUI* row = game.alerts->Item(Sim::Hazards::FireSystem::kFireShipKey);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->HasCell());
    EXPECT_EQ(row->Cell(), cell);
    ASSERT_NE(fire.overlayTileLayer, nullptr);
    EXPECT_TRUE(fire.overlayTileLayer->HasTile(cell));
    EXPECT_NE(fire.TaskAt(cell), nullptr);

    RunUntil([&] { return fire.BurningCount() == 0; }, 18.0f);
    EXPECT_EQ(fire.GetStats().putOut, 1);
    EXPECT_EQ(fire.GetStats().burntOut, 0);
    EXPECT_FALSE(fire.overlayTileLayer->HasTile(cell));
    RunFor(2.1f);
    EXPECT_FALSE(game.alerts->HasKey(Sim::Hazards::FireSystem::kFireShipKey));
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// A wall on the edge of the floor is knocked out: the row shows the breach, the crew haul the
// alloys and rebuild it, and no rebuild ever stands without its supply record.
TEST_F(HazardsInTheGameScene, TheCrewRebuildABreachedOuterWall) {
    const CellCoord cell{6, 3, 0};  // the starting floor's east edge, open space beyond
    BuildWallAt(cell);

    ASSERT_TRUE(game.hullBreach->TryBreachOuterWall());
    EXPECT_EQ(game.grid->GetCell(cell).Type, Grid::CellType::Void);
    EXPECT_TRUE(game.alerts->HasKey(Sim::Hazards::HullBreachEvent::kBreachShipKey));
    ASSERT_EQ(game.hullBreach->PendingRebuilds(), std::vector<CellCoord>{cell});
    EXPECT_NE(game.build->FindSupply(cell), nullptr);

    RunUntil([&] { return game.grid->GetCell(cell).Type == Grid::CellType::Wall; }, 120.0f);
    EXPECT_EQ(game.grid->GetCell(cell).Type, Grid::CellType::Wall);
    EXPECT_TRUE(game.hullBreach->PendingRebuilds().empty());
    const Engine::Json report = Headless::BuildRunReport(*game.runState);
    EXPECT_EQ(report["hazards"]["breaches"], 1);
    EXPECT_EQ(report["hazards"]["rebuildsPending"], 0);
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// A rule broken behind the systems' backs is reported: a fire left on a cell walled over
// without the grid-changed event, and an extinguishing task whose fire does not exist.
TEST_F(HazardsInTheGameScene, TheInvariantsCatchAFireOnAWallAndAStrayExtinguishingTask) {
    ASSERT_TRUE(game.fire->TryIgnite({2, 2, 0}));
    ASSERT_TRUE(game.runState->CheckInvariants().empty());
    game.grid->SetCell({2, 2, 0}, Grid::CellType::Wall);
    auto workCells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{{4, 5, 0}});
    game.jobs->AddTask(std::make_shared<Jobs::JobTask>(Jobs::TaskType::ExtinguishFire, CellCoord{4, 4, 0}, workCells, 9, 2.0f));
    std::string all;
    for (const std::string& line : game.runState->CheckInvariants()) all += line + "\n";
    EXPECT_NE(all.find("fire on a void or wall cell at (2, 2)"), std::string::npos) << all;
    EXPECT_NE(all.find("extinguishing task without its fire at (4, 4)"), std::string::npos) << all;
}

}  // namespace
