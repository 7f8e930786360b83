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

// The save layout this game writes; a file of a later one is refused.
inline constexpr int kSaveVersion = 1;
// A blueprint's priority: -1 (not posted) up to far above any the game gives (10 at most), so
// the sums and steps built on it never overflow.
inline constexpr int kMinSavedPriority = -1;
inline constexpr int kMaxSavedPriority = 1000;
// Counters that only ever grow by one (deaths, missions flown, experience points): far more
// than a run of 300 days could reach, far less than a sum of them could overflow.
inline constexpr int kMaxSavedCount = 1000000;

}  // namespace Tolvaran::Save
