#include "Commands/RecordingFile.h"

#include <cerrno>
#include <cstring>

#include "Commands/CommandText.h"

namespace Tolvaran::Commands {

RecordingFile::~RecordingFile() {
    if (_file) std::fclose(_file);
}

bool RecordingFile::Open(const std::string& path, const Engine::Json& header, std::string& reason) {
    _file = std::fopen(path.c_str(), "w+b");
    if (!_file) {
        reason = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    _path = path;
    // The header's own closing brace gives way to the action list.
    std::string text = header.dump();
    text.pop_back();
    text += std::string(header.empty() ? "" : ",") + "\n\"actions\": [";
    std::fwrite(text.data(), 1, text.size(), _file);
    _tailAt = std::ftell(_file);
    WriteFromTail("");
    return true;
}

void RecordingFile::Append(const Command& command, std::int64_t frame, double at) {
    if (!_file) return;
    Engine::Json action = Engine::Json::object();
    action["at"] = at;
    action["frame"] = frame;
    action.update(CommandToScenarioJson(command));
    WriteFromTail(std::string(_anyAction ? ",\n" : "\n") + action.dump());
    _anyAction = true;
}

void RecordingFile::SetReached(int day, std::int64_t frame, const std::string& stateHash) {
    if (!_file) return;
    _end["days"] = day;
    _end["untilFrame"] = frame;
    _end["stateHash"] = stateHash;
    WriteFromTail("");
}

// One write from the end of the last action: the new action (if any), then the closing fields.
// The closing text only grows (frames and days count up, the hash has a fixed width), so what
// stood after it before is always overwritten.
void RecordingFile::WriteFromTail(const std::string& before) {
    std::string end = _end.dump();
    end.erase(0, 1);  // its opening brace: the fields continue the file's one object
    std::string text = before + "\n]" + (_end.empty() ? "" : ",\n") + end + "\n";
    if (_end.empty()) text = before + "\n]}\n";
    std::fseek(_file, _tailAt, SEEK_SET);
    std::fwrite(text.data(), 1, text.size(), _file);
    _tailAt += static_cast<long>(before.size());
    std::fflush(_file);
}

}  // namespace Tolvaran::Commands
