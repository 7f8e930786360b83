/*
 * Carries player commands from the window to the scene: a command goes to the queue or, where the
 * scene has none, straight to an executor, and either way its outcome comes back through one reply
 * callback.
 */
#include "UI/PlayerCommands.h"

#include <utility>

#include "Commands/CommandExecutor.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/MessageLogUI.h"

namespace Tolvaran::UI {

namespace {

constexpr Engine::Color kRefusalColor{1.0f, 0.7f, 0.35f, 1.0f};

}  // namespace

void QueuePlayerCommand(Engine::Scene& scene, Commands::Command command, Commands::CommandQueue::Reply reply) {
    if (!reply) {
        // The scene is captured by reference and the queue may keep the reply, so the scene must
        // outlive it.
        reply = [&scene](bool carriedOut, const std::string& reason) {
            if (!carriedOut) ShowRefusal(scene, reason);
        };
    }
    if (auto* queue = scene.FindComponent<Commands::CommandQueue>()) {
        queue->Queue(std::move(command), std::move(reply));
        return;
    }
    std::string reason;
    const bool carriedOut = Commands::CommandExecutor(scene).CarryOut(command, reason);
    reply(carriedOut, reason);
}

void ShowRefusal(Engine::Scene& scene, const std::string& reason) {
    const std::string text = "Refused: " + reason;
    if (auto* messages = scene.FindComponent<MessageLogUI>()) messages->Post(text, kRefusalColor);
    else scene.GetHost().log.Warning(text);
}

}  // namespace Tolvaran::UI
