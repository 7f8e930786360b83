#pragma once

namespace Tolvaran::Sim {

// What an off-ship mission brings back; Industrial, Electronics and Bio are the resource missions.
enum class MissionFocus : int { Industrial = 0, Electronics = 1, Bio = 2, PersonnelExtraction = 3, FuelRaid = 4 };

}  // namespace Tolvaran::Sim
