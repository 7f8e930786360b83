#pragma once
#include <memory>
#include <string>

#include "Commands/RunRecorder.h"

namespace Tolvaran::Engine {
class Host;
}

namespace Tolvaran::Commands {

// The data folder's replays/: every run played in the window is recorded there, newest last
// by name ("run-YYYYMMDD-HHMMSS.json", with the save it starts from beside it).
inline constexpr const char* kReplaysFolder = "replays";
inline constexpr int kKeptReplays = 10;

// A recorder for a new window run, after the oldest recordings (and their saves) beyond the
// last kKeptReplays - 1 are removed; nullptr with the reason when the folder cannot be made.
std::unique_ptr<RunRecorder> StartWindowRecording(const Engine::Host& host, std::string& reason);

// Removes the oldest recordings in `folder` (each with its start save) until `keep` are left.
void PruneReplays(const std::string& folder, int keep);

}  // namespace Tolvaran::Commands
