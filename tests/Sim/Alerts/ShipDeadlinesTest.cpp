#include <gtest/gtest.h>

#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Alerts/ShipDeadlines.h"
#include "Sim/Hazards/HazardsFixture.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/UtilityFixture.h"

namespace Tolvaran::Sim::Alerts {
namespace {

TEST(ShipDeadlines, CountdownsReadWholeDaysAndHoursRoundedDown) {
    struct Case {
        float seconds;
        const char* text;
    };
    // An 18-second day: an hour is 0.75 s.
    const Case cases[] = {
        {72.0f, "4d 0h"},       // a full suit at a quarter a day
        {36.0f, "2d 0h"},       // exactly two days, not 1d 23h
        {21.6f, "1d 4h"},       // 1.2 days
        {17.9f, "23h"},
        {0.8f, "1h"},
        {0.7f, "under 1h"},
        {0.0f, "under 1h"},
        {kForever, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysAndHours(c.seconds, 18.0f), c.text) << c.seconds;
    EXPECT_EQ(DaysAndHours(36.0f, 36.0f), "1d 0h") << "the day's length decides";

    EXPECT_FLOAT_EQ(DaysLeft(50.0f, 0.48f), 50.0f / 0.48f);
    EXPECT_EQ(DaysLeft(50.0f, 0.0f), kForever) << "nothing used lasts for ever";
    EXPECT_EQ(WholeDays(DaysLeft(50.0f, 0.48f)), "104d");
    EXPECT_EQ(WholeDays(2.99f), "2d");
    EXPECT_EQ(WholeDays(kForever), "");
}

// One fuelled generator (2 fuel a day, a 25 tank) on a wire, watched for fuel.
struct FuelWatch : ::testing::Test, Utilities::Testing::UtilityLayerFixture {
    Utilities::Testing::RecordingRefuelHauls hauls;
    Utilities::PowerSystem power;
    Hazards::Testing::RecordingAlerts alerts;
    ShipConditionAlerts watch;

    void SetUp() override {
        Wires(0, 5, 0);
        Device(0, 1, "fuelgen");
        power.Connect(&layer, &items, &hauls);
        power.TickDay();  // built full, one day burnt: 23 left
        watch.powerSystem = &power;
        watch.alerts = &alerts;
    }
    void SetTank(float fuel) {
        Utilities::PowerSaveState state;
        power.CaptureSaveState(state);
        state.powerDeviceFuel = {{{0, 1, 0}, fuel}};
        power.ApplySaveState(state);
    }
};

TEST_F(FuelWatch, FuelDaysAreTheFuelAboardOverTodaysBurnAndWarnAFewDaysAhead) {
    const FuelOutlook outlook = ReadFuelOutlook(power, nullptr);
    EXPECT_FLOAT_EQ(outlook.onBoard, 23.0f);
    EXPECT_FLOAT_EQ(outlook.burnPerDay, 2.0f);
    EXPECT_FLOAT_EQ(outlook.Days(), 11.5f);

    watch.CheckNow();
    EXPECT_TRUE(alerts.pushed.empty()) << "eleven days of fuel";

    SetTank(5.9f);  // under three days of burn
    watch.CheckNow();
    ASSERT_EQ(alerts.pushed.size(), 1u);
    EXPECT_EQ(alerts.pushed[0].Type, AlertType::LowFuel);
    EXPECT_EQ(alerts.pushed[0].Key, "LowFuel");
    EXPECT_EQ(alerts.pushed[0].Message, "Low fuel: 6 left (2d)");

    SetTank(6.0f);  // exactly three days is not fewer
    watch.CheckNow();
    watch.CheckNow();
    EXPECT_EQ(alerts.pushed.size(), 1u);
    EXPECT_EQ(alerts.removed, std::vector<std::string>{"LowFuel"}) << "taken back once";

    layer.ClearAll();
    power.TickDay();
    EXPECT_EQ(ReadFuelOutlook(power, nullptr).Days(), kForever) << "no generator burns nothing";
}

}  // namespace
}  // namespace Tolvaran::Sim::Alerts
