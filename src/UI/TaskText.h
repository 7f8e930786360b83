#pragma once
#include <string>

#include "Jobs/JobTask.h"

namespace Tolvaran::UI {

// A task in plain words for the task list's tooltip: what it is, for which item, where, and
// who holds it. `itemName` (what stands or is planned at the task's cell) and `holder` (the
// crew member holding it) may be empty when unknown.
std::string TaskInPlainWords(const Jobs::JobTask& task, const std::string& itemName, const std::string& holder);

}  // namespace Tolvaran::UI
