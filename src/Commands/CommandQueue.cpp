#include "Commands/CommandQueue.h"

#include <utility>

#include "Commands/CommandExecutor.h"
#include "Engine/Host.h"

namespace Tolvaran::Commands {

void CommandQueue::Awake() {
    GetHost().SetFrameStartCall(this, [this] { CarryOutQueued(); });
}

void CommandQueue::OnDestroy() { GetHost().RemoveFrameStartCall(this); }

void CommandQueue::Queue(Command command, Reply reply) {
    _queued.push_back({std::move(command), std::move(reply)});
}

// Commands queued while these are carried out wait for the next frame.
void CommandQueue::CarryOutQueued() {
    if (_queued.empty()) return;
    _carrying.clear();
    std::swap(_carrying, _queued);
    CommandExecutor executor(GetScene());
    for (const Queued& queued : _carrying) {
        std::string reason;
        const bool carriedOut = executor.CarryOut(queued.command, reason);
        if (queued.reply) queued.reply(carriedOut, reason);
    }
    _carrying.clear();
}

}  // namespace Tolvaran::Commands
