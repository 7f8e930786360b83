#pragma once
#include <string>

#include "Engine/Component.h"

namespace Tolvaran::Commands {
class UndoHistory;
}

namespace Tolvaran::UI {

// The end of a dock hint line that names what Ctrl+Z would undo ("   Ctrl+Z undoes placing Hull
// Wall (7)"); empty with nothing to undo.
std::string UndoHint(const Commands::UndoHistory* history);

// Ctrl+Z undoes the last planning command, Ctrl+Y (or Ctrl+Shift+Z) redoes it; both go through
// the scene's commands like any other, and a refusal ("nothing to undo") shows in the message log.
class UndoKeys : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Tolvaran::UI
