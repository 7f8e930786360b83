/*
 * Turns zone types into names and back, with the names held in one switch that the reverse lookup
 * searches.
 */
#include "Zones/ZoneType.h"

#include <cstring>

namespace Tolvaran::Zones {

const char* ZoneTypeName(ZoneType z) {
    switch (z) {
        case ZoneType::None: return "None";
        case ZoneType::Cargo: return "Cargo";
        case ZoneType::RestrictedAccess: return "RestrictedAccess";
        case ZoneType::FoodStorage: return "FoodStorage";
        case ZoneType::Dormitory: return "Dormitory";
        case ZoneType::DiningArea: return "DiningArea";
        case ZoneType::WorkPriority: return "WorkPriority";
        case ZoneType::Clean: return "Clean";
        case ZoneType::Muster: return "Muster";
    }
    // Reached by a number cast to ZoneType that is no listed zone, such as 9.
    return "None";
}

ZoneType ZoneTypeFromName(const char* name) {
    // The match is exact, including case, and the name must not be null.
    for (int z = kFirstZoneType; z <= kLastZoneType; ++z)
        if (std::strcmp(name, ZoneTypeName(static_cast<ZoneType>(z))) == 0) return static_cast<ZoneType>(z);
    return ZoneType::None;
}

}  // namespace Tolvaran::Zones
