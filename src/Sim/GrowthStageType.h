#pragma once

namespace Tolvaran::Sim {

// The life stages of a crop in a hydroponics tray; stored in saved cells.
enum class GrowthStage : int { Seed = 0, Young = 1, Mature = 2, Old = 3, Dead = 4 };

enum class HarvestMode : int { None = 0, AutoAtBestStage = 1, ManualAnytime = 2 };

}  // namespace Tolvaran::Sim
