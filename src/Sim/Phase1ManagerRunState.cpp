/*
 * Carries the day clock's day, collapse level and seconds into the day to and from saved state by
 * two routes, JSON and the typed SavedDayClock record. Both restores pass the values through
 * ApplySaveState and then SetSecondsIntoDay, which cuts the time to the day's length.
 */
#include "Sim/Phase1Manager.h"

#include <algorithm>

#include "Engine/JsonRead.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"
#include "Sim/SavedDayClock.h"

namespace Tolvaran::Sim {

Engine::Json Phase1Manager::CaptureState() const {
    return {{"day", _day}, {"collapse", _collapse}, {"secondsIntoDay", _timer}};
}

bool Phase1Manager::RestoreState(const Engine::Json& state, std::string& reason) {
    int day = 0;
    float collapse = 0.0f;
    float secondsIntoDay = 0.0f;
    // All three members are read into locals first, so a missing or unreadable one leaves the
    // clock as it was.
    if (!Engine::ReadMember(state, "day", day, reason) || !Engine::ReadMember(state, "collapse", collapse, reason) ||
        !Engine::ReadMember(state, "secondsIntoDay", secondsIntoDay, reason))
        return false;
    ApplySaveState(day, collapse);
    // Set after ApplySaveState so that the saved time is what the timer ends up with.
    SetSecondsIntoDay(secondsIntoDay);
    return true;
}

void Phase1Manager::CaptureFileRecords(Run::SaveFileRecords& file) const {
    if (auto* saved = file.Find<SavedDayClock>()) *saved = {_day, _collapse, _timer};
}

void Phase1Manager::RestoreFileRecords(const Run::SaveFileRecords& file) {
    const auto* saved = file.Find<SavedDayClock>();
    if (!saved) return;
    ApplySaveState(saved->day, saved->collapse);
    // An absent value skips the setter, while a stored 0 still goes through it.
    if (saved->secondsIntoDay) SetSecondsIntoDay(*saved->secondsIntoDay);
}

// A day is never longer than secondsPerDay, so a larger figure is a damaged record.
void Phase1Manager::SetSecondsIntoDay(float seconds) { _timer = std::clamp(seconds, 0.0f, secondsPerDay); }

void Phase1Manager::AddToStateHash(Run::StateHasher& hash) const {
    hash.AddInt(_day);
    hash.AddFloat(_collapse);
}

void Phase1Manager::AddToRunReport(Engine::Json& report) const {
    report["day"] = _day;
    report["collapse"] = _collapse;
}

}  // namespace Tolvaran::Sim
