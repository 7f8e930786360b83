#pragma once
#include "Engine/Component.h"

namespace Tolvaran::UI {

// Ctrl+Z undoes the last planning command, Ctrl+Y (or Ctrl+Shift+Z) redoes it; both go through
// the scene's commands like any other, and a refusal ("nothing to undo") shows in the message log.
class UndoKeys : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Tolvaran::UI
