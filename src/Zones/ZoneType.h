#pragma once
#include <cstdint>

namespace Tolvaran::Zones {

// Designations painted over cells. Values are stored in saved zone masks.
enum class ZoneType : int {
    None = 0,
    Cargo = 1,
    RestrictedAccess = 2,
    FoodStorage = 3,
    Dormitory = 4,
    DiningArea = 5,
    WorkPriority = 6,
    Clean = 7,
    Muster = 8,
};

inline constexpr int kFirstZoneType = 1;
inline constexpr int kLastZoneType = 8;

// A zone's bit in a cell's mask: 1 shifted left by the zone's value.
constexpr std::uint32_t ZoneBit(ZoneType z) { return 1u << static_cast<int>(z); }

const char* ZoneTypeName(ZoneType z);
// The zone of that name ("Cargo", ...), or None.
ZoneType ZoneTypeFromName(const char* name);

}  // namespace Tolvaran::Zones
