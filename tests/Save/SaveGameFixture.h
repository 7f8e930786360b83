#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Save/GameSceneSave.h"
#include "Save/SaveGameService.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneFixtures.h"

namespace Tolvaran::Save::Testing {

// One host with a real game scene (16 x 16, two crew) and its own empty data folder. A second
// host made with the same folder plays the part of a later session loading the save.
struct SaveHost {
    std::string dataDir;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    Scenes::GameScene game;

    explicit SaveHost(const std::string& folder, std::uint64_t seed = 5) : dataDir(folder) {
        Engine::HostSettings s = Scenes::Testing::QuietGameHostSettings(seed);
        s.dataDir = folder;
        host = std::make_unique<Engine::Host>(s);
        host->log.AddSink(log);
        Scenes::Testing::RegisterSmallGameScene(*host, game);
        GameRunContext::Ensure(host->scenes.PersistentScene());
    }
    // Loads the game scene and runs it for `seconds` of game time.
    void Start(float seconds = 0.5f) {
        host->scenes.LoadScene("Main");
        Run(seconds);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) host->Step(0.05f);
    }
    SaveGameService& Service() { return SaveGameService::Ensure(*host); }
    std::string SavePath() const { return (std::filesystem::path(dataDir) / "savegame.json").string(); }
};

// The data folders this test program made, removed when it ends.
struct DataDirsOfThisRun {
    std::vector<std::string> dirs;
    ~DataDirsOfThisRun() {
        for (const auto& dir : dirs) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }
};

// A fresh data folder under the test temp folder, named after the running test and this
// process: the test programs of other builds and checkouts on the machine run the same tests
// at the same moment, and one folder for all of them let one run delete or overwrite the save
// another was reading.
inline std::string FreshDataDir() {
    static DataDirsOfThisRun made;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string dir = ::testing::TempDir() + "skyvane-save-" + info->test_suite_name() + "-" + info->name() + "-" +
                      std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    made.dirs.push_back(dir);
    return dir;
}

}  // namespace Tolvaran::Save::Testing
