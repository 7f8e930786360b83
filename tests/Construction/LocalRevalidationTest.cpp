// Revalidation passes that look only at the blueprints a change can affect must leave the game
// exactly where passes over every blueprint leave it. The same busy ship runs twice, once each
// way, through changes of every kind a blueprint's pass reads: walls finished and cancelled,
// a gap walled up and opened again (the crew's reach), deliveries, a haul taken off the board,
// materials running out and coming back where nobody can reach them until the gap opens.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Run/RunStateList.h"
#include "Scenes/GameScene.h"
#include "Sim/GameTimeController.h"

namespace Tolvaran::Construction {
namespace {

using Engine::CellCoord;

struct ShipRun {
    std::vector<std::string> hashes;  // the whole game's state hash every 30 frames
    std::uint64_t blueprintsRevalidated = 0;
    int blueprintsLeft = 0;
};

ShipRun RunChangingShip(bool validateEveryBlueprint) {
    Engine::HostSettings hostSettings;
    hostSettings.seed = 11;
    hostSettings.consoleLog = false;
    Engine::Host host(hostSettings);
    Scenes::GameScene game;
    host.scenes.Register("Ship", [&](Engine::Scene& scene) {
        Scenes::GameSceneSettings settings;
        settings.gridWidth = 40;
        settings.gridHeight = 40;
        settings.defaultCrewSize = 12;
        game = Scenes::BuildGameScene(scene, settings);
    });
    host.scenes.LoadScene("Ship");
    BuildController& build = *game.build;
    build.validateEveryBlueprint = validateEveryBlueprint;
    for (CellCoord c : build.Grid()->AllCellsInBounds()) build.Grid()->SetCell(c, Grid::CellType::Floor);
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) host.Step(1.0f / 60.0f);
    };
    step(30);
    if (auto* time = Sim::GameTimeController::Instance(host)) time->Apply(4.0f);
    const CellCoord corner = build.Grid()->OriginCell();
    const auto at = [corner](int x, int y) { return CellCoord{corner.x + x, corner.y + y, 0}; };
    const auto place = [&](const char* item, CellCoord cell) {
        build.PlaceItemAt(*build.FindBuildItemById(item), cell, Rot4::R0);
    };
    // More walls than the starting alloys pay for, a line of built walls with one gap that
    // parts a strip from the rest of the ship, and a few devices in that strip.
    for (int y = 10; y < 40; y += 2)
        for (int x = 2; x < 40; x += 2) place("wall", at(x, y));
    const auto setStructure = [&](CellCoord cell, Grid::CellType type) {
        build.Grid()->SetCell(cell, type);
        build.NotifyGridChanged(cell);
    };
    for (int x = 0; x < 40; ++x)
        if (x != 17) setStructure(at(x, 8), Grid::CellType::Wall);
    for (int x = 2; x < 38; x += 3) place("battery", at(x, 2));
    place("oxygen_generator", at(16, 5));
    const auto takeOffAHaul = [&] {
        for (const Jobs::JobTaskPtr& task : game.jobs->Tasks())
            if (task->Type == Jobs::TaskType::HaulResource && task->ReservedByPawnId == 0) {
                game.jobs->RemoveTask(task);
                return;
            }
    };

    ShipRun run;
    const auto spawnAlloys = [&](int amount) {
        int placed = 0;
        game.resourceWorld->TrySpawnNear(game.resourceWorld->GetDef(Core::ResourceType::Alloys), amount, at(4, 4), 3,
                                         placed);
    };
    for (int frame = 0; frame < 7200; ++frame) {
        if (frame == 1200) build.CancelBlueprintAt(at(20, 20));
        if (frame == 1500) setStructure(at(17, 8), Grid::CellType::Wall);  // the strip is cut off
        if (frame == 1800) spawnAlloys(60);                                 // ... with these in it
        if (frame == 2100) place("wall", at(38, 38));                       // a change far away
        if (frame == 2400) setStructure(at(17, 8), Grid::CellType::Floor);
        if (frame == 2700) takeOffAHaul();
        if (frame == 2710) place("wall", at(38, 36));
        if (frame == 3600) build.RequestDeconstruct(at(0, 8), BuildController::kPlayerPriority);
        if (frame == 4500) spawnAlloys(200);
        step(1);
        if (frame % 30 == 0) run.hashes.push_back(game.runState->StateHash());
    }
    run.blueprintsRevalidated = build.BlueprintsRevalidated();
    run.blueprintsLeft = build.SupplyCount();
    return run;
}

TEST(LocalRevalidation, LeavesTheGameAsPassesOverEveryBlueprintDo) {
    const ShipRun everyBlueprint = RunChangingShip(true);
    const ShipRun local = RunChangingShip(false);
    ASSERT_EQ(local.hashes.size(), everyBlueprint.hashes.size());
    for (std::size_t i = 0; i < local.hashes.size(); ++i)
        ASSERT_EQ(local.hashes[i], everyBlueprint.hashes[i]) << "first different at frame " << i * 30;
    // The run changed the ship and left work behind, and the local passes did look at less.
    EXPECT_GT(everyBlueprint.blueprintsLeft, 0);
    EXPECT_LT(local.blueprintsRevalidated * 4, everyBlueprint.blueprintsRevalidated);
}

}  // namespace
}  // namespace Tolvaran::Construction
