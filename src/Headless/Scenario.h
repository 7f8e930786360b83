#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Engine/CellCoord.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Headless {

// A scenario's actions are the player's commands, each at a moment of game time.
using ActionKind = Commands::CommandKind;

inline const char* ActionKindName(ActionKind kind) { return Commands::CommandKindName(kind); }

struct ScenarioAction : Commands::Command {
    double at = 0.0;          // game seconds since the scene started
    std::int64_t frame = -1;  // a recording's: carried out at the start of this host frame (else by "at")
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
    bool paused = false;                  // the run starts paused
    std::string save;                     // a recording's start: this save file (a path beside the scenario)
    std::int64_t untilFrame = -1;         // a recording's end: the host frame it reached
    std::string stateHash;                // and the state hash it had there
    bool goesOnPastALostCrew = false;     // a recording of a monkey's run: a lost crew did not end it
    // Sorted by time (stable for equal times); a recording's stay in the order it carried them
    // out, by frame, as a load in the run turns the clock back.
    std::vector<ScenarioAction> actions;

    bool IsRecording() const { return untilFrame >= 0; }
};

// The longest run a scenario file or --days may ask for, and the frame times a run accepts: a
// frame shorter than a millisecond would take forever to reach the end of a day.
inline constexpr std::int64_t kMaxScenarioDays = 100000;
inline constexpr std::int64_t kMaxScenarioFrame = std::int64_t{1} << 40;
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
