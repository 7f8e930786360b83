#pragma once
#include "Commands/Command.h"
#include "Engine/Json.h"

namespace Tolvaran::Commands {

// The command as a scenario action: "do" and the fields of its kind, as a scenario file writes
// them (the caller adds "at" and "frame"). Reading it back gives the same command.
Engine::Json CommandToScenarioJson(const Command& command);

}  // namespace Tolvaran::Commands
