#pragma once
#include <string>
#include <vector>

#include "Agents/WorkerFlightState.h"
#include "Engine/Json.h"

namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Agents {

// A worker's state in flight as a saved record and back. The held task is saved as its place
// on the board (or whole, when the board has already dropped it), read back against the
// tasks as saved when reading; `tasks` are the board's tasks as saved. A record that cannot be
// read is refused with a reason.
Engine::Json WorkerFlightRecord(const WorkerFlightState& state, const Jobs::JobManager& board);
bool ReadWorkerFlightRecord(const Engine::Json& record, const std::vector<Jobs::JobTaskPtr>& tasks,
                            WorkerFlightState& out, std::string& reason);

}  // namespace Tolvaran::Agents
