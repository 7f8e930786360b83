/*
 * Turns the undo and redo key chords into player commands queued on the scene, and words the hint
 * that names the next undo.
 */
#include "UI/UndoKeys.h"

#include "Commands/UndoHistory.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/PlayerCommands.h"

namespace Tolvaran::UI {

// A null history reads the same as an empty one. The leading line break lets callers append the
// result directly.
std::string UndoHint(const Commands::UndoHistory* history) {
    const std::string undo = history ? history->NextUndoText() : std::string();
    return undo.empty() ? "\nCtrl+Z: nothing to undo" : "\nCtrl+Z undoes " + undo;
}

void UndoKeys::Update() {
    const Engine::Input& input = GetHost().input;
    if (!input.GetKey(Engine::Key::LeftControl) && !input.GetKey(Engine::Key::RightControl)) return;
    const bool shift = input.GetKey(Engine::Key::LeftShift) || input.GetKey(Engine::Key::RightShift);
    Commands::Command command;
    // Shift must be excluded here, or Ctrl+Shift+Z would undo.
    if (input.GetKeyDown(Engine::Key::Z) && !shift) command.kind = Commands::CommandKind::Undo;
    else if (input.GetKeyDown(Engine::Key::Y) || (input.GetKeyDown(Engine::Key::Z) && shift))
        command.kind = Commands::CommandKind::Redo;
    else
        return;
    QueuePlayerCommand(GetScene(), command);
}

}  // namespace Tolvaran::UI
