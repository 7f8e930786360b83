#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "Commands/Command.h"
#include "Engine/Json.h"

namespace Tolvaran::Commands {

// A recording as a scenario file, written while the run goes on. The file is whole JSON after
// every write: the header first, then the actions, then the closing fields (how far the run got
// and its state hash there), which each write puts back after the last action. Every write is
// flushed at once, so a crash keeps what the run did up to its last frame with commands.
class RecordingFile {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile();

    // Creates the file (replacing one there) with the header's fields; false with the reason.
    bool Open(const std::string& path, const Engine::Json& header, std::string& reason);
    bool IsOpen() const { return _file != nullptr; }
    const std::string& Path() const { return _path; }

    // One command carried out at the start of host frame `frame`, at game time `at`.
    void Append(const Command& command, std::int64_t frame, double at);
    // The run has reached the start of frame `frame` on game day `day` with that state hash.
    void SetReached(int day, std::int64_t frame, const std::string& stateHash);

private:
    void WriteFromTail(const std::string& before);

    std::FILE* _file = nullptr;
    std::string _path;
    long _tailAt = 0;  // where the text after the last action starts
    bool _anyAction = false;
    Engine::Json _end = Engine::Json::object();
};

}  // namespace Tolvaran::Commands
