#pragma once
#include <optional>

#include "Engine/Component.h"
#include "Sim/Alerts/AlertData.h"

namespace Tolvaran::Agents {
class CrewManager;
class IRoomOxygen;
}  // namespace Tolvaran::Agents
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
}

namespace Tolvaran::Sim::Alerts {

class IAlertSink;

// Watches the crew's conditions and tells the player before it is too late: a crew member in a
// room whose air is below breathable, raw food or fuel for only a few more days, a crew member
// whose breath or hunger is near death, a suit outside air close to empty, a crew member cut
// off from air, a powered door shut with no power to open it. Each condition has one alert under a fixed key, refreshed while it lasts (the
// stack's cool-down keeps it from repeating) and taken back when it clears, so these never
// crowd out other alerts.
class ShipConditionAlerts : public Engine::Component {
public:
    Agents::CrewManager* crewManager = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    // Room air; absent: the crew roster's oxygen reference; neither: every room is breathable.
    const Agents::IRoomOxygen* oxygen = nullptr;
    IAlertSink* alerts = nullptr;
    const Utilities::PowerSystem* powerSystem = nullptr;  // absent: no fuel watch
    const Construction::BuildController* build = nullptr;  // absent (or no power system): no door watch

    float checkSeconds = 1.0f;         // game seconds between checks
    float lowFoodDays = 3.0f;          // warn when raw food covers fewer days than this
    float hungerPerFoodUnit = 0.5f;    // hunger one unit of raw food restores when eaten
    float hungerCritical = 0.12f;      // about three days from starving at the usual rate
    float breathCritical = 0.4f;       // one more day without air is fatal
    float suitLowDays = 1.0f;          // warn when a suit outside air has less than this left
    float lowFuelDays = 3.0f;          // warn when the fuel covers fewer days than this

    static constexpr const char* kLowOxygenKey = "LowOxygen";
    static constexpr const char* kLowFoodKey = "LowFood";
    static constexpr const char* kCrewCriticalKey = "CrewCritical";
    static constexpr const char* kSuitLowKey = "SuitLow";
    static constexpr const char* kCutOffKey = "CutOffFromAir";
    static constexpr const char* kLowFuelKey = "LowFuel";
    static constexpr const char* kDoorNoPowerKey = "DoorNoPower";

    void Update() override;
    // Runs the checks now: pushes the alerts that hold and takes back those that cleared.
    void CheckNow();

    std::optional<AlertData> LowOxygenAlert() const;
    std::optional<AlertData> LowFoodAlert() const;
    std::optional<AlertData> CrewCriticalAlert() const;
    std::optional<AlertData> SuitLowAlert() const;
    std::optional<AlertData> CutOffAlert() const;
    std::optional<AlertData> LowFuelAlert() const;
    std::optional<AlertData> DoorNoPowerAlert() const;
    // Raw food units the living crew on the ship eat in `days`.
    float FoodNeededFor(float days) const;

    int PushedCount() const { return _pushed; }

    // What the watch remembers between checks: the time since the last one, which alerts it
    // shows, and how many it pushed. A loaded run goes on with the saved one.
    struct WatchState {
        float timer = 0.0f;
        bool lowOxygenShown = false;
        bool lowFoodShown = false;
        bool crewCriticalShown = false;
        int pushed = 0;
        bool suitLowShown = false;
        bool cutOffShown = false;
        bool lowFuelShown = false;
        bool doorNoPowerShown = false;
    };
    WatchState Watch() const {
        return {_timer, _lowOxygenShown, _lowFoodShown, _crewCriticalShown, _pushed, _suitLowShown, _cutOffShown,
                _lowFuelShown, _doorNoPowerShown};
    }
    void SetWatch(const WatchState& w) {
        _timer = w.timer;
        _lowOxygenShown = w.lowOxygenShown;
        _lowFoodShown = w.lowFoodShown;
        _crewCriticalShown = w.crewCriticalShown;
        _pushed = w.pushed;
        _suitLowShown = w.suitLowShown;
        _cutOffShown = w.cutOffShown;
        _lowFuelShown = w.lowFuelShown;
        _doorNoPowerShown = w.doorNoPowerShown;
    }

private:
    void Report(const std::optional<AlertData>& alert, const char* key, bool& shown);
    const Agents::IRoomOxygen* Oxygen() const;

    float _timer = 0.0f;
    bool _lowOxygenShown = false;
    bool _lowFoodShown = false;
    bool _crewCriticalShown = false;
    bool _suitLowShown = false;
    bool _cutOffShown = false;
    bool _lowFuelShown = false;
    bool _doorNoPowerShown = false;
    int _pushed = 0;
};

}  // namespace Tolvaran::Sim::Alerts
