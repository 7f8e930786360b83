/*
 * Settles one day on three small networks, spends part of it, and then checks what the combined
 * state functions make of the result. The first test takes the state through JSON into fresh
 * systems and then offers a damaged copy, which must be refused without altering water or waste.
 * The second compares the report with the day's draws and feeds in an overfull battery to see
 * which invariants speak up. The items must be in the catalogue before the fixture settles its
 * first day.
 */
#include <gtest/gtest.h>

#include "Sim/Utilities/UtilitiesState.h"
#include "UtilityFixture.h"

namespace Tolvaran::Sim::Utilities {
namespace {

using Grid::CellCoord;

// A powered network with a tank network and a waste network beside it, one day settled.
struct UtilitiesStateTest : ::testing::Test, Testing::UtilityLayerFixture {
    PowerSystem power;
    WaterSystem water;
    WasteSystem waste;

    void SetUp() override {
        auto& tank = items.Add("tank");
        tank.waterPorts = 15;
        tank.capacity = 50;
        auto& pump = items.Add("pump");
        pump.waterPorts = 15;
        pump.throughput = 10;
        auto& wasteTank = items.Add("waste_tank");
        wasteTank.wastePorts = 15;
        wasteTank.capacity = 30;
        Wires(0, 4, 0);
        Device(0, 1, "fuelgen");
        Device(1, 1, "battery");
        SupplyPipes(0, 4, 3);
        Device(0, 4, "tank");
        Device(1, 4, "pump");
        WastePipes(0, 4, 6);
        Device(0, 7, "waste_tank");
        power.Connect(&layer, &items, nullptr);
        water.Connect(&layer, &items);
        waste.Connect(&layer, &items, &power, &water);
        Day();
    }
    // Waste goes last because it is connected to the other two systems and relies on what they
    // have settled that day.
    void Day() {
        power.TickDay();
        water.TickDay();
        waste.TickDay();
    }
};

TEST_F(UtilitiesStateTest, ACaptureRestoresIntoFreshSystemsAndABadOneChangesNothing) {
    // Takes the pool's 30 and 10 from the battery, so the capture holds a partly spent day and not
    // just fresh values.
    ASSERT_TRUE(power.TryConsumePowerNear({3, 0, 0}, 40.0f, 0));
    ASSERT_TRUE(water.TryConsumeWaterNear({3, 3, 0}, 6.0f, 0));
    waste.AddWasteNear({3, 6, 0}, 12.5f, 0);
    const Engine::Json saved = CaptureUtilities(power, water, waste);

    PowerSystem power2;
    WaterSystem water2;
    WasteSystem waste2;
    power2.Connect(&layer, &items, nullptr);
    water2.Connect(&layer, &items);
    waste2.Connect(&layer, &items, &power2, &water2);
    std::string reason;
    ASSERT_TRUE(RestoreUtilities(saved, power2, water2, waste2, reason)) << reason;
    EXPECT_EQ(CaptureUtilities(power2, water2, waste2), saved);
    // Asking for 4.1 passes the remaining 4 and takes nothing, which is why the exact 4 still
    // succeeds on the next line.
    EXPECT_FALSE(water2.TryConsumeWaterNear({3, 3, 0}, 4.1f, 0));  // 6 of the pump's 10 were delivered
    EXPECT_TRUE(water2.TryConsumeWaterNear({3, 3, 0}, 4.0f, 0));

    Engine::Json broken = saved;
    // Only the last amount is damaged, being text instead of a number; the power and water
    // sections stay valid.
    broken["waste"]["wasteTank"] = Engine::Json::array({Engine::Json::array({0, 7, "full"})});
    EXPECT_FALSE(RestoreUtilities(broken, power2, water2, waste2, reason));
    EXPECT_NE(reason.find("wasteTank"), std::string::npos) << reason;
    // Had the valid water section been applied before the bad waste was found, the draw of 4 would
    // be undone and the two would match.
    EXPECT_NE(CaptureUtilities(power2, water2, waste2)["water"], saved["water"]) << "the draw of 4 stays";
    EXPECT_EQ(CaptureUtilities(power2, water2, waste2)["waste"], saved["waste"]);
}

TEST_F(UtilitiesStateTest, ReportSectionsAndInvariants) {
    ASSERT_TRUE(power.TryConsumePowerNear({3, 0, 0}, 35.0f, 0));  // the 30 of the pool and 5 of the battery
    Engine::Json report = Engine::Json::object();
    AddUtilitiesToReport(report, power, water, waste);
    EXPECT_FLOAT_EQ(report["power"]["produced"].get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(report["power"]["consumed"].get<float>(), 35.0f);
    EXPECT_FLOAT_EQ(report["power"]["stored"].get<float>(), 95.0f);
    EXPECT_FLOAT_EQ(report["power"]["fuel"]["fuel"].get<float>(), 23.0f);
    EXPECT_EQ(report["power"]["networks"], 1);
    EXPECT_FLOAT_EQ(report["water"]["stored"].get<float>(), 50.0f);
    EXPECT_EQ(report["water"]["networks"], 1);
    EXPECT_FLOAT_EQ(report["waste"]["stored"].get<float>(), 0.0f);

    std::vector<std::string> broken;
    CheckUtilityInvariants(power, water, waste, &items, &layer, broken);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(broken.empty()) << broken.front();

    PowerSaveState bad;
    power.CaptureSaveState(bad);
    bad.powerBatteryCharge = {{{1, 1, 0}, 130.0f}};  // the battery holds 100
    bad.powerDeviceFuel = {{{0, 1, 0}, -1.0f}};   // loading clamps fuel into the tank
    power.ApplySaveState(bad);
    // The list is still empty from the passing check, so the count below covers this call alone.
    // The fuel of -1 adds no message because it was clamped on loading.
    CheckUtilityInvariants(power, water, waste, &items, &layer, broken);
    // The cell, its network and the ship each hold more than they can.
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_NE(broken[0].find("charge at (1, 1)"), std::string::npos) << broken[0];
    EXPECT_NE(broken[1].find("power network 0 stores 130 against a capacity of 100"), std::string::npos) << broken[1];
    EXPECT_NE(broken[2].find("the ship stores 130 charge"), std::string::npos) << broken[2];
}

}  // namespace
}  // namespace Tolvaran::Sim::Utilities
