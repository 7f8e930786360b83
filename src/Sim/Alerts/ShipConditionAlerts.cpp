#include "Sim/Alerts/ShipConditionAlerts.h"

#include "Engine/Host.h"
#include "Sim/Alerts/AlertSink.h"
#include "Agents/CrewManager.h"

namespace Tolvaran::Sim::Alerts {

void ShipConditionAlerts::Update() {
    _timer += GetHost().time.deltaTime;
    if (_timer < checkSeconds) return;
    _timer = 0.0f;
    CheckNow();
}

void ShipConditionAlerts::CheckNow() {
    if (!alerts) return;
    Report(LowOxygenAlert(), kLowOxygenKey, _lowOxygenShown);
    Report(LowFoodAlert(), kLowFoodKey, _lowFoodShown);
    Report(CrewCriticalAlert(), kCrewCriticalKey, _crewCriticalShown);
    Report(SuitLowAlert(), kSuitLowKey, _suitLowShown);
    Report(CutOffAlert(), kCutOffKey, _cutOffShown);
    Report(LowFuelAlert(), kLowFuelKey, _lowFuelShown);
    Report(DoorNoPowerAlert(), kDoorNoPowerKey, _doorNoPowerShown);
}

// A condition that holds is pushed again each check (the stack refreshes its row after the
// cool-down); one that cleared takes its row back once.
void ShipConditionAlerts::Report(const std::optional<AlertData>& alert, const char* key, bool& shown) {
    if (alert) {
        alerts->Push(*alert);
        ++_pushed;
        shown = true;
    } else if (shown) {
        alerts->RemoveByKey(key);
        shown = false;
    }
}

const Agents::IRoomOxygen* ShipConditionAlerts::Oxygen() const {
    if (oxygen) return oxygen;
    return crewManager ? crewManager->oxygenSim : nullptr;
}

}  // namespace Tolvaran::Sim::Alerts
