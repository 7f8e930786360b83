#pragma once
#include <cstddef>

namespace Tolvaran::Save {

// What a saved value may be; both readers of the save file refuse anything past these.
inline constexpr int kMaxCellType = 3;       // Void, Floor, Wall, Scaffold
inline constexpr int kMaxObjectType = 9;     // None .. OxygenSystem
inline constexpr int kMaxGrowthStage = 4;    // Seed .. Dead
inline constexpr int kMaxUtilityType = 3;    // None .. Power
inline constexpr int kMaxDifficulty = 2;
inline constexpr int kMaxZoneMask = (1 << 9) - 1;  // bits 0..8, one per zone type
inline constexpr std::size_t kMaxTextLength = 4096;
inline constexpr float kMinSavedFloat = -1e30f;
inline constexpr float kMaxSavedFloat = 1e30f;

}  // namespace Tolvaran::Save
