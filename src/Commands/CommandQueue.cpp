#include "Commands/CommandQueue.h"

#include <utility>

#include "Commands/CommandExecutor.h"
#include "Commands/WindowReplays.h"
#include "Engine/Host.h"

namespace Tolvaran::Commands {

void CommandQueue::Awake() {
    GetHost().SetFrameStartCall(this, [this] { CarryOutQueued(); });
    // A run a person plays in the window is recorded into the data folder.
    if (GetHost().playerAtControls) {
        std::string reason;
        _recorder = StartWindowRecording(GetHost(), reason);
        if (!_recorder) GetHost().log.Warning("This run is not recorded: " + reason);
    }
}

void CommandQueue::OnDestroy() { GetHost().RemoveFrameStartCall(this); }

void CommandQueue::Queue(Command command, Reply reply) {
    _queued.push_back({std::move(command), std::move(reply)});
}

// Commands queued while these are carried out wait for the next frame.
void CommandQueue::CarryOutQueued() {
    if (_recorder) _recorder->FrameStart(GetScene());
    if (_queued.empty()) return;
    _carrying.clear();
    std::swap(_carrying, _queued);
    CommandExecutor executor(GetScene(), &_history);
    for (const Queued& queued : _carrying) {
        // Recorded before it is carried out: the frame it came at (a load turns the clock back),
        // and a command the game fails on is in the file. Refused ones too: a replay refuses
        // them again at the same point.
        if (_recorder) _recorder->Record(queued.command, GetScene());
        std::string reason;
        const bool carriedOut = executor.CarryOut(queued.command, reason);
        if (queued.reply) queued.reply(carriedOut, reason);
    }
    _carrying.clear();
}

}  // namespace Tolvaran::Commands
