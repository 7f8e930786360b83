#include <gtest/gtest.h>

#include <cmath>

#include "Sim/Utilities/PowerSystem.h"
#include "UtilityFixture.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Testing::RecordingRefuelHauls;
using Grid::CellCoord;
using Testing::UtilityLayerFixture;

// A wire along y = 0 with devices standing on it at y = 1.
class PowerSystemTest : public ::testing::Test, protected UtilityLayerFixture {
protected:
    static constexpr CellCoord kGen{0, 1, 0};
    static constexpr CellCoord kBattery{1, 1, 0};
    static constexpr CellCoord kConsumer{3, 1, 0};

    void SetUp() override {
        Wires(0, 5, 0);
        power.Connect(&layer, &items, &hauls);
    }
    void SetBatteryCharge(CellCoord cell, float charge) {
        PowerSaveState state;
        power.CaptureSaveState(state);
        state.powerBatteryCharge = {{cell, charge}};
        power.ApplySaveState(state);
    }
    PowerStats Stats(CellCoord cell = kConsumer) {
        PowerStats stats;
        EXPECT_TRUE(power.TryGetPowerStatsNear(cell, 1, stats));
        return stats;
    }
    float Charge(CellCoord cell) { return power.BatteryCharge().at(cell); }

    RecordingRefuelHauls hauls;
    PowerSystem power;
};

TEST_F(PowerSystemTest, GenerationChargesBatteriesFirstAndDrawsTakePoolThenBatteriesWithinBudget) {
    struct Case {
        const char* name;
        float startCharge;
        float draw;
        bool drawOk;
        float chargeAfterSettle, poolAfterSettle;
        float chargeAfterDraw, budgetAfterDraw;
    };
    const Case cases[] = {
        // 10 generated all go into the drained battery; the draw of 15 takes its 10 and fails.
        {"drained battery", 0.0f, 15.0f, false, 10.0f, 0.0f, 0.0f, 10.0f},
        // A full battery leaves the 10 in the pool; 25 = 10 from the pool + 15 from the battery.
        {"full battery", 100.0f, 25.0f, true, 100.0f, 10.0f, 85.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer.ClearAll();
        Wires(0, 5, 0);
        Device(kGen.x, kGen.y, "gen10");
        Device(kBattery.x, kBattery.y, "battery");
        power.TickDay();
        SetBatteryCharge(kBattery, c.startCharge);
        power.TickDay();

        EXPECT_FLOAT_EQ(Charge(kBattery), c.chargeAfterSettle);
        EXPECT_FLOAT_EQ(Stats().producedRemaining, c.poolAfterSettle);
        EXPECT_FLOAT_EQ(Stats().producedInitial, 10.0f);
        EXPECT_FLOAT_EQ(Stats().dischargeRemaining, 20.0f);

        EXPECT_EQ(power.TryConsumePowerNear(kConsumer, c.draw, 1), c.drawOk);
        EXPECT_FLOAT_EQ(Charge(kBattery), c.chargeAfterDraw);
        EXPECT_FLOAT_EQ(Stats().dischargeRemaining, c.budgetAfterDraw);
        EXPECT_FLOAT_EQ(Stats().producedRemaining, 0.0f);  // a failed draw still empties the pool
    }
}

TEST_F(PowerSystemTest, BatteriesGiveNoMoreThanTheirThroughputPerDayAndRefillInCellOrder) {
    Device(kBattery.x, kBattery.y, "battery");
    Device(2, 1, "battery");
    Device(kGen.x, kGen.y, "gen10");
    power.TickDay();  // new batteries start full
    EXPECT_FLOAT_EQ(Charge(kBattery), 100.0f);
    EXPECT_FLOAT_EQ(Stats().dischargeInitial, 40.0f);  // two batteries' throughput

    // Pool 10 + budget 40, whatever the charge: 50 in all today.
    EXPECT_TRUE(power.CanConsumePowerNear(kConsumer, 50.0f, 1));
    EXPECT_FALSE(power.CanConsumePowerNear(kConsumer, 50.1f, 1));
    EXPECT_TRUE(power.TryConsumePowerNear(kConsumer, 30.0f, 1));
    EXPECT_TRUE(power.TryConsumePowerNear(kConsumer, 20.0f, 1));
    EXPECT_FALSE(power.TryConsumePowerNear(kConsumer, 1.0f, 1));
    // The first battery in the wire's cell order gave first.
    EXPECT_FLOAT_EQ(Charge(kBattery), 60.0f);
    EXPECT_FLOAT_EQ(Charge({2, 1, 0}), 100.0f);

    // Next morning the 10 generated go to the first battery with room, and nothing is left over.
    power.TickDay();
    EXPECT_FLOAT_EQ(Charge(kBattery), 70.0f);
    EXPECT_FLOAT_EQ(Stats().producedRemaining, 0.0f);
    EXPECT_FLOAT_EQ(Stats().dischargeRemaining, 40.0f);  // the budget is renewed, not carried
}

TEST_F(PowerSystemTest, DevicesBuiltDuringTheDayJoinAtTheNextSettlement) {
    Device(kGen.x, kGen.y, "gen10");
    power.TickDay();
    Device(kBattery.x, kBattery.y, "battery");  // built after the settlement
    layer.SetWire({6, 0, 0}, "wire");
    EXPECT_FALSE(power.TryConsumePowerNear({6, 0, 0}, 1.0f, 0));  // the new wire is not on the network yet
    EXPECT_EQ(Stats().componentCells, 7);                          // old picture: 6 wires + generator

    power.TickDay();
    EXPECT_FLOAT_EQ(Charge(kBattery), 100.0f);  // a battery built today starts full
    EXPECT_EQ(Stats().componentCells, 9);
    EXPECT_TRUE(power.TryConsumePowerNear({6, 0, 0}, 1.0f, 0));

    // A battery taken down takes its charge with it: the ship stores nothing more until one is
    // built again, and that one starts full as every new battery does.
    EXPECT_TRUE(power.TryConsumePowerNear(kConsumer, 20.0f, 1));  // 9 from the pool, 11 from the battery
    layer.ClearCell(kBattery);
    EXPECT_FLOAT_EQ(power.GetGlobalSummary().stored, 0.0f);  // gone at once from the ship's figures
    EXPECT_FLOAT_EQ(power.GetGlobalSummary().storedCapacity, 0.0f);
    power.TickDay();
    EXPECT_TRUE(power.BatteryCharge().empty());  // and from the saved state at the settlement
    Device(kBattery.x, kBattery.y, "battery");
    power.TickDay();
    EXPECT_FLOAT_EQ(Charge(kBattery), 100.0f);
}

TEST_F(PowerSystemTest, FuelledGeneratorBurnsADayOfFuelOrStandsIdle) {
    Device(kGen.x, kGen.y, "fuelgen");  // 30 per day for 2 fuel, holds 25
    power.TickDay();
    float fuel = 0.0f, capacity = 0.0f;
    ASSERT_TRUE(power.TryGetDeviceFuelStats(kGen, fuel, capacity));
    EXPECT_FLOAT_EQ(capacity, 25.0f);
    EXPECT_FLOAT_EQ(fuel, 23.0f);  // built full, one day burnt
    EXPECT_FLOAT_EQ(Stats().producedInitial, 30.0f);

    struct Case { float fuel; bool runs; float fuelAfter; };
    const Case cases[] = {{1.99995f, true, 0.0f}, {1.99f, false, 1.99f}, {2.0f, true, 0.0f}, {0.0f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        PowerSaveState state;
        state.powerDeviceFuel = {{kGen, c.fuel}};
        power.ApplySaveState(state);
        power.TickDay();
        ASSERT_TRUE(power.TryGetDeviceFuelStats(kGen, fuel, capacity));
        EXPECT_FLOAT_EQ(fuel, c.fuelAfter);
        EXPECT_FLOAT_EQ(Stats().producedInitial, c.runs ? 30.0f : 0.0f);
        EXPECT_EQ(power.TryConsumePowerNear(kConsumer, 1.0f, 1), c.runs);
    }
}

TEST_F(PowerSystemTest, LowFuelAsksForARefuelHaulAndDeliveredFuelFillsTheTank) {
    Device(kGen.x, kGen.y, "fuelgen");
    power.TickDay();
    EXPECT_TRUE(hauls.requests.empty());

    // Requested at or below 10 % of 25 (2.5, with the rounding allowance), for the ceiling of the gap.
    struct Case { float fuelBefore; bool requested; int units; };
    const Case cases[] = {{4.5f, true, 23}, {4.6f, false, 0}, {2.2f, true, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuelBefore);
        hauls.requests.clear();
        PowerSaveState state;
        state.powerDeviceFuel = {{kGen, c.fuelBefore}};
        power.ApplySaveState(state);
        power.TickDay();  // burns 2 first
        ASSERT_EQ(hauls.requests.size(), c.requested ? 1u : 0u);
        if (!c.requested) continue;
        EXPECT_EQ(hauls.requests[0].cell, kGen);
        EXPECT_EQ(hauls.requests[0].units, c.units);
        EXPECT_EQ(hauls.requests[0].priority, power.autoRefuelPriority);
    }

    // The crew deliver more than fits: the generator takes what it has room for.
    PowerSaveState state;
    state.powerDeviceFuel = {{kGen, 20.0f}};
    power.ApplySaveState(state);
    int accepted = -1;
    EXPECT_TRUE(power.TryDeliverFuelToDevice(kGen, 30, accepted));
    EXPECT_EQ(accepted, 5);
    EXPECT_FALSE(power.TryDeliverFuelToDevice(kGen, 3, accepted));  // full now
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(power.TryDeliverFuelToDevice(kConsumer, 3, accepted));  // no generator there
    EXPECT_FALSE(power.TryDeliverFuelToDevice({99, 99, 0}, 3, accepted));
}

TEST_F(PowerSystemTest, DrawsOutsideAnyNetworkAndNetworksWithoutProducersStayAtZero) {
    EXPECT_TRUE(power.TryConsumePowerNear({40, 40, 0}, 0.0f, 1));  // nothing asked, nothing needed
    EXPECT_FALSE(power.TryConsumePowerNear({40, 40, 0}, 1.0f, 1));
    EXPECT_FALSE(power.CanConsumePowerNear({40, 40, 0}, 1.0f, 1));

    // Only consumers; elsewhere only a (drained) battery.
    Device(kConsumer.x, kConsumer.y, "lamp");
    Wires(0, 3, 10);
    Device(0, 11, "battery");
    power.TickDay();
    SetBatteryCharge({0, 11, 0}, 0.0f);
    power.TickDay();
    EXPECT_FALSE(power.TryConsumePowerNear(kConsumer, 1.0f, 1));
    EXPECT_FALSE(power.TryConsumePowerNear({1, 10, 0}, 1.0f, 1));
    EXPECT_FALSE(power.HasPowerNear(kConsumer, 1));

    const GlobalPowerSummary summary = power.GetGlobalSummary();
    for (float v : {summary.producedInitial, summary.producedRemaining, summary.dischargeInitial,
                    summary.dischargeRemaining, summary.stored, summary.storedCapacity}) {
        EXPECT_FALSE(std::isnan(v));
    }
    EXPECT_FLOAT_EQ(summary.producedInitial, 0.0f);
    EXPECT_FLOAT_EQ(summary.dischargeInitial, 20.0f);
    EXPECT_FLOAT_EQ(summary.storedCapacity, 100.0f);
    EXPECT_FLOAT_EQ(summary.stored, 0.0f);
}

TEST_F(PowerSystemTest, SavedStateRestoresChargeFuelAndTheDaysBudgets) {
    Device(kGen.x, kGen.y, "fuelgen");
    Device(kBattery.x, kBattery.y, "battery");
    power.TickDay();
    ASSERT_TRUE(power.TryConsumePowerNear(kConsumer, 45.0f, 1));  // 30 from the pool, 15 from the battery
    PowerSaveState saved;
    power.CaptureSaveState(saved);

    PowerSystem restored;
    restored.Connect(&layer, &items, nullptr);
    restored.ApplySaveState(saved);
    EXPECT_EQ(restored.BatteryCharge(), power.BatteryCharge());
    EXPECT_EQ(restored.DeviceFuel(), power.DeviceFuel());
    PowerStats stats;
    ASSERT_TRUE(restored.TryGetPowerStatsNear(kConsumer, 1, stats));
    EXPECT_FLOAT_EQ(stats.producedRemaining, 0.0f);
    EXPECT_FLOAT_EQ(stats.dischargeRemaining, 5.0f);
    EXPECT_TRUE(restored.TryConsumePowerNear(kConsumer, 5.0f, 1));
    EXPECT_FALSE(restored.TryConsumePowerNear(kConsumer, 0.5f, 1));  // the day's budget is spent
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
