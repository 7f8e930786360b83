/*
 * Carries the history through saving, loading, hashing, reporting and checking. CaptureState
 * writes the closed days, the running day's alerts and the morning pool; RestoreState reads the
 * same three into locals and hands them to DailyHistory only after its checks pass, so a refused
 * save leaves the present history untouched. The run report uses the same record writer but drops
 * the alert keys. CheckInvariants tests the live history and is stricter about gaps between days
 * than loading is.
 */
#include "Sim/History/HistoryRunState.h"

#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"
#include "Sim/History/DailyHistory.h"
#include "Sim/History/DayRecordJson.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::History {

using Engine::Json;

namespace {

// Expects an empty list: its size serves as the index of the entry being read, counted from 0, so
// a bad third entry is reported as "day record 2".
bool ReadDays(const Json& state, std::vector<DayRecord>& out, std::string& reason) {
    if (!state.contains("days") || !state["days"].is_array()) {
        reason = "\"days\" must be a list";
        return false;
    }
    for (const Json& entry : state["days"]) {
        DayRecord record;
        std::string why;
        if (!ReadDayRecord(entry, record, why)) {
            reason = "day record " + std::to_string(out.size()) + ": " + why;
            return false;
        }
        // Days must rise, which also rules out duplicates: 3 after 3 is refused. 5 after 3 passes
        // here, and CheckInvariants reports the skip.
        if (!out.empty() && record.day <= out.back().day) {
            reason = "day record " + std::to_string(out.size()) + " does not follow the one before it";
            return false;
        }
        out.push_back(std::move(record));
    }
    return true;
}

// Keeps the saved order, which is the order the alerts came in. The keys come along, and Push
// compares new alerts with them after the load.
bool ReadToday(const Json& state, std::vector<DayAlert>& out, std::string& reason) {
    if (!state.contains("today") || !state["today"].is_array()) {
        reason = "\"today\" must be a list";
        return false;
    }
    for (const Json& entry : state["today"]) {
        DayAlert alert;
        if (!ReadDayAlert(entry, alert, reason)) return false;
        out.push_back(std::move(alert));
    }
    return true;
}

}  // namespace

Json HistoryRunState::CaptureState() const {
    Json days = Json::array();
    for (const DayRecord& record : _history.Days()) days.push_back(DayRecordJson(record, true));
    Json today = Json::array();
    for (const DayAlert& alert : _history.TodayAlerts()) today.push_back(DayAlertJson(alert, true));
    return {{"days", std::move(days)}, {"today", std::move(today)}, {"morningPowerPool", _history.MorningPowerPool()}};
}

bool HistoryRunState::RestoreState(const Json& state, std::string& reason) {
    std::vector<DayRecord> days;
    std::vector<DayAlert> today;
    float morningPool = -1.0f;
    if (!ReadDays(state, days, reason) || !ReadToday(state, today, reason) ||
        !Engine::ReadMember(state, "morningPowerPool", morningPool, reason))
        return false;
    // -1 itself must pass: it is what DailyHistory holds until a first morning has been noted, so
    // a run saved before then contains it.
    if (morningPool < -1.0f) {
        reason = "\"morningPowerPool\" out of range";
        return false;
    }
    // The day clock is restored first: a record of a day that has not ended is not a real run.
    if (!days.empty() && _history.dayClock && days.back().day >= _history.dayClock->Day()) {
        // With the clock at day 6 the last record may be of day 5 at most. Testing the last one is
        // enough, because ReadDays has made sure the days rise.
        reason = "a day record of day " + std::to_string(days.back().day) + ", which had not ended";
        return false;
    }
    _history.Restore(std::move(days), std::move(today), morningPool);
    return true;
}

void HistoryRunState::AddToStateHash(Run::StateHasher& hash) const {
    // The history only reads the other systems: the count and the last record pin it.
    const auto& days = _history.Days();
    hash.AddInt(static_cast<std::int64_t>(days.size()));
    hash.AddInt(static_cast<std::int64_t>(_history.TodayAlerts().size()));
    // The counts alone stand for a history without closed days; back() on an empty list would be
    // undefined.
    if (days.empty()) return;
    const DayRecord& last = days.back();
    hash.AddInt(last.day);
    hash.AddFloat(last.oxygenPerCell);
    hash.AddFloat(last.powerConsumed);
    hash.AddInt(last.rawFood);
    hash.AddInt(static_cast<std::int64_t>(last.alerts.size()));
}

void HistoryRunState::AddToRunReport(Json& report) const {
    Json history = Json::array();
    for (const DayRecord& record : _history.Days()) history.push_back(DayRecordJson(record, false));
    // A run that stops during a day (at the launch) ends its history with that day so far.
    if (_history.dayClock && _history.dayClock->SecondsIntoDay() > 0.0f)
        history.push_back(DayRecordJson(_history.Today(), false));
    // The running day is added to this local list only, so writing a report does not close the day
    // or change the stored history.
    report["history"] = std::move(history);
}

// Compares each day with the one before it, so an empty history or a single record has nothing to
// compare. Days 4, 5, 7 give "from day 5 to day 7".
void HistoryRunState::CheckInvariants(std::vector<std::string>& broken) {
    const auto& days = _history.Days();
    for (std::size_t i = 1; i < days.size(); ++i)
        if (days[i].day != days[i - 1].day + 1) {
            broken.push_back("the history skips from day " + std::to_string(days[i - 1].day) + " to day " +
                             std::to_string(days[i].day));
            // Stops at the first gap, so one break in the days yields one message and the test
            // against the clock is left out.
            return;
        }
    // Reached only when the days rise one by one, so the last record is the latest and the only
    // one to hold against the clock.
    if (!days.empty() && _history.dayClock && days.back().day >= _history.dayClock->Day())
        broken.push_back("the history holds a record of day " + std::to_string(days.back().day) +
                         ", which has not ended");
}

}  // namespace Tolvaran::Sim::History
