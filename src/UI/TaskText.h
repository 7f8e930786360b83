#pragma once
#include <string>

#include "Jobs/JobTask.h"

namespace Tolvaran::UI {

// What the task list says about one task. `itemName` (what stands or is planned at the task's
// cell) and `holder` (the crew member holding it) may be empty when unknown; `now` is the game
// time, for a task that is cooling down after nobody could reach it.
struct TaskTextInput {
    std::string itemName;
    std::string holder;
    float now = 0.0f;
};

// The task list's row: the task in plain words, where, and who is on it
// ("Carry 10 alloys to the wall at 4, 7 — Ines").
std::string TaskRowText(const Jobs::JobTask& task, const TaskTextInput& in);

// The picture drawn before the row: the resource carried by a haul, none for other tasks.
std::string TaskRowPicture(const Jobs::JobTask& task);

// The row's tooltip: priority, who holds it or why it waits, and the board's own summary of
// the task record for whoever needs its figures.
std::string TaskRowTooltip(const Jobs::JobTask& task, const TaskTextInput& in);

}  // namespace Tolvaran::UI
