/*
 * Checks what a run depends on before it starts, so that a problem ends the program with one line
 * of text. Output paths must be writable, and a report or recording must not be the same file as
 * an input or a part of the save slot. main checks the paths first, before it builds a host, then
 * the game data, and then clears what an interrupted save left behind. The slot is worked out from
 * the options in one place, so the path checks and the clearing use the same files.
 */
#include "App/StartChecks.h"

#include <filesystem>

#include "Construction/BuildCatalogue.h"
#include "Core/Resources/ResourceDefLoader.h"
#include "Engine/AssetStore.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Save/SaveFileStore.h"
#include "Save/SaveGameService.h"

namespace Tolvaran::App {

namespace {

// The save slot of the data folder the options name: the save, its backups and what a save
// writes on the way.
Save::SaveFileStore SaveSlotOf(const Options& options) {
    // An empty dataDir means the default data folder, so the slot is guarded even when no
    // --data-dir was given.
    const std::string dir = options.dataDir.empty() ? Engine::Files::DefaultDataDir() : options.dataDir;
    return Save::SaveFileStore(dir, Save::SaveGameService::SaveFileName, Save::SaveGameService::kKeptBackups);
}

// Covers the save, its temporary file and each backup, numbered from 1 up to and including
// kKeptBackups.
bool IsSaveSlotFile(const Options& options, const std::string& path) {
    const Save::SaveFileStore slot = SaveSlotOf(options);
    if (Engine::SameFile(path, slot.Path()) || Engine::SameFile(path, slot.TemporaryPath())) return true;
    for (int i = 1; i <= Save::SaveGameService::kKeptBackups; ++i)
        if (Engine::SameFile(path, slot.BackupPath(i))) return true;
    return false;
}

}  // namespace

bool CheckOutputPaths(const Options& options, std::string& error) {
    std::string reason;
    if (!options.report.empty()) {
        if (!Engine::CheckWritablePath(options.report, reason)) {
            error = "--report: " + reason;
            return false;
        }
        // The emptiness test keeps SameFile from being asked about an input that was not named.
        if (!options.scenario.empty() && Engine::SameFile(options.report, options.scenario)) {
            error = "--report " + options.report + " would overwrite the scenario file it runs";
            return false;
        }
        if (!options.load.empty() && Engine::SameFile(options.report, options.load)) {
            error = "--report " + options.report + " would overwrite the save file it continues";
            return false;
        }
        if (IsSaveSlotFile(options, options.report)) {
            error = "--report " + options.report + " would overwrite the game's save file";
            return false;
        }
    }
    if (!options.record.empty()) {
        if (!Engine::CheckWritablePath(options.record, reason)) {
            error = "--record: " + reason;
            return false;
        }
        // The report is in this list because both files are outputs of the same run, and one would
        // replace the other. The report's own checks above have already compared it with the
        // scenario and the save.
        for (const std::string* other : {&options.scenario, &options.load, &options.report})
            if (!other->empty() && Engine::SameFile(options.record, *other)) {
                error = "--record " + options.record + " would overwrite " + *other;
                return false;
            }
        if (IsSaveSlotFile(options, options.record)) {
            error = "--record " + options.record + " would overwrite the game's save file";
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

// Has to run before this run can save, since the temporary file of a save being written would be
// removed as well.
void RemoveInterruptedSaveFiles(const Options& options) { SaveSlotOf(options).RemoveLeftovers(); }

bool CheckGameData(const Engine::AssetStore& assets, std::string& error) {
    // Loaded without a log: each broken file is reported by the scene that loads it for real.
    Engine::Log quiet;
    Construction::BuildCatalogue catalogue;
    catalogue.LoadFromAssets(assets, quiet);
    const std::string root = assets.Root();
    // One usable item is enough, so a single broken file does not stop the game; a missing folder
    // and a folder of broken files both end up here as an empty list.
    if (catalogue.Items().empty()) {
        error = "no build catalogue: " + (std::filesystem::path(root) / "Build").string() +
                " is missing or holds no usable item; the game cannot start";
        return false;
    }
    // The definitions are loaded only to see that there are some, and are then dropped.
    if (Core::Resources::LoadResourceDefs(assets, quiet).empty()) {
        error = "no resource definitions: " + (std::filesystem::path(root) / "Resources").string() +
                " is missing or holds no usable definition; the game cannot start";
        return false;
    }
    return true;
}

}  // namespace Tolvaran::App
