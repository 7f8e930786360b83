#pragma once
#include <string>

#include "Engine/Json.h"

namespace Tolvaran::Run {
class RunStateList;
}

namespace Tolvaran::Headless {

// The figures of a run at one moment: every participant of the run-state list writes its own
// sections (day and collapse, game time, hull and rooms, structure and objects, blueprints,
// crew, resources, bank, tasks, and those of the systems added since), and `stateHash` closes
// the report with the list's hash of the whole simulation state.
Engine::Json BuildRunReport(const Run::RunStateList& runState);
// The same sections without `stateHash`, which hashes the whole state: for the day's line.
Engine::Json BuildRunFigures(const Run::RunStateList& runState);

// One line for a player watching a run: day, collapse, crew alive, hull, blueprints, structures,
// and the hazards of the day when it had any.
std::string DaySummaryLine(const Engine::Json& report);

}  // namespace Tolvaran::Headless
