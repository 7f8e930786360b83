#pragma once
#include <string>

#include "Agents/WorkerFlightState.h"
#include "Engine/Json.h"

namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Agents {

// A worker's state in flight as a saved record and back. The held task is saved as its place
// on the board (or whole, when the board has already dropped it), so `board` must hold the
// tasks as saved when reading. A record that cannot be read is refused with a reason.
Engine::Json WorkerFlightRecord(const WorkerFlightState& state, const Jobs::JobManager& board);
bool ReadWorkerFlightRecord(const Engine::Json& record, const Jobs::JobManager& board, WorkerFlightState& out,
                            std::string& reason);

}  // namespace Tolvaran::Agents
