#include <gtest/gtest.h>

#include "Construction/BuildControllerFixture.h"
#include "Sim/Utilities/BuildRefuelHauls.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Construction::Testing::BuildControllerFixture;
using Core::ResourceType;
using Engine::CellCoord;
using Jobs::TaskType;

// A fuel generator running low asks for fuel; a crew member carries it from the stack and
// the generator is full again.
class RefuelHaulTest : public BuildControllerFixture {
protected:
    void SetUp() override {
        withCrew = true;
        configure = [this](Construction::BuildController& b) { b.powerSystem = &powerSystem; };
        Load();
        FloorRect(0, 0, 10, 10);
        build->UtilityGrid()->SetWire(kGenerator + CellCoord{1, 0, 0}, "power_wire");
        build->UtilityGrid()->SetDevice(kGenerator, "fuel_generator", 0);
        powerSystem.Connect(build->UtilityGrid(), build, &hauls);
        crew->jobManager = jobs;
        crew->resourceWorld = world;
        crew->build = build;
        PlaceCrew({{1, 1, 0}});
    }

    static constexpr CellCoord kGenerator{6, 6, 0};
    PowerSystem powerSystem;
    BuildRefuelHauls hauls;
};

TEST_F(RefuelHaulTest, LowGeneratorIsRefuelledByTheCrewFromAFuelStack) {
    hauls.build = build;
    Stack(ResourceType::Fuel, 40, {1, 8, 0});
    powerSystem.TickDay();
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());  // full: nothing asked

    PowerSaveState low;
    low.powerDeviceFuel = {{kGenerator, 3.5f}};
    powerSystem.ApplySaveState(low);
    powerSystem.TickDay();  // burns 1, leaving 2.5 of 30: at the threshold of 3
    auto requested = Tasks(TaskType::HaulResource);
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0]->Cell, kGenerator);
    EXPECT_EQ(requested[0]->HaulRemaining, 28);  // the ceiling of 27.5
    EXPECT_EQ(requested[0]->HaulType, ResourceType::Fuel);

    powerSystem.TickDay();  // still low, and a haul is open: no second one
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 1u);

    float fuel = 0.0f, capacity = 0.0f;
    for (int frame = 0; frame < 60 * 60 && !Tasks(TaskType::HaulResource).empty(); ++frame) Frame();
    ASSERT_TRUE(powerSystem.TryGetDeviceFuelStats(kGenerator, fuel, capacity));
    EXPECT_FLOAT_EQ(fuel, 1.5f + 28.0f);  // one more day burnt while the haul was on its way
    EXPECT_EQ(world->GetTotal(ResourceType::Fuel), 40 - 28);  // all carried units went in
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
