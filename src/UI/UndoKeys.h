#pragma once
#include <string>

#include "Engine/Component.h"

namespace Tolvaran::Commands {
class UndoHistory;
}

namespace Tolvaran::UI {

// A dock hint's last line, naming what Ctrl+Z would undo ("Ctrl+Z undoes placing Hull Wall
// (7)", or "Ctrl+Z: nothing to undo"); always there, so the panel keeps its height.
std::string UndoHint(const Commands::UndoHistory* history);

// Ctrl+Z undoes the last planning command, Ctrl+Y (or Ctrl+Shift+Z) redoes it; both go through
// the scene's commands like any other, and a refusal ("nothing to undo") shows in the message log.
class UndoKeys : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Tolvaran::UI
