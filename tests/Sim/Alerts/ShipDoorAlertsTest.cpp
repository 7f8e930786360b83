#include <gtest/gtest.h>

#include <algorithm>

#include "Construction/BuildControllerFixture.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Hazards/HazardsFixture.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Alerts {
namespace {

using Construction::Testing::CellCoord;

// A ship with a fuelled generator wired to an airlock door at (5, 5), a second airlock door at
// (12, 5) on no wire, and the ship condition watch over both.
struct DoorPowerWatch : Construction::Testing::BuildControllerFixture {
    Utilities::PowerSystem* power = nullptr;
    Hazards::Testing::RecordingAlerts alerts;
    ShipConditionAlerts watch;
    const CellCoord wired{5, 5, 0}, unwired{12, 5, 0};

    void SetUp() override {
        Load();
        FloorRect(0, 0, 16, 10);
        power = &host.scenes.ActiveScene()->CreateObject("Power").AddComponent<Utilities::PowerSystem>();
        power->Connect(build->UtilityGrid(), build, nullptr);
        build->powerSystem = power;
        for (int y = 1; y <= 4; ++y) build->UtilityGrid()->SetWire({5, y, 0}, "power_wire");
        build->UtilityGrid()->SetDevice({5, 0, 0}, "fuel_generator", 0);
        for (CellCoord door : {wired, unwired}) {
            ASSERT_TRUE(Designate("door_airlock", door));
            ASSERT_TRUE(build->TryBuildNowFromBlueprint(door));  // built open
        }
        power->TickDay();
        watch.powerSystem = power;
        watch.build = build;
        watch.alerts = &alerts;
    }
    void SetTank(float fuel) {
        Utilities::PowerSaveState state;
        power->CaptureSaveState(state);
        state.powerDeviceFuel = {{{5, 0, 0}, fuel}};
        power->ApplySaveState(state);
        power->TickDay();
    }
    bool Sealed(CellCoord c) { return G().GetCell(c).DoorSealed; }
    // The door watch's rows only (an empty tank also warns of low fuel).
    std::vector<AlertData> DoorAlerts() const {
        std::vector<AlertData> rows;
        for (const AlertData& a : alerts.pushed)
            if (a.Type == AlertType::DoorNoPower) rows.push_back(a);
        return rows;
    }
    int DoorAlertsTakenBack() const { return static_cast<int>(std::count(alerts.removed.begin(), alerts.removed.end(), "DoorNoPower")); }
};

// The door the power check shuts is named with its cell until power comes back; a door on no
// wire, which never had power, is not.
TEST_F(DoorPowerWatch, AnAirlockDoorShutForWantOfPowerWarnsUntilPowerReturns) {
    ASSERT_TRUE(power->CanDrawNear(wired, 1.0f, Construction::BuildController::kDoorPowerRadius));
    build->ToggleDoorAt(wired);  // shut by hand while the power holds
    watch.CheckNow();
    EXPECT_TRUE(DoorAlerts().empty()) << "a shut door that power can open";

    build->ToggleDoorAt(wired);
    ASSERT_FALSE(Sealed(wired));
    SetTank(0.0f);
    build->EnforcePoweredDoorSeals();
    ASSERT_TRUE(Sealed(wired));
    watch.CheckNow();
    ASSERT_EQ(DoorAlerts().size(), 1u);
    const AlertData alert = DoorAlerts()[0];
    EXPECT_EQ(alert.Type, AlertType::DoorNoPower);
    EXPECT_EQ(alert.Key, "DoorNoPower");
    EXPECT_EQ(alert.Message, "Airlock door at 5, 5 has no power: it stays shut");
    EXPECT_TRUE(alert.HasCell);
    EXPECT_EQ(alert.Cell, wired) << "a click shows the door";

    build->UtilityGrid()->SetWire({12, 4, 0}, "power_wire");
    build->UtilityGrid()->SetWire({11, 4, 0}, "power_wire");
    for (int x = 6; x <= 10; ++x) build->UtilityGrid()->SetWire({x, 4, 0}, "power_wire");
    power->TickDay();
    build->EnforcePoweredDoorSeals();
    watch.CheckNow();
    ASSERT_EQ(DoorAlerts().size(), 2u);
    EXPECT_EQ(DoorAlerts()[1].Message, "2 airlock doors have no power: they stay shut (one at 5, 5)");

    SetTank(20.0f);
    watch.CheckNow();
    watch.CheckNow();
    EXPECT_EQ(DoorAlerts().size(), 2u);
    EXPECT_EQ(DoorAlertsTakenBack(), 1) << "taken back once power can open them";
    EXPECT_TRUE(Sealed(wired)) << "the door stays shut until someone opens it";
}

}  // namespace
}  // namespace Tolvaran::Sim::Alerts
