#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/DailySystems.h"
#include "Sim/History/DayRecord.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Alerts {
class ShipConditionAlerts;
}
namespace Tolvaran::Sim::LifeSupport {
class FoodSim;
class OxygenSim;
}  // namespace Tolvaran::Sim::LifeSupport
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
}  // namespace Tolvaran::Sim::Utilities

namespace Tolvaran::Sim::History {

// The run's history: one record per day that ended, read from the systems as the day ends, with
// the alerts the player was shown during it. The alert stack hands it every alert it accepts.
// Absent systems leave their figures at zero.
class DailyHistory : public Engine::Component, public IDayRecorder, public Alerts::IAlertSink {
public:
    const Phase1Manager* dayClock = nullptr;  // the day and the collapse level
    const LifeSupport::OxygenSim* oxygen = nullptr;
    const LifeSupport::FoodSim* food = nullptr;
    const Utilities::PowerSystem* power = nullptr;
    const Utilities::WaterSystem* water = nullptr;
    const Utilities::WasteSystem* waste = nullptr;
    const Agents::CrewManager* crew = nullptr;
    const Core::Resources::ResourceWorld* resourceWorld = nullptr;
    const Alerts::ShipConditionAlerts* conditions = nullptr;  // how much food a day takes

    // The days that ended, oldest first.
    const std::vector<DayRecord>& Days() const { return _days; }
    // The alerts of the day in progress, in the order they came.
    const std::vector<DayAlert>& TodayAlerts() const { return _today; }
    // The day in progress as far as it went: the figures now and its alerts so far.
    DayRecord Today() const;
    // The ship's figures now as the record of `day` holds them, without alerts.
    DayRecord Sample(int day) const;

    void OnDayEnding(int day) override;
    void OnDayBegun(int day) override;
    void Push(const Alerts::AlertData& alert) override;

    // Power left in the day's pool after the morning settled it: the day's draws are measured
    // from it. Negative: not known (the first day, or a run saved before it was kept).
    float MorningPowerPool() const { return _morningPool; }
    // The history as a restored run had it.
    void Restore(std::vector<DayRecord> days, std::vector<DayAlert> today, float morningPool);

private:
    float PowerPool() const;

    std::vector<DayRecord> _days;
    std::vector<DayAlert> _today;
    float _morningPool = -1.0f;
};

}  // namespace Tolvaran::Sim::History
