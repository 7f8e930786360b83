#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Files.h"
#include "Engine/Json.h"
#include "ShippedScenarios.h"

namespace fs = std::filesystem;
using Tolvaran::Engine::Json;

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
    std::string report;
};

// A folder of its own for each test: recordings, reports and the data folder with its save.
struct Workspace {
    fs::path dir;
    explicit Workspace(const std::string& name)
        : dir(fs::temp_directory_path() / ("skyvane_replay_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Workspace() { fs::remove_all(dir); }

    // The real program, headless, with a report; `args` names what it runs.
    ProgramRun Program(const std::string& args, const std::string& reportName) const {
        const fs::path report = dir / reportName;
        const std::string command = std::string(SKYVANE_PROGRAM_PATH) + " --headless " + args + " --report " +
                                    report.string() + " --data-dir " + (dir / "data").string() + " 2>&1";
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        const int raw = pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::string reason;
        Tolvaran::Engine::ReadTextFile(report.string(), run.report, reason);
        return run;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void Write(const std::string& name, const Json& scenario) const { std::ofstream(dir / name) << scenario.dump(1); }
};

Json ReadJson(const std::string& path) {
    std::string text, reason;
    EXPECT_TRUE(Tolvaran::Engine::ReadTextFile(path, text, reason)) << reason;
    Json value;
    EXPECT_TRUE(Tolvaran::Engine::ParseJson(text, value, reason)) << reason;
    return value;
}

Json Starter(int days) {
    Json scenario = ReadJson(Tolvaran::Headless::Testing::ShippedScenario("starter.json").string());
    scenario["days"] = days;
    return scenario;
}

// Records the run `args` names, plays the recording again and expects the same report, byte for
// byte (state hash included), and the replay's own word that it reached the recorded state.
ProgramRun ExpectTheReplayMatches(const Workspace& ws, const std::string& args) {
    ProgramRun original = ws.Program(args + " --record " + ws.Path("recording.json"), "original.json");
    EXPECT_EQ(original.status, 0) << original.output;
    ProgramRun replay = ws.Program("--scenario " + ws.Path("recording.json"), "replay.json");
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_FALSE(original.report.empty());
    EXPECT_EQ(replay.report, original.report);
    EXPECT_NE(replay.output.find("with the recorded state"), std::string::npos) << replay.output;
    return original;
}

}  // namespace

// A scripted run and the monkey's random one replay to the same end; so does a run that saves
// and later loads that save (the clock goes back, and the recording follows it).
TEST(Replay, ARecordedRunPlaysAgainToTheSameState) {
    Workspace ws("runs");
    ws.Write("scripted.json", Starter(20));
    ExpectTheReplayMatches(ws, "--scenario " + ws.Path("scripted.json"));
    std::set<std::string> scripted;  // what the script did, wherever it came in the run
    const Json script = ReadJson(ws.Path("recording.json"));
    for (Json action : script["actions"]) {
        action.erase("at");
        action.erase("frame");
        scripted.insert(action.dump());
    }

    ExpectTheReplayMatches(ws, "--scenario " + ws.Path("scripted.json") + " --monkey --seed 11 --days 15");
    int monkeys = 0;
    const Json monkey = ReadJson(ws.Path("recording.json"));
    for (Json action : monkey["actions"]) {
        action.erase("at");
        action.erase("frame");
        monkeys += scripted.count(action.dump()) == 0;
    }
    EXPECT_GT(monkeys, 0) << "the monkey's own commands are in it";

    Json saveAndLoad = Starter(16);
    saveAndLoad["actions"].push_back({{"at", 200}, {"do", "save"}});
    saveAndLoad["actions"].push_back({{"at", 240}, {"do", "place"}, {"item", "floor"}, {"from", {3, 7}}, {"to", {4, 7}}});
    saveAndLoad["actions"].push_back({{"at", 260}, {"do", "load"}});
    ws.Write("save_load.json", saveAndLoad);
    const ProgramRun original = ExpectTheReplayMatches(ws, "--scenario " + ws.Path("save_load.json"));
    EXPECT_EQ(original.output.find("skipped"), std::string::npos) << "the save and the load were carried out";
}

// A continued save is recorded from a save of itself, kept beside the recording and named in it.
TEST(Replay, AContinuedSaveIsRecordedFromItsOwnSave) {
    Workspace ws("continued");
    Json scenario = Starter(8);
    scenario["actions"].push_back({{"at", 100}, {"do", "save"}});
    ws.Write("to_save.json", scenario);
    ASSERT_EQ(ws.Program("--scenario " + ws.Path("to_save.json"), "saved.json").status, 0);
    fs::copy_file(ws.dir / "data" / "savegame.json", ws.dir / "continued.json");

    ExpectTheReplayMatches(ws, "--load " + ws.Path("continued.json") + " --days 4");
    const Json recording = ReadJson(ws.Path("recording.json"));
    EXPECT_EQ(recording["save"], "recording.start.json");
    EXPECT_TRUE(fs::is_regular_file(ws.dir / "recording.start.json"));
}

// A recording changed by hand goes another way: the replay says so and fails.
TEST(Replay, AReplayThatMissesTheRecordedStateFails) {
    Workspace ws("diverged");
    ws.Write("scripted.json", Starter(6));
    ASSERT_EQ(ws.Program("--scenario " + ws.Path("scripted.json") + " --record " + ws.Path("recording.json"), "a.json")
                  .status,
              0);
    Json recording = ReadJson(ws.Path("recording.json"));
    ASSERT_FALSE(recording["actions"].empty());
    recording["actions"].erase(recording["actions"].begin());
    ws.Write("changed.json", recording);
    ProgramRun replay = ws.Program("--scenario " + ws.Path("changed.json"), "b.json");
    EXPECT_EQ(replay.status, 4) << replay.output;
    EXPECT_NE(replay.output.find("the recording's was " + recording["stateHash"].get<std::string>()), std::string::npos)
        << replay.output;
}
