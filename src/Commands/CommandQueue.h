#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Commands/RunRecorder.h"
#include "Commands/UndoHistory.h"
#include "Engine/Component.h"

namespace Tolvaran::Commands {

// The game scene's one way in for the player's actions. Whoever acts queues a command; every
// queued command is checked and carried out, in the order queued, at the start of the next
// frame, before the clock moves, so an action takes effect at the same point of the frame
// wherever it came from. Whoever queued it hears whether it was carried out and why not.
class CommandQueue : public Engine::Component {
public:
    using Reply = std::function<void(bool carriedOut, const std::string& reason)>;

    void Queue(Command command, Reply reply = {});
    std::size_t QueuedCount() const { return _queued.size(); }
    // The frame's fixed point; the host calls it at the start of every frame.
    void CarryOutQueued();

    // Every command carried out from now on is recorded (see RunRecorder); the queue keeps it.
    void RecordInto(std::unique_ptr<RunRecorder> recorder) { _recorder = std::move(recorder); }
    RunRecorder* Recorder() const { return _recorder.get(); }
    // The run's planning commands, for undo and redo (and the dock's word on what Ctrl+Z undoes).
    const UndoHistory& History() const { return _history; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Queued {
        Command command;
        Reply reply;
    };

    std::vector<Queued> _queued;
    std::vector<Queued> _carrying;  // this frame's, kept to reuse its storage
    std::unique_ptr<RunRecorder> _recorder;
    UndoHistory _history;
};

}  // namespace Tolvaran::Commands
