/*
 * Turns the JSON text of a scenario into a checked Scenario, or into one error message.
 * LoadScenarioFile reads the text and hands it to ParseScenario, which reads the header fields
 * first, then each action in file order, then settles the save path and the order of the actions.
 * The readers share a Problems object and return false once a check fails, so the failure travels
 * straight up to ParseScenario, which adds the file path and the action's index. What counts as a
 * valid cell, item, crop, zone or speed comes from ScenarioLimits.
 */
#include "Headless/Scenario.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "Engine/Files.h"
#include "Engine/JsonRead.h"

namespace Tolvaran::Headless {

using Engine::Json;

namespace {

// The spelling of each action as a file writes it under "do". Matching is exact, so "place" is
// found and "Place" is not. A new kind needs an entry here, its fields in FieldsOf and a case in
// ReadAction.
const std::map<std::string, ActionKind>& ActionNames() {
    static const std::map<std::string, ActionKind> names = {
        {"place", ActionKind::Place},         {"cancel", ActionKind::Cancel},
        {"deconstruct", ActionKind::Deconstruct}, {"toggleDoor", ActionKind::ToggleDoor},
        {"paintZone", ActionKind::PaintZone}, {"eraseZone", ActionKind::EraseZone},
        {"speed", ActionKind::Speed},         {"pause", ActionKind::Pause},
        {"resume", ActionKind::Resume},       {"save", ActionKind::Save},
        {"load", ActionKind::Load},
        {"mission", ActionKind::Mission},     {"launch", ActionKind::Launch},
        {"setCrop", ActionKind::SetCrop},     {"cycleAirlock", ActionKind::CycleAirlock},
        {"assignBed", ActionKind::AssignBed},
        {"setPriority", ActionKind::SetPriority}, {"quickMission", ActionKind::QuickMission},
        {"undo", ActionKind::Undo},               {"redo", ActionKind::Redo},
    };
    return names;
}

// Collects the first problem found; every check after it is skipped.
struct Problems {
    std::string message;
    // Returns false so that a reader can record a problem and leave in one statement. A later
    // message does not replace an earlier one.
    bool Fail(const std::string& m) {
        if (message.empty()) message = m;
        return false;
    }
    bool FailField(const std::string& field, const std::string& reason) {
        return Fail(Engine::FieldProblem(field, reason));
    }
};

// The fields each kind of action may carry besides "at" and "do".
std::vector<std::string> FieldsOf(ActionKind kind) {
    // This list and the reads in ReadAction have to agree: RefuseUnknownFields runs before these
    // fields are read, so a field read there but left out here would be refused whenever a file
    // used it. The switch has no default, which lets a compiler warn about a kind that was not
    // added.
    switch (kind) {
        case ActionKind::Place: return {"item", "rotation", "cell", "from", "to", "cells"};
        case ActionKind::Cancel:
        case ActionKind::Deconstruct:
        case ActionKind::ToggleDoor: return {"cell", "from", "to"};
        case ActionKind::PaintZone:
        case ActionKind::EraseZone: return {"zone", "cell", "from", "to"};
        case ActionKind::Speed: return {"value"};
        case ActionKind::Mission: return {"site", "days", "crew"};
        case ActionKind::SetCrop: return {"crop", "cell", "from", "to"};
        // The airlock and bed actions work on one cell, so "from" and "to" are not offered and
        // ReadAction calls ReadCell instead of ReadArea.
        case ActionKind::CycleAirlock: return {"cell", "toward"};
        case ActionKind::AssignBed: return {"cell", "member"};
        case ActionKind::SetPriority: return {"priority", "cell", "from", "to"};
        case ActionKind::QuickMission: return {"days", "focus"};
        case ActionKind::Launch:
        case ActionKind::Pause:
        case ActionKind::Resume:
        case ActionKind::Save:
        case ActionKind::Load:
        case ActionKind::Undo:
        case ActionKind::Redo: return {};
    }
    // Reached only by a value outside the cases above, which then counts as a kind with no fields
    // of its own.
    return {};
}

// Stops at the first key that is neither listed for the kind nor one of the three common ones.
// Without this, a misspelt optional field such as "rotaton" would be dropped in silence and the
// action would go ahead with the default.
bool RefuseUnknownFields(const Json& action, ActionKind kind, Problems& p) {
    std::vector<std::string> known = FieldsOf(kind);
    known.push_back("at");
    known.push_back("do");
    known.push_back("frame");
    for (auto it = action.begin(); it != action.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            return p.Fail("unknown field \"" + it.key() + "\" for \"" + ActionKindName(kind) + "\"");
    return true;
}

// Cell coordinates are read as 64-bit numbers and compared with the grid before they are
// narrowed, so a huge number is refused as written instead of wrapping onto the grid.
bool ReadCell(const Json& action, const char* field, const ScenarioLimits& limits, Engine::CellCoord& cell,
              Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    const Json& v = action.at(field);
    std::int64_t x = 0, y = 0;
    std::string ignored;
    // The array and length tests come first so that v[0] and v[1] are only asked of a two-element
    // array. The number reader's own reasons are thrown away because the message quotes the whole
    // value.
    if (!v.is_array() || v.size() != 2 || !Engine::ReadWholeNumber(v[0], INT64_MIN, INT64_MAX, x, ignored) ||
        !Engine::ReadWholeNumber(v[1], INT64_MIN, INT64_MAX, y, ignored))
        return p.FailField(field, "must be a cell [x, y] of whole numbers, not " + Engine::QuoteValue(v));
    // Offsets from the grid's lowest corner, so the test below runs from 0 up to but not including
    // the size. With an origin of -40 and a width of 80, x = 39 gives 79 and passes, while x = 40
    // gives 80 and is refused.
    std::int64_t dx = x - limits.gridOrigin.x;
    std::int64_t dy = y - limits.gridOrigin.y;
    if (dx < 0 || dy < 0 || dx >= limits.gridWidth || dy >= limits.gridHeight)
        return p.Fail("cell [" + v[0].dump() + ", " + v[1].dump() + "] is outside the " +
                      std::to_string(limits.gridWidth) + "x" + std::to_string(limits.gridHeight) + " grid");
    cell = {static_cast<int>(x), static_cast<int>(y), 0};
    return true;
}

// "from" and "to" for rectangles; a single "cell" is accepted for one-cell actions.
bool ReadArea(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    // Both corners are set on success: a lone "cell" or a lone "from" gives a rectangle whose
    // corners are equal. The corners are kept as written, so "from" [5, 5] with "to" [2, 3] is
    // accepted without being swapped. A "to" without a "from" fails on the missing "from".
    if (action.contains("cell")) {
        if (action.contains("from") || action.contains("to"))
            return p.Fail("give either \"cell\" or \"from\" and \"to\", not both");
        if (!ReadCell(action, "cell", limits, out.from, p)) return false;
        out.to = out.from;
        return true;
    }
    if (!ReadCell(action, "from", limits, out.from, p)) return false;
    if (!action.contains("to")) {
        out.to = out.from;
        return true;
    }
    return ReadCell(action, "to", limits, out.to, p);
}

// "cells": the cells one placement covers, in the order placed (a drag's line or outline), instead
// of "from" and "to".
bool ReadCellList(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    // The message below spells this number out, so the two must change together.
    constexpr std::size_t kMaxCells = 100000;
    if (action.contains("cell") || action.contains("from") || action.contains("to"))
        return p.Fail("give either \"cells\" or \"cell\" / \"from\" and \"to\", not both");
    // The caller must have found "cells" already, as at() throws on a missing key.
    const Json& cells = action.at("cells");
    if (!cells.is_array() || cells.empty() || cells.size() > kMaxCells)
        return p.Fail("field \"cells\" must be a list of 1 to 100000 cells [x, y]");
    for (const Json& cell : cells) {
        // Each entry is wrapped as a "cell" field so that ReadCell applies the same shape and grid
        // checks as for a single cell. Its messages therefore speak of "cell" and do not give the
        // place in the list.
        Json one = Json::object();
        one["cell"] = cell;
        Engine::CellCoord c;
        if (!ReadCell(one, "cell", limits, c, p)) return false;
        // Repeated cells are not filtered out.
        out.cells.push_back(c);
    }
    // An empty list was refused above, so front() exists. Both corners get the first cell and do
    // not span the list; the full extent is in cells alone.
    out.from = out.to = out.cells.front();
    return true;
}

bool ReadString(const Json& action, const char* field, std::string& out, Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    std::string reason;
    if (!Engine::ReadText(action.at(field), out, reason)) return p.FailField(field, reason);
    return true;
}

// The bounds are inclusive and are ints themselves, so a value that passes survives the narrowing
// below unchanged.
bool ReadSmallInt(const Json& action, const char* field, int low, int high, int& out, Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    std::int64_t value = 0;
    std::string reason;
    if (!Engine::ReadWholeNumber(action.at(field), low, high, value, reason)) return p.FailField(field, reason);
    out = static_cast<int>(value);
    return true;
}

// A mission request as the missions panel makes it: a site, a duration and the crew who go.
bool ReadMission(const Json& action, ScenarioAction& out, Problems& p) {
    // The highest place is one less than this, 63, which the message below gives as a literal.
    constexpr int kMaxCrew = 64;
    // Only the range is checked. ScenarioLimits says nothing about sites, so whether this one
    // exists is not decided here.
    if (!ReadSmallInt(action, "site", 0, 1000000, out.site, p)) return false;
    if (!ReadSmallInt(action, "days", 1, 1000, out.days, p)) return false;
    if (!action.contains("crew")) return p.Fail("missing field \"crew\" (roster places, 0 = first)");
    const Json& crew = action.at("crew");
    if (!crew.is_array() || crew.size() > kMaxCrew) return p.Fail("field \"crew\" must be a list of roster places");
    // An empty list passes, and repeated places are kept as written.
    for (const Json& c : crew) {
        std::int64_t place = 0;
        std::string ignored;
        if (!Engine::ReadWholeNumber(c, 0, kMaxCrew - 1, place, ignored))
            return p.Fail("field \"crew\" must hold roster places from 0 to 63, not " + Engine::QuoteValue(c));
        out.crew.push_back(static_cast<int>(place));
    }
    return true;
}

bool OnSpeedLadder(const ScenarioLimits& limits, double speed) {
    return std::any_of(limits.speeds.begin(), limits.speeds.end(),
                       [&](float s) { return std::fabs(s - speed) < 1e-4; });
}

bool ReadPlace(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    if (!ReadString(action, "item", out.item, p)) return false;
    // whyItemMissing is optional too, and its text joins the message only when there is some.
    if (limits.itemExists && !limits.itemExists(out.item)) {
        std::string why = limits.whyItemMissing ? limits.whyItemMissing(out.item) : std::string();
        return p.Fail("unknown item id \"" + out.item + "\"" + (why.empty() ? "" : ": " + why));
    }
    if (action.contains("rotation")) {
        std::int64_t rotation = 0;
        std::string ignored;
        const Json& v = action.at("rotation");
        // The range admits 0 to 270 and the remainder leaves the quarter turns: 45 fails on the
        // remainder, 360 on the range. Without the field the action keeps its default rotation.
        if (!Engine::ReadWholeNumber(v, 0, 270, rotation, ignored) || rotation % 90 != 0)
            return p.Fail("field \"rotation\" must be 0, 90, 180 or 270, not " + Engine::QuoteValue(v));
        out.rotation = static_cast<int>(rotation);
    }
    // "cells" is looked for first because ReadCellList refuses a mix with the other forms, whereas
    // ReadArea would not notice one.
    if (action.contains("cells")) return ReadCellList(action, limits, out, p);
    return ReadArea(action, limits, out, p);
}

// The order of checks matters. The kind must be known before the fields can be held against it,
// and the fields are checked before "at" is read, so a misspelt "at" is reported as an unknown
// field and not as a missing one. On failure out may be half filled; ParseScenario drops it.
bool ReadAction(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    if (!action.is_object()) return p.Fail("an action must be an object");
    std::string name;
    if (!ReadString(action, "do", name, p)) return false;
    auto it = ActionNames().find(name);
    if (it == ActionNames().end()) return p.Fail("unknown action \"" + name + "\"");
    out.kind = it->second;
    if (!RefuseUnknownFields(action, out.kind, p)) return false;
    if (!action.contains("at")) return p.Fail("missing field \"at\" (game seconds)");
    std::string reason;
    if (!Engine::ReadNumber(action.at("at"), 0.0, 1e12, out.at, reason))
        return p.FailField("at", reason + " (game seconds)");
    // 0 is the lowest frame a file may give, so the default of -1 keeps its meaning that the
    // action goes by "at". "at" is required even when a frame is present.
    if (action.contains("frame") && !Engine::ReadWholeNumber(action.at("frame"), 0, kMaxScenarioFrame, out.frame, reason))
        return p.FailField("frame", reason + " (a host frame)");

    switch (out.kind) {
        case ActionKind::Place: return ReadPlace(action, limits, out, p);
        case ActionKind::Cancel:
        case ActionKind::Deconstruct:
        case ActionKind::ToggleDoor:
            return ReadArea(action, limits, out, p);
        case ActionKind::PaintZone:
        case ActionKind::EraseZone:
            if (!ReadString(action, "zone", out.zone, p)) return false;
            if (!limits.zoneNames.empty() &&
                std::find(limits.zoneNames.begin(), limits.zoneNames.end(), out.zone) == limits.zoneNames.end())
                return p.Fail("unknown zone \"" + out.zone + "\"");
            return ReadArea(action, limits, out, p);
        case ActionKind::Speed: {
            if (!action.contains("value")) return p.Fail("missing field \"value\" (a game speed)");
            double speed = 0.0;
            // The ladder is tried only after a number has been read. The value stored is the one
            // written, not the step it matched.
            if (!Engine::ReadNumber(action.at("value"), 0.0, 100.0, speed, reason) || !OnSpeedLadder(limits, speed))
                return p.Fail("speed " + Engine::QuoteValue(action.at("value")) + " is not one of 0.5, 1, 2, 3, 4");
            out.speed = static_cast<float>(speed);
            return true;
        }
        case ActionKind::Mission: return ReadMission(action, out, p);
        case ActionKind::SetCrop:
            if (!ReadString(action, "crop", out.crop, p)) return false;
            // An empty crop id is let through without a lookup; any other goes to cropExists when
            // there is one.
            if (!out.crop.empty() && limits.cropExists && !limits.cropExists(out.crop))
                return p.Fail("unknown crop id \"" + out.crop + "\"");
            return ReadArea(action, limits, out, p);
        case ActionKind::CycleAirlock: {
            std::string toward;
            if (!ReadString(action, "toward", toward, p)) return false;
            if (toward != "EVA" && toward != "inside") return p.Fail("field \"toward\" must be \"EVA\" or \"inside\"");
            out.toEVA = toward == "EVA";
            // The comma expression copies the cell into the second corner only when ReadCell
            // succeeded, and makes the whole result true.
            return ReadCell(action, "cell", limits, out.from, p) && (out.to = out.from, true);
        }
        case ActionKind::AssignBed:
            // -1 is let through as well as 0 to 63, the same highest place as in a mission's crew.
            if (!ReadSmallInt(action, "member", -1, 63, out.member, p)) return false;
            return ReadCell(action, "cell", limits, out.from, p) && (out.to = out.from, true);
        case ActionKind::SetPriority:
            if (!ReadSmallInt(action, "priority", Commands::kMinPriority, Commands::kMaxPriority, out.priority, p))
                return false;
            return ReadArea(action, limits, out, p);
        case ActionKind::QuickMission:
            // The same range of days as for a mission, but no site or crew is asked for.
            if (!ReadSmallInt(action, "days", 1, 1000, out.days, p)) return false;
            return ReadSmallInt(action, "focus", 0, 4, out.focus, p);
        case ActionKind::Pause:
        case ActionKind::Resume:
        case ActionKind::Save:
        case ActionKind::Load:
        case ActionKind::Launch:
        case ActionKind::Undo:
        case ActionKind::Redo:
            // These take nothing beyond the common fields, which have been read above.
            return true;
    }
    return true;
}

// The field must be present, as at() throws otherwise; the callers test contains first. A value
// that is not text and a text missing from names get the same message. out is written only on
// success, so callers can map it without a further check.
bool ReadChoice(const Json& root, const char* field, const std::vector<std::string>& names, std::string& out,
                const char* expected, Problems& p) {
    std::string text;
    std::string ignored;
    if (!Engine::ReadText(root.at(field), text, ignored) || std::find(names.begin(), names.end(), text) == names.end())
        return p.Fail(std::string("field \"") + field + "\" must be " + expected + ", not " +
                      Engine::QuoteValue(root.at(field)));
    out = text;
    return true;
}

// The fields a recording adds: where it starts from and where it ended, with the hash there.
bool ReadRecordingFields(const Json& root, Scenario& out, Problems& p) {
    // Each field is optional, and an absent one leaves the Scenario default. For untilFrame that
    // default of -1 is what makes IsRecording false, so a written 0 already marks a recording.
    std::string reason;
    if (root.contains("paused")) {
        if (!root.at("paused").is_boolean())
            return p.FailField("paused", "must be true or false, not " + Engine::QuoteValue(root.at("paused")));
        out.paused = root.at("paused").get<bool>();
    }
    // Two failures meet here: a value that cannot be read as text brings its own reason, while an
    // empty name reads without one and gets the message below.
    if (root.contains("save") && (!Engine::ReadText(root.at("save"), out.save, reason) || out.save.empty()))
        return p.FailField("save", reason.empty() ? "must name a save file" : reason);
    if (root.contains("untilFrame") &&
        !Engine::ReadWholeNumber(root.at("untilFrame"), 0, kMaxScenarioFrame, out.untilFrame, reason))
        return p.FailField("untilFrame", reason);
    if (root.contains("stateHash") && !Engine::ReadText(root.at("stateHash"), out.stateHash, reason))
        return p.FailField("stateHash", reason);
    if (root.contains("goesOnPastALostCrew")) {
        if (!root.at("goesOnPastALostCrew").is_boolean())
            return p.FailField("goesOnPastALostCrew",
                               "must be true or false, not " + Engine::QuoteValue(root.at("goesOnPastALostCrew")));
        out.goesOnPastALostCrew = root.at("goesOnPastALostCrew").get<bool>();
    }
    return true;
}

bool ReadHeader(const Json& root, Scenario& out, Problems& p) {
    // Tested first because the loop below asks for keys, which only an object has.
    if (!root.is_object()) return p.Fail("the file must hold one JSON object");
    // Includes the keys that ReadRecordingFields handles. A new header field has to be added here
    // as well as read, or files that use it are refused.
    static const char* kKnown[] = {"name",   "seed",   "difficulty", "crew",       "frameTime", "speed",
                                   "days",   "actions", "paused",    "save",       "untilFrame", "stateHash",
                                   "goesOnPastALostCrew"};
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return key == k; }) == std::end(kKnown))
            return p.Fail("unknown field \"" + key + "\"");
    }
    std::string reason;
    if (root.contains("name") && !Engine::ReadText(root.at("name"), out.name, reason))
        return p.FailField("name", reason);
    if (root.contains("seed")) {
        // Tests the stored type instead of using the signed reader, so the upper half of the
        // 64-bit range stays usable. -1 and 5.0 are refused, as neither is held as an unsigned
        // whole number.
        if (!root.at("seed").is_number_unsigned())
            return p.FailField("seed", "must be a whole number >= 0, not " + Engine::QuoteValue(root.at("seed")));
        out.seed = root.at("seed").get<std::uint64_t>();
    }
    if (root.contains("difficulty")) {
        std::string d;
        if (!ReadChoice(root, "difficulty", {"StableOrbit", "UnstableEarth", "CollapseImminent"}, d,
                        "StableOrbit, UnstableEarth or CollapseImminent", p))
            return false;
        // ReadChoice lets only three names through, so the last branch can only mean
        // CollapseImminent.
        out.difficulty = d == "StableOrbit"     ? DifficultyPreset::StableOrbit
                         : d == "UnstableEarth" ? DifficultyPreset::UnstableEarth
                                                : DifficultyPreset::CollapseImminent;
    }
    if (root.contains("crew")) {
        std::string c;
        if (!ReadChoice(root, "crew", {"default", "generated"}, c, "\"default\" or \"generated\"", p)) return false;
        out.crew = c == "default" ? CrewChoice::Default : CrewChoice::Generated;
    }
    if (root.contains("frameTime") &&
        !Engine::ReadFloat(root.at("frameTime"), out.frameTime, reason, kMinFrameTime, kMaxFrameTime))
        return p.FailField("frameTime", reason + " (seconds)");
    // Only a rough range is checked here. ParseScenario compares the result with the speed ladder,
    // as this reader is not given the limits.
    if (root.contains("speed")) {
        double speed = 0.0;
        if (!Engine::ReadNumber(root.at("speed"), 0.0, 100.0, speed, reason)) return p.FailField("speed", reason);
        out.speed = static_cast<float>(speed);
    }
    if (root.contains("days")) {
        std::int64_t days = 0;
        if (!Engine::ReadWholeNumber(root.at("days"), 0, kMaxScenarioDays, days, reason))
            return p.FailField("days", reason);
        out.days = static_cast<int>(days);
    }
    // The entries are read later by ParseScenario; this makes sure that there is a list to walk.
    if (root.contains("actions") && !root.at("actions").is_array()) return p.Fail("field \"actions\" must be a list");
    return ReadRecordingFields(root, out, p);
}

}  // namespace

// Works on a local Scenario and moves it into out at the very end, so a failure leaves out as it
// was. The path is not opened here: it starts each message and anchors the save file.
bool ParseScenario(const std::string& text, const std::string& path, const ScenarioLimits& limits, Scenario& out,
                   std::string& error) {
    Json root;
    std::string reason;
    if (!Engine::ParseJson(text, root, reason)) {
        error = path + ": " + reason;
        return false;
    }
    Scenario scenario;
    scenario.path = path;
    Problems p;
    if (!ReadHeader(root, scenario, p)) {
        error = path + ": " + p.message;
        return false;
    }
    // Runs even when the file gives no speed, since the default of 1 must be on the ladder too;
    // the message then shows that 1.
    if (!OnSpeedLadder(limits, scenario.speed)) {
        error = path + ": field \"speed\" must be one of 0.5, 1, 2, 3, 4, not " +
                (root.contains("speed") ? Engine::QuoteValue(root.at("speed")) : std::string("1"));
        return false;
    }
    if (root.contains("actions")) {
        const Json& actions = root.at("actions");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            // A fresh action each time, so an optional field does not carry over from the entry
            // before.
            ScenarioAction action;
            if (!ReadAction(actions[i], limits, action, p)) {
                // The index counts from 0 in the order written, as sorting comes later.
                error = path + ": action " + std::to_string(i) + ": " + p.message;
                return false;
            }
            scenario.actions.push_back(action);
        }
    }
    // Resolves the save against the scenario's own directory, not the working one: for
    // runs/a.json, "start.sav" means start.sav in runs. An absolute path replaces the directory.
    // An empty name is left alone, or it would become the directory itself and look like a save to
    // start from.
    if (!scenario.save.empty()) scenario.save = (std::filesystem::path(path).parent_path() / scenario.save).string();
    // One action with a frame is enough to keep the whole list as written. Whether the frames
    // ascend is not checked.
    const bool byFrame = std::any_of(scenario.actions.begin(), scenario.actions.end(),
                                     [](const ScenarioAction& a) { return a.frame >= 0; });
    // Times of 30, 10, 10 become 10, 10, 30, with the two at 10 in the order the file gave them.
    if (!byFrame)
        std::stable_sort(scenario.actions.begin(), scenario.actions.end(),
                         [](const ScenarioAction& a, const ScenarioAction& b) { return a.at < b.at; });
    out = std::move(scenario);
    return true;
}

bool LoadScenarioFile(const std::string& path, const ScenarioLimits& limits, Scenario& out, std::string& error) {
    std::string text, reason;
    // A file that cannot be read ends here with the reader's reason unchanged; no path is put
    // before it, unlike the messages of ParseScenario.
    if (!Engine::ReadTextFile(path, text, reason)) {
        error = reason;
        return false;
    }
    return ParseScenario(text, path, limits, out, error);
}

}  // namespace Tolvaran::Headless
