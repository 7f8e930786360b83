#pragma once
#include <string>

#include "App/CommandLine.h"

namespace Tolvaran::Engine {
class AssetStore;
}

namespace Tolvaran::App {

// The output paths the options name (report, screenshot, data folder) are usable, and the report
// would not overwrite its own scenario, the save it continues or the game's save slot. Checked before a run, so a bad path fails at once, not
// after hours of simulation. False with one line for the player.
bool CheckOutputPaths(const Options& options, std::string& error);

// Removes what a save cut short (a kill, a power cut) left beside the save file of the data
// folder the options name: its temporary file and a backup not yet moved into place.
void RemoveInterruptedSaveFiles(const Options& options);

// The game's data is there: a build catalogue with at least one usable item and at least one
// resource definition. Without them no scene can run. False with one line for the player.
bool CheckGameData(const Engine::AssetStore& assets, std::string& error);

}  // namespace Tolvaran::App
