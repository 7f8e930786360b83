/*
 * Saves, restores, hashes, reports and checks the alert stack through its public accessors,
 * together with the memory of the condition watch when there is one. CaptureState and RestoreState
 * mirror each other: what RowJson writes, ReadRow reads back under the same names, so a change to
 * one needs the same change in the other. RestoreState parses the whole record into locals before
 * it touches the stack, so a record that fails to parse returns false with a reason and leaves the
 * current rows alone.
 */
#include "UI/Alerts/AlertsRunState.h"

#include <algorithm>
#include <optional>

#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "UI/Alerts/AlertItemUI.h"
#include "UI/Alerts/AlertStackUI.h"

namespace Tolvaran::UI::Alerts {

using Engine::Json;
using Engine::ReadMember;
using Sim::Alerts::AlertData;
using Sim::Alerts::AlertType;

namespace {

// The type is stored by name, so reordering the enum does not change what a saved row means, while
// renaming a type makes rows saved under the old name fail to load. The search relies on the enum
// values running from 0 to kAlertTypeCount - 1 without gaps. On failure out is left untouched.
bool ReadAlertType(const Json& record, AlertType& out, std::string& reason) {
    std::string name;
    if (!ReadMember(record, "type", name, reason)) return false;
    for (int i = 0; i < Sim::Alerts::kAlertTypeCount; ++i)
        if (Sim::Alerts::AlertTypeName(static_cast<AlertType>(i)) == name) {
            out = static_cast<AlertType>(i);
            return true;
        }
    reason = "\"type\" is not an alert type: " + Engine::QuoteValue(record["type"]);
    return false;
}

// The expiry is an absolute game time, not the time left: a row pushed at 100 with an 8 second
// lifetime is saved as 108. It therefore only makes sense against a clock that carries on from the
// saved run.
Json RowJson(const AlertData& row) {
    Json out = {{"type", std::string(Sim::Alerts::AlertTypeName(row.Type))},
                {"message", row.Message},
                {"key", row.Key},
                {"expiresAt", row.ExpiresAt},
                {"hasCell", row.HasCell},
                {"hasWorldPos", row.HasWorldPos}};
    if (row.HasCell) out["cell"] = {{"x", row.Cell.x}, {"y", row.Cell.y}, {"z", row.Cell.z}};
    if (row.HasWorldPos) out["worldPos"] = {{"x", row.WorldPos.x}, {"y", row.WorldPos.y}, {"z", row.WorldPos.z}};
    return out;
}

bool ReadRow(const Json& record, AlertData& row, std::string& reason) {
    if (!ReadAlertType(record, row.Type, reason) || !ReadMember(record, "message", row.Message, reason) ||
        !ReadMember(record, "key", row.Key, reason) || !ReadMember(record, "expiresAt", row.ExpiresAt, reason) ||
        !ReadMember(record, "hasCell", row.HasCell, reason) || !ReadMember(record, "hasWorldPos", row.HasWorldPos, reason))
        return false;
    // RestoreRows would skip a row without a key silently; refusing it here makes the whole
    // restore fail with a reason instead.
    if (row.Key.empty()) {
        reason = "an alert row has an empty \"key\"";
        return false;
    }
    if (row.HasCell) {
        // One branch is a fresh Json, so the conditional yields a temporary, which the const
        // reference keeps alive to the end of this block. A missing cell is thus read as an empty
        // value rather than looked up.
        const Json& c = record.contains("cell") ? record["cell"] : Json();
        if (!ReadMember(c, "x", row.Cell.x, reason) || !ReadMember(c, "y", row.Cell.y, reason) ||
            !ReadMember(c, "z", row.Cell.z, reason))
            return false;
    }
    if (row.HasWorldPos) {
        const Json& p = record.contains("worldPos") ? record["worldPos"] : Json();
        if (!ReadMember(p, "x", row.WorldPos.x, reason) || !ReadMember(p, "y", row.WorldPos.y, reason) ||
            !ReadMember(p, "z", row.WorldPos.z, reason))
            return false;
    }
    return true;
}

}  // namespace

// Rows are written oldest first, the order RestoreRows needs to rebuild the display and to tell
// which rows are newest. Without a watch the "conditions" member is left out, which ReadWatch
// accepts.
Json AlertsRunState::CaptureState() const {
    Json rows = Json::array();
    for (const AlertData& row : _stack.SavedRows()) rows.push_back(RowJson(row));
    Json lastPush = Json::array();
    for (const auto& [key, time] : _stack.LastPushTimes()) lastPush.push_back({{"key", key}, {"time", time}});
    Json out = {{"pushed", _stack.PushedCount()}, {"rows", rows}, {"lastPush", lastPush}};
    if (_conditions) {
        const auto w = _conditions->Watch();
        out["conditions"] = {{"timer", w.timer},
                             {"lowOxygenShown", w.lowOxygenShown},
                             {"lowFoodShown", w.lowFoodShown},
                             {"crewCriticalShown", w.crewCriticalShown},
                             {"pushed", w.pushed},
                             {"suitLowShown", w.suitLowShown},
                             {"cutOffShown", w.cutOffShown},
                             {"lowFuelShown", w.lowFuelShown},
                             {"doorNoPowerShown", w.doorNoPowerShown}};
    }
    return out;
}

namespace {

// The watch's record is optional: a run saved before it was kept starts the watch afresh.
bool ReadWatch(const Json& state, std::optional<Sim::Alerts::ShipConditionAlerts::WatchState>& out,
               std::string& reason) {
    // Success with out still empty: RestoreState then makes no SetWatch call.
    if (!state.contains("conditions")) return true;
    const Json& c = state.at("conditions");
    Sim::Alerts::ShipConditionAlerts::WatchState w;
    if (!ReadMember(c, "timer", w.timer, reason) || !ReadMember(c, "lowOxygenShown", w.lowOxygenShown, reason) ||
        !ReadMember(c, "lowFoodShown", w.lowFoodShown, reason) ||
        !ReadMember(c, "crewCriticalShown", w.crewCriticalShown, reason) || !ReadMember(c, "pushed", w.pushed, reason))
        return false;
    // The deadline watches came later; a run saved before them starts them afresh.
    for (auto [name, flag] : {std::pair{"suitLowShown", &w.suitLowShown}, std::pair{"cutOffShown", &w.cutOffShown},
                              std::pair{"lowFuelShown", &w.lowFuelShown},
                              std::pair{"doorNoPowerShown", &w.doorNoPowerShown}})
        if (c.contains(name) && !ReadMember(c, name, *flag, reason)) return false;
    // Assigned only after every read has succeeded, so a half-read watch never gets out.
    out = w;
    return true;
}

}  // namespace

bool AlertsRunState::RestoreState(const Json& state, std::string& reason) {
    int pushed = 0;
    if (!ReadMember(state, "pushed", pushed, reason)) return false;
    // Presence is tested before each lookup, and the list check lets the loops below take the
    // elements as records.
    if (!state.contains("rows") || !state["rows"].is_array() || !state.contains("lastPush") ||
        !state["lastPush"].is_array()) {
        reason = "\"rows\" and \"lastPush\" must be lists";
        return false;
    }
    std::vector<AlertData> rows;
    for (const Json& record : state["rows"]) {
        AlertData row;
        if (!ReadRow(record, row, reason)) return false;
        rows.push_back(std::move(row));
    }
    std::map<std::string, float> lastPush;
    for (const Json& record : state["lastPush"]) {
        std::string key;
        float time = 0.0f;
        if (!ReadMember(record, "key", key, reason) || !ReadMember(record, "time", time, reason)) return false;
        // If a key is listed twice, the later time wins.
        lastPush[key] = time;
    }
    std::optional<Sim::Alerts::ShipConditionAlerts::WatchState> watch;
    if (!ReadWatch(state, watch, reason)) return false;
    // RestoreRows keeps only the newest rows that fit, and the first of those that share a key, so
    // a capture taken right afterwards can hold fewer rows than the record did.
    _stack.RestoreRows(rows, std::move(lastPush), pushed);
    // A watch record is parsed and checked even when there is no watch to receive it; it is then
    // dropped.
    if (watch && _conditions) _conditions->SetWatch(*watch);
    return true;
}

// Covers the accepted count and each row's key, message and expiry, in display order. Type,
// target, cool-down clocks and the condition watch are not fed in, so a difference in those alone
// does not show in the hash.
void AlertsRunState::AddToStateHash(Run::StateHasher& hash) const {
    hash.AddInt(_stack.PushedCount());
    for (const AlertData& row : _stack.SavedRows()) {
        hash.Add(row.Key);
        hash.Add(row.Message);
        hash.AddFloat(row.ExpiresAt);
    }
}

void AlertsRunState::AddToRunReport(Json& report) const {
    Json shown = Json::array();
    for (const std::string& key : _stack.Order())
        if (const AlertItemUI* item = _stack.Item(key)) shown.push_back(item->Message());
    report["alerts"] = {{"pushed", _stack.PushedCount()}, {"shownNow", _stack.ShownCount()}, {"shown", shown}};
}

void AlertsRunState::CheckInvariants(std::vector<std::string>& broken) {
    // Uses the same floor of one as Push: with maxVisible at 0 the stack may still show a single
    // row, and that is not reported.
    if (_stack.ShownCount() > std::max(1, _stack.maxVisible))
        broken.push_back("alert stack shows " + std::to_string(_stack.ShownCount()) + " rows, more than " +
                         std::to_string(_stack.maxVisible));
    // Looks for keys in _order that have no item in the map. The stack's own Update drops such
    // keys, so one is seen here only if the check runs before that.
    for (const std::string& key : _stack.Order())
        if (!_stack.Item(key)) broken.push_back("alert row listed without its row: " + key);
}

}  // namespace Tolvaran::UI::Alerts
