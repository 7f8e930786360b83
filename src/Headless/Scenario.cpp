#include "Headless/Scenario.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Files.h"
#include "Engine/Json.h"

namespace Tolvaran::Headless {

using Engine::Json;

const char* ActionKindName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Place: return "place";
        case ActionKind::Cancel: return "cancel";
        case ActionKind::Deconstruct: return "deconstruct";
        case ActionKind::ToggleDoor: return "toggleDoor";
        case ActionKind::PaintZone: return "paintZone";
        case ActionKind::EraseZone: return "eraseZone";
        case ActionKind::Speed: return "speed";
        case ActionKind::Pause: return "pause";
        case ActionKind::Resume: return "resume";
        case ActionKind::Save: return "save";
        case ActionKind::Mission: return "mission";
        case ActionKind::Launch: return "launch";
    }
    return "?";
}

namespace {

const std::map<std::string, ActionKind>& ActionNames() {
    static const std::map<std::string, ActionKind> names = {
        {"place", ActionKind::Place},         {"cancel", ActionKind::Cancel},
        {"deconstruct", ActionKind::Deconstruct}, {"toggleDoor", ActionKind::ToggleDoor},
        {"paintZone", ActionKind::PaintZone}, {"eraseZone", ActionKind::EraseZone},
        {"speed", ActionKind::Speed},         {"pause", ActionKind::Pause},
        {"resume", ActionKind::Resume},       {"save", ActionKind::Save},
        {"mission", ActionKind::Mission},     {"launch", ActionKind::Launch},
    };
    return names;
}

// Collects the first problem found; every check after it is skipped.
struct Problems {
    std::string message;
    bool Fail(const std::string& m) {
        if (message.empty()) message = m;
        return false;
    }
};

bool ReadCell(const Json& action, const char* field, const ScenarioLimits& limits, Engine::CellCoord& cell,
              Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    const Json& v = action.at(field);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        return p.Fail(std::string("field \"") + field + "\" must be a cell [x, y]");
    cell = {v[0].get<int>(), v[1].get<int>(), 0};
    int dx = cell.x - limits.gridOrigin.x;
    int dy = cell.y - limits.gridOrigin.y;
    if (dx < 0 || dy < 0 || dx >= limits.gridWidth || dy >= limits.gridHeight)
        return p.Fail("cell [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "] is outside the " +
                      std::to_string(limits.gridWidth) + "x" + std::to_string(limits.gridHeight) + " grid");
    return true;
}

// "from" and "to" for rectangles; a single "cell" is accepted for one-cell actions.
bool ReadArea(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    if (action.contains("cell")) {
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

bool ReadString(const Json& action, const char* field, std::string& out, Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    if (!action.at(field).is_string()) return p.Fail(std::string("field \"") + field + "\" must be text");
    out = action.at(field).get<std::string>();
    return true;
}

bool ReadSmallInt(const Json& action, const char* field, int low, int high, int& out, Problems& p) {
    if (!action.contains(field)) return p.Fail(std::string("missing field \"") + field + "\"");
    const Json& v = action.at(field);
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
        return p.Fail(std::string("field \"") + field + "\" must be a whole number from " + std::to_string(low) +
                      " to " + std::to_string(high));
    out = v.get<int>();
    return true;
}

// A mission request as the missions panel makes it: a site, a duration and the crew who go.
bool ReadMission(const Json& action, ScenarioAction& out, Problems& p) {
    constexpr int kMaxCrew = 64;
    if (!ReadSmallInt(action, "site", 0, 1000000, out.site, p)) return false;
    if (!ReadSmallInt(action, "days", 1, 1000, out.days, p)) return false;
    if (!action.contains("crew")) return p.Fail("missing field \"crew\" (roster places, 0 = first)");
    const Json& crew = action.at("crew");
    if (!crew.is_array() || crew.size() > kMaxCrew) return p.Fail("field \"crew\" must be a list of roster places");
    for (const Json& c : crew) {
        if (!c.is_number_integer() || c.get<long long>() < 0 || c.get<long long>() >= kMaxCrew)
            return p.Fail("field \"crew\" must hold roster places from 0 to 63");
        out.crew.push_back(c.get<int>());
    }
    return true;
}

bool ReadAction(const Json& action, const ScenarioLimits& limits, ScenarioAction& out, Problems& p) {
    if (!action.is_object()) return p.Fail("an action must be an object");
    std::string name;
    if (!ReadString(action, "do", name, p)) return false;
    auto it = ActionNames().find(name);
    if (it == ActionNames().end()) return p.Fail("unknown action \"" + name + "\"");
    out.kind = it->second;
    if (!action.contains("at")) return p.Fail("missing field \"at\" (game seconds)");
    if (!action.at("at").is_number() || action.at("at").get<double>() < 0)
        return p.Fail("field \"at\" must be a number of game seconds >= 0");
    out.at = action.at("at").get<double>();

    switch (out.kind) {
        case ActionKind::Place:
            if (!ReadString(action, "item", out.item, p)) return false;
            if (limits.itemExists && !limits.itemExists(out.item)) return p.Fail("unknown item id \"" + out.item + "\"");
            if (action.contains("rotation")) {
                if (!action.at("rotation").is_number_integer()) return p.Fail("field \"rotation\" must be 0, 90, 180 or 270");
                out.rotation = action.at("rotation").get<int>();
                if (out.rotation % 90 != 0 || out.rotation < 0 || out.rotation >= 360)
                    return p.Fail("field \"rotation\" must be 0, 90, 180 or 270");
            }
            return ReadArea(action, limits, out, p);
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
            if (!action.contains("value") || !action.at("value").is_number()) return p.Fail("missing field \"value\" (a game speed)");
            out.speed = action.at("value").get<float>();
            bool onLadder = std::any_of(limits.speeds.begin(), limits.speeds.end(),
                                        [&](float s) { return std::fabs(s - out.speed) < 1e-4f; });
            if (!onLadder) return p.Fail("speed " + action.at("value").dump() + " is not one of 0.5, 1, 2, 3, 4");
            return true;
        }
        case ActionKind::Mission: return ReadMission(action, out, p);
        case ActionKind::Pause:
        case ActionKind::Resume:
        case ActionKind::Save:
        case ActionKind::Launch:
            return true;
    }
    return true;
}

bool ReadHeader(const Json& root, Scenario& out, Problems& p) {
    if (!root.is_object()) return p.Fail("the file must hold one JSON object");
    static const char* kKnown[] = {"name", "seed", "difficulty", "crew", "frameTime", "speed", "days", "actions"};
    for (auto& [key, value] : root.items()) {
        (void)value;
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return key == k; }) == std::end(kKnown))
            return p.Fail("unknown field \"" + key + "\"");
    }
    out.name = root.value("name", std::string());
    if (root.contains("seed")) {
        if (!root.at("seed").is_number_unsigned()) return p.Fail("field \"seed\" must be a whole number >= 0");
        out.seed = root.at("seed").get<std::uint64_t>();
    }
    if (root.contains("difficulty")) {
        std::string d = root.at("difficulty").is_string() ? root.at("difficulty").get<std::string>() : "";
        if (d == "StableOrbit") out.difficulty = DifficultyPreset::StableOrbit;
        else if (d == "UnstableEarth") out.difficulty = DifficultyPreset::UnstableEarth;
        else if (d == "CollapseImminent") out.difficulty = DifficultyPreset::CollapseImminent;
        else return p.Fail("field \"difficulty\" must be StableOrbit, UnstableEarth or CollapseImminent");
    }
    if (root.contains("crew")) {
        std::string c = root.at("crew").is_string() ? root.at("crew").get<std::string>() : "";
        if (c == "default") out.crew = CrewChoice::Default;
        else if (c == "generated") out.crew = CrewChoice::Generated;
        else return p.Fail("field \"crew\" must be \"default\" or \"generated\"");
    }
    if (root.contains("frameTime")) {
        if (!root.at("frameTime").is_number()) return p.Fail("field \"frameTime\" must be a number of seconds");
        out.frameTime = root.at("frameTime").get<float>();
        if (!(out.frameTime > 0.0f && out.frameTime <= 1.0f)) return p.Fail("field \"frameTime\" must be in (0, 1] seconds");
    }
    if (root.contains("speed")) {
        if (!root.at("speed").is_number()) return p.Fail("field \"speed\" must be a game speed");
        out.speed = root.at("speed").get<float>();
    }
    if (root.contains("days")) {
        if (!root.at("days").is_number_integer() || root.at("days").get<int>() < 0)
            return p.Fail("field \"days\" must be a whole number >= 0");
        out.days = root.at("days").get<int>();
    }
    if (root.contains("actions") && !root.at("actions").is_array()) return p.Fail("field \"actions\" must be a list");
    return true;
}

}  // namespace

bool ParseScenario(const std::string& text, const std::string& path, const ScenarioLimits& limits, Scenario& out,
                   std::string& error) {
    Json root;
    std::string reason;
    if (!Engine::ParseJson(text, root, reason)) {
        error = path + ": not valid JSON: " + reason;
        return false;
    }
    Scenario scenario;
    scenario.path = path;
    Problems p;
    if (!ReadHeader(root, scenario, p)) {
        error = path + ": " + p.message;
        return false;
    }
    if (std::find_if(limits.speeds.begin(), limits.speeds.end(),
                     [&](float s) { return std::fabs(s - scenario.speed) < 1e-4f; }) == limits.speeds.end()) {
        error = path + ": field \"speed\" must be one of 0.5, 1, 2, 3, 4";
        return false;
    }
    if (root.contains("actions")) {
        const Json& actions = root.at("actions");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            ScenarioAction action;
            if (!ReadAction(actions[i], limits, action, p)) {
                error = path + ": action " + std::to_string(i) + ": " + p.message;
                return false;
            }
            scenario.actions.push_back(action);
        }
    }
    std::stable_sort(scenario.actions.begin(), scenario.actions.end(),
                     [](const ScenarioAction& a, const ScenarioAction& b) { return a.at < b.at; });
    out = std::move(scenario);
    return true;
}

bool LoadScenarioFile(const std::string& path, const ScenarioLimits& limits, Scenario& out, std::string& error) {
    std::string text, reason;
    if (!Engine::ReadTextFile(path, text, reason)) {
        error = reason;
        return false;
    }
    return ParseScenario(text, path, limits, out, error);
}

}  // namespace Tolvaran::Headless
