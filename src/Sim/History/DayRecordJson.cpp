/*
 * Turns day records and their alerts into JSON and reads them back with checks. The writer lists
 * its entries by hand, while the reader walks two tables of names and member pointers, first to
 * read the figures and then to test their ranges. The food days go their own way, because a
 * negative count is written as null. A read stops at the first problem with a reason and may leave
 * its output half filled, so callers read into a record they can throw away.
 */
#include "Sim/History/DayRecordJson.h"

#include "Engine/JsonRead.h"

namespace Tolvaran::Sim::History {

using Engine::Json;

namespace {

// The figures read back as plain non-negative numbers, by their names in the report.
struct FloatFigure {
    // Serves as the JSON key and as the name in the error text, so it must match the key
    // DayRecordJson writes.
    const char* name;
    float DayRecord::*member;
};
// A figure added to DayRecord needs an entry here or in kIntFigures to be read back, and its own
// line in DayRecordJson to be written.
constexpr FloatFigure kFloatFigures[] = {
    {"oxygenPerCell", &DayRecord::oxygenPerCell}, {"powerProduced", &DayRecord::powerProduced},
    {"powerConsumed", &DayRecord::powerConsumed}, {"powerStored", &DayRecord::powerStored},
    {"fuel", &DayRecord::fuel},                   {"water", &DayRecord::water},
    {"waste", &DayRecord::waste},                 {"collapse", &DayRecord::collapse},
};
struct IntFigure {
    const char* name;
    int DayRecord::*member;
};
constexpr IntFigure kIntFigures[] = {
    {"day", &DayRecord::day}, {"rawFood", &DayRecord::rawFood}, {"fuelStock", &DayRecord::fuelStock},
    {"crewAlive", &DayRecord::crewAlive}};

// Null comes back as -1, the record's mark for no food need. A negative number is refused, since
// the writer never produces one. Presence is tested first, so a missing entry is not taken for
// null.
bool ReadFoodDaysLeft(const Json& value, float& out, std::string& reason) {
    if (!value.contains("foodDaysLeft")) {
        reason = "\"foodDaysLeft\" is missing";
        return false;
    }
    if (value["foodDaysLeft"].is_null()) {
        out = -1.0f;
        return true;
    }
    if (!Engine::ReadMember(value, "foodDaysLeft", out, reason)) return false;
    if (out >= 0.0f) return true;
    reason = "\"foodDaysLeft\" is negative";
    return false;
}

}  // namespace

Json DayAlertJson(const DayAlert& alert, bool withKeys) {
    Json out = {{"type", std::string(Alerts::AlertTypeName(alert.type))}, {"message", alert.message}};
    if (withKeys) out["key"] = alert.key;
    return out;
}

// Writes the record as it stands, without range checks; a value out of range is only caught when
// ReadDayRecord reads it.
Json DayRecordJson(const DayRecord& record, bool withKeys) {
    Json alerts = Json::array();
    for (const DayAlert& alert : record.alerts) alerts.push_back(DayAlertJson(alert, withKeys));
    return {{"day", record.day},
            {"oxygenPerCell", record.oxygenPerCell},
            {"rawFood", record.rawFood},
            {"foodDaysLeft", record.foodDaysLeft < 0.0f ? Json(nullptr) : Json(record.foodDaysLeft)},
            {"powerProduced", record.powerProduced},
            {"powerConsumed", record.powerConsumed},
            {"powerStored", record.powerStored},
            {"fuel", record.fuel},
            {"fuelStock", record.fuelStock},
            {"water", record.water},
            {"waste", record.waste},
            {"crewAlive", record.crewAlive},
            {"collapse", record.collapse},
            {"alerts", std::move(alerts)}};
}

bool ReadDayAlert(const Json& value, DayAlert& out, std::string& reason) {
    std::string type;
    if (!Engine::ReadMember(value, "type", type, reason) || !Engine::ReadMember(value, "message", out.message, reason) ||
        !Engine::ReadMember(value, "key", out.key, reason))
        return false;
    // The type is stored by name, so the values are tried from 0 up until one has that name. This
    // relies on the alert types being numbered without gaps below kAlertTypeCount.
    for (int i = 0; i < Alerts::kAlertTypeCount; ++i)
        if (const auto known = static_cast<Alerts::AlertType>(i); Alerts::AlertTypeName(known) == type) {
            out.type = known;
            return true;
        }
    reason = "unknown alert type " + Engine::QuoteValue(value["type"]);
    return false;
}

bool ReadDayRecord(const Json& value, DayRecord& out, std::string& reason) {
    for (const IntFigure& f : kIntFigures)
        if (!Engine::ReadMember(value, f.name, out.*f.member, reason)) return false;
    for (const FloatFigure& f : kFloatFigures)
        if (!Engine::ReadMember(value, f.name, out.*f.member, reason)) return false;
    // Ranges are tested after the figures have been read: a record with a negative day and an
    // unreadable water figure is refused for the water.
    for (const IntFigure& f : kIntFigures)
        if (out.*f.member < 0) {
            reason = std::string("\"") + f.name + "\" is negative";
            return false;
        }
    for (const FloatFigure& f : kFloatFigures)
        if (out.*f.member < 0.0f) {
            reason = std::string("\"") + f.name + "\" is negative";
            return false;
        }
    // The collapse level is the one figure with an upper limit; exactly 1 still passes.
    if (out.collapse > 1.0f) {
        reason = "\"collapse\" is above 1";
        return false;
    }
    if (!ReadFoodDaysLeft(value, out.foodDaysLeft, reason)) return false;
    if (!value.contains("alerts") || !value["alerts"].is_array()) {
        reason = "\"alerts\" must be a list";
        return false;
    }
    // The loop below appends, so alerts already in the caller's record must go first.
    out.alerts.clear();
    for (const Json& entry : value["alerts"]) {
        DayAlert alert;
        if (!ReadDayAlert(entry, alert, reason)) return false;
        out.alerts.push_back(std::move(alert));
    }
    return true;
}

}  // namespace Tolvaran::Sim::History
