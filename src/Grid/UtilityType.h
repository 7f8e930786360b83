#pragma once

namespace Tolvaran::Grid {

// The kind of a utility conduit; also a conduit build item's utilityType. Stored in saves.
enum class UtilityType : int { None = 0, WaterSupply = 1, WaterWaste = 2, Power = 3 };

}  // namespace Tolvaran::Grid
