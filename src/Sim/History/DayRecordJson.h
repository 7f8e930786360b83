#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"
#include "Sim/History/DayRecord.h"

namespace Tolvaran::Sim::History {

// A day's record as the run report and the save write it. `withKeys` adds each alert's key,
// which a restored run needs to keep a day's alerts once each. A day nobody aboard ate on
// writes null for the food days left.
Engine::Json DayRecordJson(const DayRecord& record, bool withKeys);
Engine::Json DayAlertJson(const DayAlert& alert, bool withKeys);

// Checked reads of what DayRecordJson wrote: every figure present, finite and in its range.
bool ReadDayRecord(const Engine::Json& value, DayRecord& out, std::string& reason);
bool ReadDayAlert(const Engine::Json& value, DayAlert& out, std::string& reason);

}  // namespace Tolvaran::Sim::History
