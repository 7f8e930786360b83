#include "Commands/RunRecorder.h"

#include <filesystem>

#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/RunStateList.h"
#include "Save/GameSceneSave.h"
#include "Save/SaveGameService.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Commands {

namespace fs = std::filesystem;

namespace {

// The save a recording starts from sits beside it: "run-1.json" starts from "run-1.start.json".
std::string StartSavePath(const std::string& recordingPath) {
    fs::path path(recordingPath);
    return (path.parent_path() / (path.stem().string() + ".start.json")).string();
}

}  // namespace

std::unique_ptr<RunRecorder> RunRecorder::ForScenario(std::string path, Engine::Json header) {
    std::unique_ptr<RunRecorder> recorder(new RunRecorder());
    recorder->_path = std::move(path);
    recorder->_header = std::move(header);
    std::string reason;
    if (!recorder->_file.Open(recorder->_path, recorder->_header, reason)) recorder->_failure = reason;
    return recorder;
}

std::unique_ptr<RunRecorder> RunRecorder::FromSave(std::string path, int startFrame) {
    std::unique_ptr<RunRecorder> recorder(new RunRecorder());
    recorder->_path = std::move(path);
    recorder->_fromSave = true;
    recorder->_startFrame = startFrame;
    return recorder;
}

// The run as it stands is saved beside the recording, and the recording's header names that
// save and the pace the run goes on at (frame time, the speed rung and whether it is paused).
bool RunRecorder::StartFromSave(Engine::Scene& scene) {
    auto* slot = scene.FindComponent<Save::GameSceneSave>();
    Engine::Host& host = scene.GetHost();
    if (!slot || !slot->runState) {
        _failure = "the scene has no save slot to start the recording from";
        return false;
    }
    const std::string savePath = StartSavePath(_path);
    std::string reason;
    const std::string text = Save::SaveGameService::ToFileText(Save::SaveGameService::Capture(*slot->runState, host));
    if (!Engine::WriteTextFile(savePath, text, reason)) {
        _failure = reason;
        return false;
    }
    _header = Engine::Json::object();
    _header["name"] = "recording of a run from " + fs::path(savePath).filename().string();
    _header["save"] = fs::path(savePath).filename().string();
    _header["frameTime"] = host.time.unscaledDeltaTime;
    if (const auto* time = Sim::GameTimeController::Instance(host)) {
        _header["speed"] = time->CurrentSpeed();
        _header["paused"] = time->IsPaused();
    }
    if (!_file.Open(_path, _header, reason)) {
        _failure = reason;
        return false;
    }
    return true;
}

void RunRecorder::FrameStart(Engine::Scene& scene) {
    if (!_failure.empty()) return;
    if (!_file.IsOpen()) {
        if (!_fromSave || ++_framesSeen <= _startFrame) return;
        if (!StartFromSave(scene)) {
            scene.GetHost().log.Warning("This run is not recorded: " + _failure);
            return;
        }
    }
    const std::int64_t frame = scene.GetHost().time.frameCount;
    // A load turns the clock back past the last mark: mark again from there.
    if (_commandsSinceMark || _markedFrame < 0 || frame < _markedFrame || frame - _markedFrame >= kReachedEveryFrames)
        MarkReached(scene);
}

void RunRecorder::Record(const Command& command, Engine::Scene& scene) {
    // A load through another scene ends this run: the next scene records its own, from a save
    // of the loaded run.
    if (!_file.IsOpen() || (command.kind == CommandKind::Load && !command.viaScene.empty())) return;
    const Engine::Time& time = scene.GetHost().time;
    _file.Append(command, time.frameCount, time.time);
    _commandsSinceMark = true;
}

// The day is one past the current one, so a replay runs until the frame and not a day less.
void RunRecorder::MarkReached(Engine::Scene& scene) {
    if (!_file.IsOpen()) return;
    const Run::RunStateList* runState = Run::RunStateList::Of(scene);
    const auto* dayClock = scene.FindComponent<Sim::Phase1Manager>();
    _markedFrame = scene.GetHost().time.frameCount;
    _commandsSinceMark = false;
    _file.SetReached((dayClock ? dayClock->Day() : 0) + 1, _markedFrame, runState ? runState->StateHash() : "");
}

}  // namespace Tolvaran::Commands
