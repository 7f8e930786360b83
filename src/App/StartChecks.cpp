/*
 * Turns bad output paths and absent game data into a false return and a message for the caller to
 * print. CheckOutputPaths looks only at options that are set and stops at the first failure, so
 * the message names one problem at a time. CheckGameData loads the build catalogue and then the
 * resource definitions, keeps neither, and asks only whether each came out empty.
 */
#include "App/StartChecks.h"

#include <filesystem>

#include "Build/BuildCatalogue.h"
#include "Core/Resources/ResourceDefLoader.h"
#include "Engine/AssetStore.h"
#include "Engine/Files.h"
#include "Engine/Log.h"

namespace Tolvaran::App {

// On true, error keeps whatever the caller had in it; it is written only on a failure.
bool CheckOutputPaths(const Options& options, std::string& error) {
    std::string reason;
    if (!options.report.empty()) {
        if (!Engine::CheckWritablePath(options.report, reason)) {
            error = "--report: " + reason;
            return false;
        }
        if (!options.scenario.empty() && Engine::SameFile(options.report, options.scenario)) {
            error = "--report " + options.report + " would overwrite the scenario file it runs";
            return false;
        }
        if (!options.load.empty() && Engine::SameFile(options.report, options.load)) {
            error = "--report " + options.report + " would overwrite the save file it continues";
            return false;
        }
    }
    if (!options.screenshot.empty() && !Engine::CheckWritablePath(options.screenshot, reason)) {
        error = "--screenshot: " + reason;
        return false;
    }
    if (!options.dataDir.empty() && !Engine::CheckWritableFolder(options.dataDir, reason)) {
        error = "--data-dir: " + reason;
        return false;
    }
    return true;
}

bool CheckGameData(const Engine::AssetStore& assets, std::string& error) {
    // Loaded without a log: each broken file is reported by the scene that loads it for real.
    Engine::Log quiet;
    Build::BuildCatalogue catalogue;
    catalogue.LoadFromAssets(assets, quiet);
    const std::string root = assets.Root();
    if (catalogue.Items().empty()) {
        error = "no build catalogue: " + (std::filesystem::path(root) / "Build").string() +
                " is missing or holds no usable item; the game cannot start";
        return false;
    }
    // Reached only with a non-empty catalogue, so when both sets are absent the message names the
    // Build folder alone.
    if (Core::Resources::LoadResourceDefs(assets, quiet).empty()) {
        error = "no resource definitions: " + (std::filesystem::path(root) / "Resources").string() +
                " is missing or holds no usable definition; the game cannot start";
        return false;
    }
    return true;
}

}  // namespace Tolvaran::App
