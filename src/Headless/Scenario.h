#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CellCoord.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Headless {

// One player action of a scenario, at a moment of game time.
enum class ActionKind {
    Place, Cancel, Deconstruct, ToggleDoor, PaintZone, EraseZone, Speed, Pause, Resume, Save, Load, Mission, Launch, SetCrop, CycleAirlock,
    AssignBed
};

const char* ActionKindName(ActionKind kind);

struct ScenarioAction {
    double at = 0.0;  // game seconds since the scene started
    ActionKind kind = ActionKind::Pause;
    std::string item;       // Place: build item id
    int rotation = 0;       // Place: degrees
    std::string zone;       // PaintZone: zone type name
    Engine::CellCoord from;  // Place, PaintZone, EraseZone: one corner (or the cell)
    Engine::CellCoord to;    // the opposite corner (same as from for one cell)
    float speed = 1.0f;      // Speed: a rung of the speed ladder
    int site = 0;            // Mission: the mission site's id
    int days = 0;            // Mission: the duration in days
    std::vector<int> crew;   // Mission: crew members by their place in the roster (0 = first)
    std::string crop;        // SetCrop: crop id, "" to clear the tray
    bool toEVA = false;      // CycleAirlock: open the outer door (else the inner one)
    int member = 0;          // AssignBed: the crew member by its place in the roster (0 = first)
};

enum class CrewChoice { Default, Generated };

// A reproducible headless run: seed, difficulty, crew, timing and the player's actions.
struct Scenario {
    std::string name;
    std::string path;
    std::uint64_t seed = 1;
    DifficultyPreset difficulty = DifficultyPreset::UnstableEarth;
    CrewChoice crew = CrewChoice::Default;
    float frameTime = 1.0f / 60.0f;
    float speed = 1.0f;
    int days = 10;
    std::vector<ScenarioAction> actions;  // sorted by time (stable for equal times)
};

// The longest run a scenario file or --days may ask for, and the frame times a run accepts: a
// frame shorter than a millisecond would take forever to reach the end of a day.
inline constexpr std::int64_t kMaxScenarioDays = 100000;
inline constexpr float kMinFrameTime = 0.001f;
inline constexpr float kMaxFrameTime = 1.0f;

// What a scenario may refer to, so a bad file is refused before the run starts.
struct ScenarioLimits {
    Engine::CellCoord gridOrigin{0, 0, 0};
    int gridWidth = 80;
    int gridHeight = 80;
    std::function<bool(const std::string&)> itemExists;  // nullptr: any id is accepted
    // Why an unknown item id is missing (e.g. its catalogue file was skipped), or empty.
    std::function<std::string(const std::string&)> whyItemMissing;
    std::function<bool(const std::string&)> cropExists;  // nullptr: any crop id is accepted
    std::vector<std::string> zoneNames;                  // empty: any zone name is accepted
    std::vector<float> speeds{0.5f, 1.0f, 2.0f, 3.0f, 4.0f};
};

// Parses scenario text. On failure returns false with one message naming the file, the action's
// index (when an action is at fault), the field and the problem. Unknown fields (at the top and
// in an action), duplicate keys, values out of range and whole numbers that do not fit are all
// refused, quoting what was written.
bool ParseScenario(const std::string& text, const std::string& path, const ScenarioLimits& limits, Scenario& out,
                   std::string& error);
bool LoadScenarioFile(const std::string& path, const ScenarioLimits& limits, Scenario& out, std::string& error);

}  // namespace Tolvaran::Headless
