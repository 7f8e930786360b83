/*
 * Runs devices from the shipped asset catalogue on a small hand-wired layer and holds their
 * production, fuel, battery and purifier figures to fixed numbers, so a changed rate or id in the
 * assets fails here. Tests put devices straight on the layer, and these join a network at the next
 * TickDay. The purifier test adds water and waste systems and settles power, water, then waste,
 * because the purifier spends the day's power and stores its water in a supply network.
 */
#include <gtest/gtest.h>

#include "Construction/BuildCatalogue.h"
#include "Engine/AssetStore.h"
#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Grid/UtilityGridData.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Grid::CellCoord;

// The shipped catalogue's devices on small networks: what the build menu promises is what
// the networks do.
class ShippedDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log log;
        catalogue.LoadFromAssets(Engine::AssetStore(Engine::DefaultAssetDir()), log);
        for (int x = 0; x < 8; ++x) layer.SetWire({x, 0, 0}, "power_wire");
        // No refuel hauls are connected, so a generator that burns its tank empty stays empty.
        power.Connect(&layer, &catalogue, nullptr);
    }
    PowerStats Stats() {
        PowerStats stats;
        EXPECT_TRUE(power.TryGetPowerStatsNear({0, 0, 0}, 0, stats));
        return stats;
    }

    Construction::BuildCatalogue catalogue;
    Grid::UtilityGridData layer{{12, 12}, {0, 0, 0}};
    PowerSystem power;
};

TEST_F(ShippedDevicesTest, SolarPanelsProduceEveryDayWithoutFuel) {
    for (int x = 0; x < 4; ++x) layer.SetDevice({x, 1, 0}, "solar_panel", 0);
    layer.SetDevice({5, 1, 0}, "oxygen_generator", 0);
    for (int day = 0; day < 3; ++day) {
        power.TickDay();
        // Four equal panels make 8 each. The initial figure is compared because the draw below
        // lowers only what remains.
        EXPECT_FLOAT_EQ(Stats().producedInitial, 32.0f);
        EXPECT_TRUE(power.TryConsumePowerNear({5, 1, 0}, 6.0f, 1));
    }
    EXPECT_TRUE(power.DeviceFuel().empty());
}

TEST_F(ShippedDevicesTest, FuelGeneratorAndBatteryKeepTheirRatesUntilTheFuelRunsOut) {
    layer.SetDevice({0, 1, 0}, "fuel_generator", 0);
    layer.SetDevice({1, 1, 0}, "battery", 0);
    float fuel = 0.0f, capacity = 0.0f;
    int daysRun = 0;
    for (int day = 0; day < 40; ++day) {
        power.TickDay();
        if (Stats().producedInitial > 0.0f) ++daysRun;
    }
    ASSERT_TRUE(power.TryGetDeviceFuelStats({0, 1, 0}, fuel, capacity));
    EXPECT_FLOAT_EQ(capacity, 30.0f);
    EXPECT_EQ(daysRun, 30);  // a full tank lasts 30 days at 1 fuel a day
    EXPECT_FLOAT_EQ(Stats().dischargeInitial, 24.0f);
    EXPECT_FLOAT_EQ(Stats().storedCapacity, 60.0f);
    // Out of fuel: the battery still gives its 24 today, then it is empty.
    EXPECT_TRUE(power.TryConsumePowerNear({2, 1, 0}, 24.0f, 1));
    // The pool is zero and the day's 24 of throughput is spent, so even half a unit fails although
    // 60 - 24 = 36 charge is left.
    EXPECT_FALSE(power.TryConsumePowerNear({2, 1, 0}, 0.5f, 1));
}

TEST_F(ShippedDevicesTest, PurifierTurnsADayOfWasteIntoWaterOnFourPower) {
    WaterSystem water;
    WasteSystem waste;
    water.Connect(&layer, &catalogue);
    waste.Connect(&layer, &catalogue, &power, &water);
    layer.SetDevice({0, 1, 0}, "fuel_generator", 0);
    for (int x = 0; x < 8; ++x) {
        layer.SetSupplyPipe({x, 3, 0}, "supply_pipe");
        layer.SetWastePipe({x, 5, 0}, "waste_pipe");
    }
    // The line crosses the supply pipe at (3, 3); wires and pipes can share a cell.
    for (int y = 1; y <= 4; ++y) layer.SetWire({3, y, 0}, "power_wire");  // up to the purifier's side
    layer.SetDevice({2, 4, 0}, "waste_purifier", 0);  // between the pipes, beside the rising wire
    layer.SetDevice({0, 2, 0}, "water_tank", 0);
    layer.SetDevice({0, 6, 0}, "waste_tank", 0);
    power.TickDay();
    water.TickDay();
    waste.TickDay();
    // The first settlement filled the new water tank, so it is drained to make room for the
    // purifier's output.
    WaterSaveState dry;
    dry.waterTank = {{{0, 2, 0}, 0.0f}};
    water.ApplySaveState(dry);
    ASSERT_FLOAT_EQ(waste.AddWasteNear({0, 6, 0}, 30.0f, 1), 30.0f);

    power.TickDay();
    water.TickDay();
    waste.TickDay();
    PurifierDebugStats record;
    ASSERT_TRUE(waste.TryGetPurifierDebugAtCell({2, 4, 0}, record));
    EXPECT_TRUE(record.ran);
    EXPECT_FLOAT_EQ(record.processedWaste, 12.0f);
    EXPECT_NEAR(record.waterProduced, 11.4f, 1e-4f);
    // With no battery to charge, the whole 30 reaches the pool and the purifier's 4 comes out of
    // it.
    EXPECT_FLOAT_EQ(Stats().producedRemaining, 30.0f - 4.0f);
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
