#include <gtest/gtest.h>

#include "Construction/BuildController.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Backend.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Scenes/GameScene.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Engine::CellCoord;

// The real game scene with a powered airlock door beside a fuel generator: the door opens as
// long as the generator runs, and once the fuel is gone the door closes and stays shut.
class PoweredDoorScenario : public ::testing::Test {
protected:
    static constexpr CellCoord kDoor{3, 5, 0};
    static constexpr CellCoord kGenerator{5, 4, 0};

    void SetUp() override {
        Engine::HostSettings hostSettings;
        hostSettings.seed = 7;
        hostSettings.consoleLog = false;
        host = std::make_unique<Engine::Host>(hostSettings);
        host->scenes.Register("Main", [this](Engine::Scene& scene) {
            Scenes::GameSceneSettings settings;
            settings.gridWidth = 12;
            settings.gridHeight = 12;
            settings.defaultCrewSize = 1;
            game = Scenes::BuildGameScene(scene, settings);
        });
        host->scenes.LoadScene("Main");
        RunFor(0.2);  // the starting floor, stacks and crew are laid out
        game.dayClock->secondsPerDay = 2.0f;
        // The crew member dies of air on this open deck within days; the door's days go on.
        game.crewLost->SetEnabled(false);

        Grid::CellData door = game.grid->GetCell(kDoor);
        door.Object = Grid::ObjectType::Door;
        door.ObjectItemId = "door_airlock";
        door.DoorSealed = false;
        game.grid->OverwriteCellData(kDoor, door);
        Grid::UtilityGridData& layer = *game.build->UtilityGrid();
        layer.SetWire({3, 4, 0}, "power_wire");
        layer.SetWire({4, 4, 0}, "power_wire");
        layer.SetDevice(kGenerator, "fuel_generator", 0);
    }

    void RunFor(double seconds) {
        Engine::FrameLoopOptions options;
        options.maxGameSeconds = host->time.time + seconds;
        Engine::RunFrameLoop(*host, backend, options);
    }
    void RunUntilDay(int day) {
        Engine::FrameLoopOptions options;
        options.maxGameSeconds = host->time.time + 4.0 * (day - game.dayClock->Day() + 1);
        options.stopWhen = [this, day](Engine::Host&) { return game.dayClock->Day() >= day; };
        Engine::RunFrameLoop(*host, backend, options);
        RunFor(0.5);  // past the next door check
    }
    bool DoorOpen() const { return !game.grid->GetCell(kDoor).DoorSealed; }
    float GeneratorFuel() const {
        float fuel = 0.0f, capacity = 0.0f;
        game.powerSystem->TryGetDeviceFuelStats(kGenerator, fuel, capacity);
        return fuel;
    }

    std::unique_ptr<Engine::Host> host;
    Engine::HeadlessBackend backend;
    Scenes::GameScene game;
};

TEST_F(PoweredDoorScenario, DoorOpensWhileTheGeneratorHasFuelAndStaysShutOnceItRunsOut) {
    // No fuel on board to refuel from: the generator lives on its first tank of 30 days.
    game.resourceWorld->TakeFromWorld(Core::ResourceType::Fuel, game.resourceWorld->GetTotal(Core::ResourceType::Fuel));

    // Before the first morning no network has settled: the check shut the door, and it opens
    // once the generator has run.
    RunFor(0.5);
    EXPECT_FALSE(DoorOpen());
    game.build->ToggleDoorAt(kDoor);
    EXPECT_FALSE(DoorOpen());
    RunUntilDay(1);
    game.build->ToggleDoorAt(kDoor);
    ASSERT_TRUE(DoorOpen());

    for (int day = 2; day <= 29; ++day) {
        RunUntilDay(day);
        ASSERT_TRUE(DoorOpen()) << "day " << day;
        if (day % 4 != 0) continue;
        game.build->ToggleDoorAt(kDoor);
        EXPECT_FALSE(DoorOpen());
        game.build->ToggleDoorAt(kDoor);
        EXPECT_TRUE(DoorOpen()) << "opening on day " << day;
    }
    EXPECT_GT(GeneratorFuel(), 0.0f);

    RunUntilDay(31);  // the 31st morning finds the tank empty
    EXPECT_FLOAT_EQ(GeneratorFuel(), 0.0f);
    EXPECT_FALSE(DoorOpen()) << "the check closed the door without power";
    game.build->ToggleDoorAt(kDoor);
    EXPECT_FALSE(DoorOpen()) << "no power to open it";
    RunUntilDay(33);
    game.build->ToggleDoorAt(kDoor);
    EXPECT_FALSE(DoorOpen());
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
