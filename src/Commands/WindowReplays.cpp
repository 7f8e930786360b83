#include "Commands/WindowReplays.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Engine/Host.h"

namespace Tolvaran::Commands {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStartSaveEnding = ".start.json";
// The window's run is recorded from a save of itself made a second into the scene (at 60 frames
// a second): a continued save goes in on the scene's second frame and a new crew takes a few
// frames to come aboard, and a save made while they do would not go on as the run does.
constexpr int kFramesBeforeRecording = 60;

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A name no recording holds yet: the time, with a count after it for a second run that second.
fs::path FreeRecordingPath(const fs::path& folder) {
    const std::string stamp = "run-" + TimeStamp();
    fs::path path = folder / (stamp + ".json");
    for (int n = 2; fs::exists(path); ++n) path = folder / (stamp + "-" + std::to_string(n) + ".json");
    return path;
}

}  // namespace

void PruneReplays(const std::string& folder, int keep) {
    std::error_code ec;
    std::vector<fs::path> recordings;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && EndsWith(name, ".json") && !EndsWith(name, kStartSaveEnding))
            recordings.push_back(entry.path());
    }
    std::sort(recordings.begin(), recordings.end());
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 0));
    for (std::size_t i = 0; i + kept < recordings.size(); ++i) {
        fs::remove(recordings[i], ec);
        fs::remove(recordings[i].parent_path() / (recordings[i].stem().string() + kStartSaveEnding), ec);
    }
}

std::unique_ptr<RunRecorder> StartWindowRecording(const Engine::Host& host, std::string& reason) {
    const fs::path folder = fs::path(host.files.DataDir()) / kReplaysFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        reason = "cannot make " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    PruneReplays(folder.string(), kKeptReplays - 1);
    return RunRecorder::FromSave(FreeRecordingPath(folder).string(), kFramesBeforeRecording);
}

}  // namespace Tolvaran::Commands
