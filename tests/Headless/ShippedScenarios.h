#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Engine/Files.h"
#include "Engine/Json.h"

namespace Tolvaran::Headless::Testing {

inline std::filesystem::path ShippedScenario(const std::string& name) {
    return std::filesystem::path(SKYVANE_DEFAULT_ASSET_DIR) / "Scenarios" / name;
}

// The shipped starter as the player plays it, but nobody presses Launch: the run goes on to
// the forced launch on day 300 with every system and hazard live. Written to a temporary file
// the caller removes.
inline std::filesystem::path StarterWithoutItsLaunch() {
    std::string text, reason;
    EXPECT_TRUE(Engine::ReadTextFile(ShippedScenario("starter.json").string(), text, reason)) << reason;
    Engine::Json scenario = Engine::Json::parse(text, nullptr, false);
    Engine::Json& actions = scenario["actions"];
    const auto before = actions.size();
    for (auto it = actions.begin(); it != actions.end();) it = (*it)["do"] == "launch" ? actions.erase(it) : it + 1;
    EXPECT_EQ(actions.size() + 1, before) << "the starter launches by hand once";
    static int counter = 0;
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("skyvane_starter_no_launch_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter++) + ".json");
    std::ofstream(path) << scenario.dump(1);
    return path;
}

}  // namespace Tolvaran::Headless::Testing
