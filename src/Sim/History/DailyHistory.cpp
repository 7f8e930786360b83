/*
 * Takes the ship's figures from the live systems and joins them with the alerts of the day. Sample
 * reads the figures; Today and OnDayEnding both build on it and add what Push has gathered, but
 * Today copies the alerts and leaves the day running, while OnDayEnding moves them into a stored
 * record. OnDayBegun notes the power pool that Sample later measures the day's draws against, so
 * it has to run before those draws start.
 */
#include "Sim/History/DailyHistory.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Core/ResourceType.h"
#include "Core/Resources/ResourceWorld.h"
#include "Sim/Alerts/AlertKey.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/LifeSupport/FoodSim.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Sim::History {

namespace {

// 30 raw food at 4 a day gives 7.5 days. No need for food, or no conditions to ask, gives -1 and
// avoids a division by zero.
float FoodDaysLeft(int rawFood, const Alerts::ShipConditionAlerts* conditions) {
    const float perDay = conditions ? conditions->FoodNeededFor(1.0f) : 0.0f;
    return perDay > 0.0f ? static_cast<float>(rawFood) / perDay : -1.0f;
}

}  // namespace

float DailyHistory::PowerPool() const { return power ? power->GetGlobalSummary().producedRemaining : 0.0f; }

DayRecord DailyHistory::Sample(int day) const {
    DayRecord r;
    r.day = day;
    r.collapse = dayClock ? dayClock->CollapseLevel() : 0.0f;
    if (oxygen) r.oxygenPerCell = oxygen->AverageOxygenPerTile();
    if (food) r.rawFood = food->Figures().rawFood;
    r.foodDaysLeft = FoodDaysLeft(r.rawFood, conditions);
    if (power) {
        const Utilities::GlobalPowerSummary p = power->GetGlobalSummary();
        r.powerProduced = p.producedInitial;
        r.powerStored = p.stored;
        // What left the day's pool since the morning, and what the batteries gave.
        const float pool = _morningPool >= 0.0f ? std::max(0.0f, _morningPool - p.producedRemaining) : 0.0f;
        // A morning pool of 50 with 20 left, and a battery discharge down from 10 to 4, gives 30 +
        // 6 = 36. The clamps keep a pool that grew since the morning from counting as negative
        // use.
        r.powerConsumed = pool + std::max(0.0f, p.dischargeInitial - p.dischargeRemaining);
        r.fuel = power->GetFuelSummary().fuel;
    }
    if (resourceWorld) r.fuelStock = resourceWorld->GetTotal(Core::ResourceType::Fuel);
    if (water) r.water = water->GetGlobalSummary().stored;
    if (waste) r.waste = waste->GetGlobalSummary().stored;
    if (crew) r.crewAlive = crew->AliveCount();
    return r;
}

DayRecord DailyHistory::Today() const {
    // Without a clock the number of closed days stands in for the day.
    DayRecord r = Sample(dayClock ? dayClock->Day() : static_cast<int>(_days.size()));
    r.alerts = _today;
    return r;
}

void DailyHistory::OnDayEnding(int day) {
    DayRecord r = Sample(day);
    r.alerts = std::move(_today);
    // A moved-from vector has no guaranteed content, so it is cleared before the next day's alerts
    // go in.
    _today.clear();
    _days.push_back(std::move(r));
}

void DailyHistory::OnDayBegun(int) { _morningPool = PowerPool(); }

void DailyHistory::Push(const Alerts::AlertData& alert) {
    // A condition alert is pushed again every few seconds while it lasts: a day keeps it once.
    std::string key = Alerts::AlertKey(alert);
    if (std::any_of(_today.begin(), _today.end(), [&](const DayAlert& a) { return a.key == key; })) return;
    _today.push_back({alert.Type, alert.Message, std::move(key)});
}

// Takes the values unchecked; HistoryRunState::RestoreState tests them before it calls this.
void DailyHistory::Restore(std::vector<DayRecord> days, std::vector<DayAlert> today, float morningPool) {
    _days = std::move(days);
    _today = std::move(today);
    _morningPool = morningPool;
}

}  // namespace Tolvaran::Sim::History
