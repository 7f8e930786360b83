#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Commands/Command.h"
#include "Commands/RecordingFile.h"
#include "Engine/Json.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Commands {

// Records every command a run carries out into a scenario file, so the run can be played again
// headless to the same state. A scenario's run is recorded from its first frame with the
// scenario's own header; any other run (the window's, a continued save) is recorded from a save
// of itself written next to the recording when recording begins, which the recording names.
class RunRecorder {
public:
    // A scenario run: the header (seed, difficulty, crew, frame time, speed) is the scenario's.
    static std::unique_ptr<RunRecorder> ForScenario(std::string path, Engine::Json header);
    // A run that starts from a save of itself, made at the start of its `startFrame`-th frame.
    static std::unique_ptr<RunRecorder> FromSave(std::string path, int startFrame);

    // At the start of every frame, before the frame's commands.
    void FrameStart(Engine::Scene& scene);
    void Record(const Command& command, Engine::Scene& scene);
    // Writes how far the run got and its state hash now (a run's end).
    void MarkReached(Engine::Scene& scene);

    bool Recording() const { return _file.IsOpen(); }
    const std::string& Path() const { return _path; }
    // Why the recording could not be made, once it failed; empty while all is well.
    const std::string& Failure() const { return _failure; }

    // How often the closing fields are brought up to date on a frame without commands.
    static constexpr int kReachedEveryFrames = 600;

private:
    RunRecorder() = default;
    bool StartFromSave(Engine::Scene& scene);

    std::string _path;
    Engine::Json _header = Engine::Json::object();
    bool _fromSave = false;
    int _startFrame = 0;
    int _framesSeen = 0;
    bool _commandsSinceMark = false;
    std::int64_t _markedFrame = -1;
    std::string _failure;
    RecordingFile _file;
};

}  // namespace Tolvaran::Commands
