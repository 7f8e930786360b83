#pragma once
#include <string>

#include "App/CommandLine.h"

namespace Tolvaran::Engine {
class AssetStore;
}

namespace Tolvaran::App {

// The output paths the options name (report, screenshot, data folder) are usable, and the report
// would not overwrite its own scenario. Checked before a run, so a bad path fails at once, not
// after hours of simulation. False with one line for the player.
bool CheckOutputPaths(const Options& options, std::string& error);

// The game's data is there: a build catalogue with at least one usable item and at least one
// resource definition. Without them no scene can run. False with one line for the player.
bool CheckGameData(const Engine::AssetStore& assets, std::string& error);

}  // namespace Tolvaran::App
