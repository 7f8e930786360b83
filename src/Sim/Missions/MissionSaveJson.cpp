/*
 * Converts the mission save state to JSON and back. Writing copies each field under a fixed name;
 * reading demands the same names and checks type and range through Reader, which reports the first
 * problem with its path. The loaded state is built in a local object and handed over only after
 * every list has passed, so a refused save leaves the caller's state untouched.
 */
#include "Sim/Missions/MissionSaveJson.h"

#include <cmath>

namespace Tolvaran::Sim::Missions {

using Engine::Json;

namespace {

// Serves both as the longest list and as the highest roster place accepted in one.
constexpr int kMaxListLength = 1024;  // missions, crew places or rewards in one list
// Fits in a 32-bit int, so values checked against it can be narrowed without overflow.
constexpr long long kMaxCount = 1000000000;

// Starts as an array, so an empty vector is written as [] and not as null, which IntList would
// refuse.
Json Ints(const std::vector<int>& values) {
    Json out = Json::array();
    for (int v : values) out.push_back(v);
    return out;
}

// Reads fields of one object; the first problem wins and names the field.
struct Reader {
    // The object and the reason are held by reference, so both must outlive the reader. The path
    // is the prefix put before a field name in messages.
    const Json& object;
    std::string path;
    std::string& reason;

    // Returns false so that a check can report and leave in one statement. A missing list in the
    // third active mission reads "missions: active[2].crew is missing".
    bool Fail(const std::string& field, const std::string& what) {
        reason = "missions: " + path + field + " " + what;
        return false;
    }
    // Both bounds are inclusive. The range is tested as long long before the cast, so a large
    // number is refused and not cut down to a wrong int.
    bool Int(const char* field, long long low, long long high, int& out) {
        if (!object.contains(field)) return Fail(field, "is missing");
        const Json& v = object.at(field);
        if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
            return Fail(field, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        out = static_cast<int>(v.get<long long>());
        return true;
    }
    // Accepts whole numbers too, but no negative or non-finite value.
    bool Float(const char* field, float& out) {
        if (!object.contains(field)) return Fail(field, "is missing");
        const Json& v = object.at(field);
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1e9)
            return Fail(field, "must be a number from 0 to 1e9");
        out = v.get<float>();
        return true;
    }
    bool Text(const char* field, std::string& out) {
        if (!object.contains(field)) return Fail(field, "is missing");
        if (!object.at(field).is_string() || object.at(field).get<std::string>().size() > 256)
            return Fail(field, "must be a text of at most 256 characters");
        out = object.at(field).get<std::string>();
        return true;
    }
    // The cast itself checks nothing, so the range 0 to 4 is what keeps unknown numbers out. A
    // focus with a higher value would need this bound raised.
    bool Focus(MissionFocus& out) {
        int focus = 0;
        if (!Int("focus", 0, 4, focus)) return false;
        out = static_cast<MissionFocus>(focus);
        return true;
    }
    // Appends without clearing, so the caller must pass an empty vector. On failure it may hold
    // the entries read before the bad one.
    bool IntList(const char* field, std::vector<int>& out) {
        if (!object.contains(field)) return Fail(field, "is missing");
        const Json& list = object.at(field);
        if (!list.is_array() || list.size() > kMaxListLength) return Fail(field, "must be a list of roster places");
        for (const Json& v : list) {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > kMaxListLength)
                return Fail(field, "must hold roster places from 0 to " + std::to_string(kMaxListLength));
            out.push_back(static_cast<int>(v.get<long long>()));
        }
        return true;
    }
    // Hands out a pointer into the parsed JSON, not a copy, so it is valid only as long as that
    // JSON. Entries are checked to be objects here because the readers look up fields in them by
    // name.
    bool List(const char* field, const Json*& out) {
        if (!object.contains(field)) return Fail(field, "is missing");
        out = &object.at(field);
        if (!out->is_array() || out->size() > kMaxListLength) return Fail(field, "must be a list");
        for (const Json& entry : *out)
            if (!entry.is_object()) return Fail(field, "must hold objects");
        return true;
    }
};

bool ReadActive(const Json& j, std::size_t index, SavedActiveMission& m, std::string& reason) {
    Reader r{j, "active[" + std::to_string(index) + "].", reason};
    // The chain stops at the first failing field, so a later one cannot overwrite its reason.
    return r.Int("daysRemaining", 0, 100000, m.daysRemaining) &&
           r.Int("originalDurationDays", 0, 100000, m.originalDurationDays) && r.Focus(m.focus) &&
           r.Text("siteTitle", m.siteTitle) && r.IntList("crew", m.crew);
}

bool ReadPending(const Json& j, std::size_t index, SavedPendingLaunch& p, std::string& reason) {
    Reader r{j, "pending[" + std::to_string(index) + "].", reason};
    int x = 0, y = 0;
    bool ok = r.Int("planId", 0, kMaxCount, p.planId) && r.Int("siteId", -kMaxCount, kMaxCount, p.siteId) &&
              r.Focus(p.focus) && r.Text("title", p.title) && r.Int("durationDays", 0, 100000, p.durationDays) &&
              r.Int("launchCellX", -kMaxCount, kMaxCount, x) && r.Int("launchCellY", -kMaxCount, kMaxCount, y) &&
              r.IntList("assignedCrew", p.assignedCrew) && r.IntList("readyCrew", p.readyCrew) &&
              r.Int("requestedOnDay", 0, kMaxCount, p.requestedOnDay);
    // Only x and y are stored, and z is set to 0. This runs even after a failure, when the caller
    // discards the launch.
    p.launchCell = {x, y, 0};
    return ok;
}

}  // namespace

// The names written here must match those in MissionSaveStateFromJson and its helpers, since a
// missing field makes loading fail.
Json MissionSaveStateToJson(const MissionSaveState& s) {
    Json active = Json::array();
    for (const auto& m : s.active)
        active.push_back({{"daysRemaining", m.daysRemaining},
                          {"originalDurationDays", m.originalDurationDays},
                          {"focus", static_cast<int>(m.focus)},
                          {"siteTitle", m.siteTitle},
                          {"crew", Ints(m.crew)}});
    Json pending = Json::array();
    for (const auto& p : s.pending)
        pending.push_back({{"planId", p.planId},
                           {"siteId", p.siteId},
                           {"focus", static_cast<int>(p.focus)},
                           {"title", p.title},
                           {"durationDays", p.durationDays},
                           {"launchCellX", p.launchCell.x},
                           {"launchCellY", p.launchCell.y},
                           {"assignedCrew", Ints(p.assignedCrew)},
                           {"readyCrew", Ints(p.readyCrew)},
                           {"requestedOnDay", p.requestedOnDay}});
    Json undelivered = Json::array();
    for (const auto& u : s.undelivered) undelivered.push_back({{"resourceType", u.resourceType}, {"amount", u.amount}});
    return {{"collapsePressure", s.collapsePressure},
            {"collapseEscalationModifier", s.collapseEscalationModifier},
            {"completedMissions", s.completedMissions},
            {"completedFuelRaids", s.completedFuelRaids},
            {"completedPersonnelExtractions", s.completedPersonnelExtractions},
            {"currentDay", s.currentDay},
            {"nextPlanId", s.nextPlanId},
            {"active", active},
            {"pending", pending},
            {"undelivered", undelivered}};
}

// Returns false with a reason at the first problem. On success the reason is not touched.
bool MissionSaveStateFromJson(const Json& json, MissionSaveState& out, std::string& reason) {
    if (!json.is_object()) {
        reason = "missions: the saved state must be an object";
        return false;
    }
    MissionSaveState s;
    // The empty path makes top-level fields appear by their bare name, as in "missions: currentDay
    // is missing".
    Reader r{json, "", reason};
    const Json* active = nullptr;
    const Json* pending = nullptr;
    const Json* undelivered = nullptr;
    // Once this test has passed, the three list pointers are set and can be used below. The next
    // plan id starts at 1, so 0 is refused.
    if (!r.Float("collapsePressure", s.collapsePressure) ||
        !r.Float("collapseEscalationModifier", s.collapseEscalationModifier) ||
        !r.Int("completedMissions", 0, kMaxCount, s.completedMissions) ||
        !r.Int("completedFuelRaids", 0, kMaxCount, s.completedFuelRaids) ||
        !r.Int("completedPersonnelExtractions", 0, kMaxCount, s.completedPersonnelExtractions) ||
        !r.Int("currentDay", 0, kMaxCount, s.currentDay) || !r.Int("nextPlanId", 1, kMaxCount, s.nextPlanId) ||
        !r.List("active", active) || !r.List("pending", pending) || !r.List("undelivered", undelivered))
        return false;
    // Indexes in messages count from 0, as in the JSON array.
    for (std::size_t i = 0; i < active->size(); ++i) {
        SavedActiveMission m;
        if (!ReadActive((*active)[i], i, m, reason)) return false;
        s.active.push_back(std::move(m));
    }
    for (std::size_t i = 0; i < pending->size(); ++i) {
        SavedPendingLaunch p;
        if (!ReadPending((*pending)[i], i, p, reason)) return false;
        s.pending.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < undelivered->size(); ++i) {
        Reader u{(*undelivered)[i], "undelivered[" + std::to_string(i) + "].", reason};
        SavedUndeliveredReward reward;
        // A resource type outside 0 to 7 or a negative amount rejects the whole save, not just
        // this entry.
        if (!u.Int("resourceType", 0, 7, reward.resourceType) || !u.Int("amount", 0, kMaxCount, reward.amount))
            return false;
        s.undelivered.push_back(reward);
    }
    // The single point where the caller's state is replaced.
    out = std::move(s);
    return true;
}

}  // namespace Tolvaran::Sim::Missions
