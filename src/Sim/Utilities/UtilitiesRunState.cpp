#include "Sim/Utilities/UtilitiesRunState.h"

#include "Build/BuildController.h"
#include "Run/StateHasher.h"
#include "Sim/Utilities/PoweredDoorRecord.h"
#include "Sim/Utilities/UtilitiesState.h"

namespace Tolvaran::Sim::Utilities {

namespace {

template <typename Map>
void HashCellMap(Run::StateHasher& hash, const Map& map) {
    hash.AddInt(static_cast<std::int64_t>(map.size()));
    for (const auto& [cell, value] : map) {
        hash.AddInt(cell.x);
        hash.AddInt(cell.y);
        hash.AddFloat(value);
    }
}

}  // namespace

Engine::Json UtilitiesRunState::CaptureState() const { return CaptureUtilities(_power, _water, _waste); }

bool UtilitiesRunState::RestoreState(const Engine::Json& state, std::string& reason) {
    return RestoreUtilities(state, _power, _water, _waste, reason);
}

void UtilitiesRunState::AddToStateHash(Run::StateHasher& hash) const {
    HashCellMap(hash, _power.BatteryCharge());
    HashCellMap(hash, _power.DeviceFuel());
    const GlobalPowerSummary p = _power.GetGlobalSummary();
    for (float v : {p.producedRemaining, p.producedInitial, p.dischargeRemaining, p.dischargeInitial}) hash.AddFloat(v);
    HashCellMap(hash, _water.TankWater());
    const GlobalWaterSummary w = _water.GetGlobalSummary();
    hash.AddFloat(w.deliveredBudget);
    hash.AddFloat(w.deliveredSoFar);
    HashCellMap(hash, _waste.TankWaste());
}

void UtilitiesRunState::AddToRunReport(Engine::Json& report) const {
    AddUtilitiesToReport(report, _power, _water, _waste);
    if (!_build.Grid()) return;
    Engine::Json& doors = report["power"]["poweredDoors"];
    doors = PoweredDoorCounts(*_build.Grid(), _build, _power);
    if (_doorRecord) {
        doors["daysWatched"] = _doorRecord->DaysWatched();
        doors["daysUnpowered"] = _doorRecord->DaysUnpowered();
    }
}

void UtilitiesRunState::CheckInvariants(std::vector<std::string>& broken) {
    CheckUtilityInvariants(_power, _water, _waste, &_build, _build.UtilityGrid(), broken);
}

}  // namespace Tolvaran::Sim::Utilities
