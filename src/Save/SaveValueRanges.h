#pragma once
#include <cstddef>

namespace Tolvaran::Save {

// What a saved value may be; both readers of the save file refuse anything past these. The
// cell record's own ranges are in its field list (Grid/CellDataFields.h).
inline constexpr int kMaxUtilityType = 3;    // None .. Power
inline constexpr int kMaxDifficulty = 2;
inline constexpr int kMaxZoneMask = (1 << 9) - 1;  // bits 0..8, one per zone type
inline constexpr std::size_t kMaxTextLength = 4096;
inline constexpr float kMinSavedFloat = -1e30f;
inline constexpr float kMaxSavedFloat = 1e30f;

// The save layout this game writes; a file of a later one is refused.
inline constexpr int kSaveVersion = 1;
// Counters that only ever grow by one (deaths, missions flown, experience points): far more
// than a run of 300 days could reach, far less than a sum of them could overflow.
inline constexpr int kMaxSavedCount = 1000000;

}  // namespace Tolvaran::Save
