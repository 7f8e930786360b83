#pragma once
#include <string>

#include "Engine/Json.h"
#include "Jobs/JobTask.h"

namespace Tolvaran::Jobs {

// One task as a saved record and back: every field, so a loaded task is the task that was
// saved. A record that cannot be read is refused with a reason naming the field.
Engine::Json TaskRecord(const JobTask& task);
bool ReadTaskRecord(const Engine::Json& record, JobTaskPtr& out, std::string& reason);

}  // namespace Tolvaran::Jobs
