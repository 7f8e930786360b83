/*
 * Runs an airlock of two doors through its cycle on a real build controller with a fake power
 * supply. A call to CycleToEVA or CycleToInside seals both doors at once; host steps then carry
 * the timer, and at its end the door on the target side opens if it can. SetUpAirlock must come
 * first in a test, as it loads the scene and creates the airlock.
 */
#include "Construction/BuildControllerFixture.h"
#include "Sim/LifeSupport/AirlockController.h"

namespace Tolvaran::Sim::LifeSupport::Testing {
namespace {

using Construction::Testing::BuildControllerFixture;
using Construction::Testing::FakePowerSystem;
using Engine::CellCoord;
using Grid::CellData;

// Two doors with a one-cell chamber between them, run by an airlock.
struct Airlock : BuildControllerFixture {
    FakePowerSystem powerSystem;
    AirlockController* airlock = nullptr;
    const CellCoord inner{4, 5, 0};
    const CellCoord outer{6, 5, 0};

    void SetUpAirlock(const std::string& doorItem) {
        configure = [this](Construction::BuildController& b) { b.powerSystem = &powerSystem; };
        Load();
        FloorRect(2, 2, 8, 8);
        for (CellCoord c : {inner, outer}) {
            CellData cd = G().GetCell(c);
            cd.Object = Grid::ObjectType::Door;
            cd.ObjectItemId = doorItem;
            // The cell is written straight to the grid, so the door's air-tightness has to be
            // copied from its item here.
            cd.DoorAirTight = Item(doorItem)->airTightDoor;
            G().OverwriteCellData(c, cd);  // built open
        }
        airlock = &build->Object().AddComponent<AirlockController>();
        airlock->build = build;
        airlock->innerDoorCell = inner;
        airlock->outerDoorCell = outer;
    }
    bool Sealed(CellCoord c) { return G().GetCell(c).DoorSealed; }
    void RunSeconds(float seconds) {
        // The margin keeps rounding in the sum of kDt from adding one more step at the end.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) host.Step(kDt);
    }
};

TEST_F(Airlock, ACycleSealsBothDoorsThenOpensTheTargetSide) {
    SetUpAirlock("door");
    int changes = gridChanges;
    airlock->CycleToEVA();
    EXPECT_TRUE(airlock->IsCycling());
    EXPECT_TRUE(Sealed(inner));
    EXPECT_TRUE(Sealed(outer));
    EXPECT_GT(gridChanges, changes) << "the change is announced";

    airlock->CycleToInside();  // dropped: a cycle is running
    // The cycle takes about 2 s, so 1.9 and 2.1 s fall just on either side of its end.
    RunSeconds(1.9f);
    EXPECT_TRUE(Sealed(outer)) << "still cycling";
    RunSeconds(0.2f);
    EXPECT_FALSE(airlock->IsCycling());
    EXPECT_FALSE(Sealed(outer)) << "towards EVA the outer door opens";
    EXPECT_TRUE(Sealed(inner));

    airlock->CycleToInside();
    RunSeconds(2.1f);
    EXPECT_FALSE(Sealed(inner));
    EXPECT_TRUE(Sealed(outer));
}

TEST_F(Airlock, APausedGameHoldsTheCycleAndARefusedPowerDoorStaysSealed) {
    SetUpAirlock("door_airlock");
    powerSystem.available = 0.0f;
    airlock->CycleToEVA();
    host.time.timeScale = 0.0f;
    // Five seconds are far longer than a cycle, but at time scale 0 the steps add nothing to it.
    RunSeconds(5.0f);
    EXPECT_TRUE(airlock->IsCycling());
    host.time.timeScale = 1.0f;
    RunSeconds(2.1f);
    EXPECT_FALSE(airlock->IsCycling());
    EXPECT_TRUE(Sealed(outer)) << "no power to open it, and no retry";
    EXPECT_TRUE(Sealed(inner));

    powerSystem.available = 100.0f;
    airlock->CycleToEVA();
    RunSeconds(2.1f);
    EXPECT_FALSE(Sealed(outer));
}

}  // namespace
}  // namespace Tolvaran::Sim::LifeSupport::Testing
