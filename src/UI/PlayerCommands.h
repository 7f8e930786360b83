#pragma once
#include <string>

#include "Commands/Command.h"
#include "Commands/CommandQueue.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::UI {

// Hands a command the player gave in the window to the scene's command queue, so it is carried
// out at the start of the next frame like a scenario's. `reply` hears how it went; without one,
// a refusal is posted in the message log. A scene without a queue (a panel on its own) carries
// the command out at once.
void QueuePlayerCommand(Engine::Scene& scene, Commands::Command command, Commands::CommandQueue::Reply reply = {});

// Posts why a command was refused in the scene's message log (and the log, when there is none).
void ShowRefusal(Engine::Scene& scene, const std::string& reason);

}  // namespace Tolvaran::UI
