#pragma once
#include <string>

#include "Engine/Json.h"
#include "Sim/Missions/MissionSaveState.h"

namespace Tolvaran::Sim::Missions {

// The missions' saved state as JSON and back. Reading checks every field's type and range and
// refuses the whole record with a reason (naming the field) rather than taking part of it.
Engine::Json MissionSaveStateToJson(const MissionSaveState& state);
bool MissionSaveStateFromJson(const Engine::Json& json, MissionSaveState& out, std::string& reason);

}  // namespace Tolvaran::Sim::Missions
