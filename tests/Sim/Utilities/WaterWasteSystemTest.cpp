#include <gtest/gtest.h>

#include <cmath>

#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UtilityFixture.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Grid::CellCoord;
using Testing::UtilityLayerFixture;

// A supply pipe along y = 0 and a waste pipe along y = 4, devices standing on them.
class WaterWasteTest : public ::testing::Test, protected UtilityLayerFixture {
protected:
    static constexpr CellCoord kTank{0, 1, 0};
    static constexpr CellCoord kPump{1, 1, 0};
    static constexpr CellCoord kTap{3, 1, 0};
    static constexpr CellCoord kWasteTank{0, 5, 0};

    void SetUp() override {
        auto& tank = items.Add("tank50");
        tank.waterPorts = Grid::DirMask4::All;
        tank.capacity = 50;
        auto& pump = items.Add("pump10");
        pump.waterPorts = Grid::DirMask4::All;
        pump.throughput = 10;
        auto& wasteTank = items.Add("waste_tank");
        wasteTank.wastePorts = Grid::DirMask4::All;
        wasteTank.capacity = 20;
        SupplyPipes(0, 5, 0);
        WastePipes(0, 5, 4);
        water.Connect(&layer, &items);
    }
    void SetTankWater(CellCoord cell, float amount) {
        WaterSaveState state;
        water.CaptureSaveState(state);
        state.waterTank = {{cell, amount}};
        water.ApplySaveState(state);
    }
    float TankWater(CellCoord cell) { return water.TankWater().at(cell); }

    WaterSystem water;
};

TEST_F(WaterWasteTest, WaterIsDeliveredOnlyThroughAPumpAndWithinItsDailyBudget) {
    Device(kTank.x, kTank.y, "tank50");
    water.TickDay();
    EXPECT_FLOAT_EQ(TankWater(kTank), 50.0f);  // a new tank starts full
    EXPECT_FALSE(water.TryConsumeWaterNear(kTap, 1.0f, 1));  // full, but no pump
    EXPECT_FALSE(water.HasWaterNear(kTap, 1));
    EXPECT_TRUE(water.TryConsumeWaterNear(kTap, 0.0f, 1));
    EXPECT_TRUE(water.TryConsumeWaterNear({40, 40, 0}, 0.0f, 1));  // nothing asked, no network needed

    Device(kPump.x, kPump.y, "pump10");
    water.TickDay();
    EXPECT_TRUE(water.TryConsumeWaterNear(kTap, 7.0f, 1));
    EXPECT_FALSE(water.TryConsumeWaterNear(kTap, 4.0f, 1));  // 7 + 4 passes the pump's 10
    EXPECT_FLOAT_EQ(TankWater(kTank), 43.0f);                 // the refused draw took nothing
    EXPECT_TRUE(water.TryConsumeWaterNear(kTap, 3.0f, 1));

    water.TickDay();  // a new day's budget, but a draw larger than the tanks hold fails untouched
    SetTankWater(kTank, 5.0f);
    EXPECT_FALSE(water.TryConsumeWaterNear(kTap, 6.0f, 1));
    EXPECT_FLOAT_EQ(TankWater(kTank), 5.0f);

    WaterStats stats;
    ASSERT_TRUE(water.TryGetWaterStatsNear(kTap, 1, stats));
    EXPECT_TRUE(stats.hasPump);
    EXPECT_FLOAT_EQ(stats.deliveredBudget, 10.0f);
    EXPECT_FLOAT_EQ(stats.stored, 5.0f);
    EXPECT_FLOAT_EQ(stats.storedCapacity, 50.0f);
}

TEST_F(WaterWasteTest, StoringWaterFillsTanksInOrderWithoutPumpOrLimitAndTanksOnlyNetworksStayFinite) {
    Device(kTank.x, kTank.y, "tank50");
    Device(2, 1, "tank50");
    water.TickDay();
    SetTankWater(kTank, 45.0f);  // the second tank now reads empty
    EXPECT_FLOAT_EQ(water.AddWaterNear(kTap, 10.0f, 1), 10.0f);  // 5 into the first, 5 into the second
    EXPECT_FLOAT_EQ(TankWater(kTank), 50.0f);
    EXPECT_FLOAT_EQ(TankWater({2, 1, 0}), 5.0f);
    EXPECT_FLOAT_EQ(water.AddWaterNear(kTap, 60.0f, 1), 45.0f);  // what does not fit is not stored
    EXPECT_FLOAT_EQ(water.AddWaterNear({40, 40, 0}, 5.0f, 1), 0.0f);
    EXPECT_FLOAT_EQ(water.GetComponentWaterAvailable(water.Networks().Key(0)), 100.0f);

    const GlobalWaterSummary summary = water.GetGlobalSummary();
    EXPECT_FLOAT_EQ(summary.stored, 100.0f);
    EXPECT_FLOAT_EQ(summary.storedCapacity, 100.0f);
    EXPECT_FLOAT_EQ(summary.deliveredBudget, 0.0f);
    EXPECT_FALSE(std::isnan(summary.deliveredSoFar));
}

// Wires, pipes and devices share cells: a battery on a supply pipe holds no water and a water
// tank on a wire is no store of power, however much capacity either has.
TEST_F(WaterWasteTest, ADeviceOnAnotherKindsConduitBelongsOnlyToItsOwnNetworks) {
    Wires(0, 5, 0);  // under the supply pipe
    Device(kPump.x, 0, "pump10");
    Device(2, 0, "battery");
    Device(4, 0, "tank50");
    PowerSystem power;
    power.Connect(&layer, &items, nullptr);
    water.TickDay();
    power.TickDay();

    EXPECT_FLOAT_EQ(water.GetGlobalSummary().storedCapacity, 50.0f);
    EXPECT_FLOAT_EQ(water.GetGlobalSummary().stored, 50.0f) << "the tank is built full, the battery holds none";
    EXPECT_FLOAT_EQ(power.GetGlobalSummary().storedCapacity, 100.0f);
    PowerStats stats;
    ASSERT_TRUE(power.TryGetPowerStatsNear(kTap, 1, stats));
    EXPECT_FLOAT_EQ(stats.storedCapacity, 100.0f) << "the tank's 50 is not counted as charge";
}

// Purifiers on the waste pipe, their water going to a tank on a supply pipe beside them.
class PurifierTest : public WaterWasteTest {
protected:
    static constexpr CellCoord kPurifier{2, 5, 0};

    void SetUp() override {
        WaterWasteTest::SetUp();
        SupplyPipes(0, 5, 6);       // the purifier's water side, above it
        Device(0, 7, "tank50");
        Device(kWasteTank.x, kWasteTank.y, "waste_tank");
        Wires(0, 5, 8);
        Device(0, 9, "gen10");
        for (int y = 5; y <= 7; ++y) layer.SetWire({3, y, 0}, "wire");  // beside the purifier, up to the line
        waste.Connect(&layer, &items, &power, &water);
        power.Connect(&layer, &items, nullptr);
    }
    Construction::BuildItemSO& Purifier(const char* id) {
        auto& item = items.Add(id);
        item.wastePorts = item.waterPorts = item.powerPorts = Grid::DirMask4::All;
        return item;
    }
    void Day() {
        power.TickDay();
        water.TickDay();
        waste.TickDay();
    }
    void EmptyWaterTank() { SetTankWater({0, 7, 0}, 0.0f); }

    PowerSystem power;
    WasteSystem waste;
};

TEST_F(PurifierTest, PurifierOutputFollowsItsRatesAndTheWasteItFinds) {
    struct Case {
        const char* name;
        float wasteUse, waterGen;
        int throughput;
        float wasteHeld;
        bool ran;
        float desired, processed, water;
        bool blockedNoWaste;
    };
    const Case cases[] = {
        {"rates, short of waste", 10.0f, 8.0f, 0, 4.0f, true, 10.0f, 4.0f, 3.2f, true},
        {"rates, enough waste", 10.0f, 8.0f, 0, 15.0f, true, 10.0f, 10.0f, 8.0f, false},
        {"throughput only", 0.0f, 0.0f, 5, 15.0f, true, 5.0f, 5.0f, 4.5f, false},
        {"water rate only", 0.0f, 6.0f, 0, 15.0f, false, 0.0f, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& item = Purifier(c.name);
        item.wasteUsePerDay = c.wasteUse;
        item.waterGenPerDay = c.waterGen;
        item.throughput = c.throughput;
        Device(kPurifier.x, kPurifier.y, c.name);
        Day();
        EmptyWaterTank();
        WasteSaveState state;
        state.wasteTank = {{kWasteTank, c.wasteHeld}};
        waste.ApplySaveState(state);
        Day();

        PurifierDebugStats record;
        ASSERT_TRUE(waste.TryGetPurifierDebugAtCell(kPurifier, record));
        EXPECT_EQ(record.ran, c.ran);
        EXPECT_FLOAT_EQ(record.desiredWaste, c.desired);
        EXPECT_FLOAT_EQ(record.processedWaste, c.processed);
        EXPECT_FLOAT_EQ(record.waterProduced, c.water);
        EXPECT_EQ(record.blockedNoWaste, c.blockedNoWaste);
        EXPECT_FALSE(record.blockedNoPower);
        EXPECT_NEAR(water.TankWater().at({0, 7, 0}), c.water, 1e-5f);
        EXPECT_NEAR(waste.TankWaste().at(kWasteTank), c.wasteHeld - c.processed, 1e-5f);
    }
}

TEST_F(PurifierTest, PurifierNeedsPowerAndEmptyTanksGetNoRecords) {
    auto& item = Purifier("purifier");
    item.wasteUsePerDay = 12.0f;
    item.waterGenPerDay = 11.4f;
    item.powerUsePerDay = 4.0f;
    Device(kPurifier.x, kPurifier.y, "purifier");
    Day();
    PurifierDebugStats record;
    EXPECT_FALSE(waste.TryGetPurifierDebugAtCell(kPurifier, record));  // a new waste tank starts empty

    EXPECT_FLOAT_EQ(waste.AddWasteNear(kWasteTank, 25.0f, 1), 20.0f);  // overflow is not stored
    EmptyWaterTank();
    Day();
    ASSERT_TRUE(waste.TryGetPurifierDebugAtCell(kPurifier, record));
    EXPECT_TRUE(record.ran);
    EXPECT_NEAR(record.waterProduced, 11.4f, 1e-4f);
    EXPECT_FLOAT_EQ(waste.TankWaste().at(kWasteTank), 8.0f);
    PowerStats powerStats;
    ASSERT_TRUE(power.TryGetPowerStatsNear({2, 8, 0}, 0, powerStats));
    EXPECT_FLOAT_EQ(powerStats.producedRemaining, 6.0f);  // the purifier paid 4 of the 10

    // Without the generator the purifier is blocked before it touches the waste.
    layer.ClearCell({0, 9, 0});
    Day();
    ASSERT_TRUE(waste.TryGetPurifierDebugNear({1, 4, 0}, 1, record));
    EXPECT_TRUE(record.blockedNoPower);
    EXPECT_FALSE(record.ran);
    EXPECT_FLOAT_EQ(record.desiredWaste, 0.0f);
    EXPECT_FLOAT_EQ(waste.TankWaste().at(kWasteTank), 8.0f);

    // Partial takes succeed; a tank holding 0.01 or less counts as empty.
    float taken = 0.0f;
    EXPECT_TRUE(waste.TryConsumeWasteNear(kWasteTank, 10.0f, 1, taken));
    EXPECT_FLOAT_EQ(taken, 8.0f);
    EXPECT_FALSE(waste.TryConsumeWasteNear(kWasteTank, 1.0f, 1, taken));
    waste.AddWasteNear(kWasteTank, 0.005f, 1);
    Day();
    EXPECT_FALSE(waste.TryGetPurifierDebugAtCell(kPurifier, record));
    EXPECT_TRUE(waste.HasWasteStorageNear(kWasteTank, 1));
    EXPECT_FALSE(waste.HasWasteNear(kWasteTank, 1));

    WasteStats stats;
    ASSERT_TRUE(waste.TryGetWasteStatsNear(kWasteTank, 1, stats));
    EXPECT_FLOAT_EQ(stats.storedCapacity, 20.0f);
    EXPECT_FALSE(std::isnan(waste.GetGlobalSummary().stored));
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
