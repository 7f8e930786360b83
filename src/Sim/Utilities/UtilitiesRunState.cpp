/*
 * Carries the power, water and waste systems through saving, loading, hashing, reporting and
 * checking a run, leaving most of the work to shared free functions. State leaves by two routes: a
 * JSON entry with the systems' lists and the door record's counts, and typed records in the save
 * file that the systems fill themselves. Restoring checks the door counts before it touches a
 * system, so a refused entry changes nothing.
 */
#include "Sim/Utilities/UtilitiesRunState.h"

#include "Construction/BuildController.h"
#include "Engine/JsonRead.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "Sim/Utilities/PoweredDoorRecord.h"
#include "Sim/Utilities/UtilitiesState.h"

namespace Tolvaran::Sim::Utilities {

namespace {

template <typename Map>
void HashCellMap(Run::StateHasher& hash, const Map& map) {
    // The size goes in first so that neighbouring maps cannot run together: one cell followed by
    // an empty map hashes differently from an empty map followed by that cell.
    hash.AddInt(static_cast<std::int64_t>(map.size()));
    for (const auto& [cell, value] : map) {
        hash.AddInt(cell.x);
        hash.AddInt(cell.y);
        hash.AddFloat(value);
    }
}

}  // namespace

Engine::Json UtilitiesRunState::CaptureState() const {
    Engine::Json state = CaptureUtilities(_power, _water, _waste);
    if (_doorRecord)
        state["poweredDoorDays"] = {{"lastDay", _doorRecord->LastDay()},
                                    {"watched", _doorRecord->DaysWatched()},
                                    {"unpowered", _doorRecord->DaysUnpowered()}};
    return state;
}

// The door record's days are optional: a run saved before they were kept counts afresh.
void UtilitiesRunState::CaptureFileRecords(Run::SaveFileRecords& file) const {
    if (auto* power = file.Find<PowerSaveState>()) _power.CaptureSaveState(*power);
    if (auto* water = file.Find<WaterSaveState>()) _water.CaptureSaveState(*water);
    if (auto* waste = file.Find<WasteSaveState>()) _waste.CaptureSaveState(*waste);
}

// A record that Find does not return leaves its system as it was, whereas a list missing from the
// JSON entry is applied as an empty one.
void UtilitiesRunState::RestoreFileRecords(const Run::SaveFileRecords& file) {
    if (const auto* power = file.Find<PowerSaveState>()) _power.ApplySaveState(*power);
    if (const auto* water = file.Find<WaterSaveState>()) _water.ApplySaveState(*water);
    if (const auto* waste = file.Find<WasteSaveState>()) _waste.ApplySaveState(*waste);
}

bool UtilitiesRunState::RestoreState(const Engine::Json& state, std::string& reason) {
    int lastDay = 0, watched = 0, unpowered = 0;
    const bool hasDoorDays = state.is_object() && state.contains("poweredDoorDays");
    if (hasDoorDays) {
        const Engine::Json& days = state.at("poweredDoorDays");
        if (!Engine::ReadMember(days, "lastDay", lastDay, reason) || !Engine::ReadMember(days, "watched", watched, reason) ||
            !Engine::ReadMember(days, "unpowered", unpowered, reason))
            return false;
        // The record raises the watched count whenever it raises the unpowered one, so 3 unpowered
        // days out of 2 watched cannot come from a real run.
        if (watched < 0 || unpowered < 0 || unpowered > watched) {
            reason = "the powered doors' days are out of range";
            return false;
        }
    }
    // Runs after the door checks because it changes the systems once it succeeds; a refusal later
    // than this would leave the run half restored.
    if (!RestoreUtilities(state, _power, _water, _waste, reason)) return false;
    if (hasDoorDays && _doorRecord) _doorRecord->Restore(lastDay, watched, unpowered);
    return true;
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
    // Must follow AddUtilitiesToReport, which assigns the whole "power" section and would drop
    // anything added to it earlier.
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
