/*
 * Plays a short run in this process as a person would, then starts the real program on the
 * recording and compares state hashes. Commands go in through the scene's queue, whose recorder
 * writes the files. The second test needs no game at all: it fills a folder with dummy pairs and
 * prunes it. Both work in temporary folders of their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Commands/CommandQueue.h"
#include "Commands/WindowReplays.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/RunStateList.h"
#include "Scenes/GameSceneFixtures.h"

using namespace Tolvaran;
namespace fs = std::filesystem;

namespace {

// The process id keeps test runs going on at the same time apart. Anything left under the same
// name is deleted first, because the tests count files. The caller removes the folder at the end.
fs::path TestFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("skyvane_window_rec_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

Commands::Command Make(Commands::CommandKind kind) {
    Commands::Command c;
    c.kind = kind;
    return c;
}

// Leaves out the start saves, so each recording counts once. Directory order is unspecified, so
// callers rely on the count alone or on there being a single entry.
std::vector<fs::path> Recordings(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().find(".start.json") == std::string::npos) found.push_back(entry.path());
    return found;
}

}  // namespace

// A run a person plays is recorded into the data folder's replays/ from a save of itself, and
// the recording played headless reaches the state the window's run had.
TEST(WindowRecording, APlayedRunIsRecordedAndReplaysHeadlessToItsState) {
    const fs::path data = TestFolder("played");
    // Declared outside the block because the host and its scene are gone before the replay is
    // compared.
    std::string hash;
    {
        Engine::HostSettings settings = Scenes::Testing::QuietGameHostSettings(9);
        settings.dataDir = data.string();
        Engine::Host host(settings);
        // Set before the scene opens, so the run counts as played by a person from its first
        // frame.
        host.playerAtControls = true;
        Engine::Scene* scene = Scenes::Testing::OpenNewRunGameScene(host);
        ASSERT_NE(scene, nullptr);
        auto* queue = scene->FindComponent<Commands::CommandQueue>();
        ASSERT_NE(queue, nullptr);
        const float dt = 1.0f / 60.0f;
        for (int i = 0; i < 40; ++i) host.Step(dt);  // the run waits, paused, for the player
        queue->Queue(Make(Commands::CommandKind::Resume));
        Commands::Command wall = Make(Commands::CommandKind::Place);
        wall.item = "wall";
        wall.from = {-1, 0, 0};
        wall.to = {-1, 6, 0};
        queue->Queue(wall);
        for (int i = 0; i < 900; ++i) host.Step(dt);
        // Takes back only the last cell of the seven-cell wall, y 0 to 6, so the recording also
        // holds a command that undoes part of an earlier one.
        Commands::Command cancel = Make(Commands::CommandKind::Cancel);
        cancel.from = cancel.to = {-1, 6, 0};
        queue->Queue(cancel);
        Commands::Command fast = Make(Commands::CommandKind::Speed);
        fast.speed = 3.0f;
        queue->Queue(fast);
        for (int i = 0; i < 600; ++i) host.Step(dt);
        // The hash and the recorder's mark must describe the same moment. A host step between
        // these two lines would let the run move on, and the replay would be compared with another
        // state.
        hash = Run::RunStateList::Of(*scene)->StateHash();
        queue->Recorder()->MarkReached(*scene);
    }
    const std::vector<fs::path> recordings = Recordings(data / Commands::kReplaysFolder);
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(recordings[0].parent_path() / (recordings[0].stem().string() + ".start.json")));

    // The replay gets a data folder of its own, apart from the recorded run's files. The program's
    // error stream is merged in, since popen reads only standard output.
    const std::string command = std::string(SKYVANE_PROGRAM_PATH) + " --headless --scenario " + recordings[0].string() +
                                " --data-dir " + (data / "replay-data").string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose returns a wait status, not an exit code. A child killed by a signal has no exit code
    // and is turned into -1, which fails the check.
    const int raw = pclose(pipe);
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << output;
    EXPECT_NE(output.find("with the recorded state " + hash), std::string::npos) << output;
    fs::remove_all(data);
}

// The folder keeps the last recordings by name, each with its start save; the oldest go.
TEST(WindowRecording, OnlyTheLastRecordingsAreKept) {
    const fs::path folder = TestFolder("pruned");
    // Writes twelve pairs, numbered 10 to 21. Keeping ten drops numbers 10 and 11, which leaves
    // ten recordings and ten start saves, 20 files in all.
    for (int i = 10; i < 22; ++i) {
        std::ofstream(folder / ("run-202701" + std::to_string(i) + ".json")) << "{}";
        std::ofstream(folder / ("run-202701" + std::to_string(i) + ".start.json")) << "{}";
    }
    Commands::PruneReplays(folder.string(), 10);
    EXPECT_FALSE(fs::exists(folder / "run-20270110.json"));
    EXPECT_FALSE(fs::exists(folder / "run-20270111.start.json"));
    EXPECT_TRUE(fs::exists(folder / "run-20270112.json"));
    EXPECT_TRUE(fs::exists(folder / "run-20270112.start.json"));
    EXPECT_EQ(Recordings(folder).size(), 10u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 20);
    fs::remove_all(folder);
}
