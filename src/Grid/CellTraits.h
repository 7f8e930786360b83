#pragma once
#include <cstdint>

#include "Grid/CellData.h"

namespace Tolvaran::Grid {

// What path searches, flood fills and blueprint scans ask of a cell, packed into one byte that the grid keeps
// beside each record, so a walk over the whole grid reads a byte per cell, not a whole record.
struct CellTraits {
    enum Bit : std::uint8_t {
        kFloor = 1,     // Type is Floor
        kVoid = 2,      // Type is Void
        kWalkable = 4,  // CellData::IsWalkable
        kSealing = 8,   // stops air: a wall, an air-tight door or a closed door
        kDoor = 16,     // holds a door, open or closed
        kAirTight = 32,  // DoorAirTight
        kBlueprint = 64  // HasBlueprint
    };

    static std::uint8_t Of(const CellData& d) {
        std::uint8_t bits = 0;
        if (d.Type == CellType::Floor) bits |= kFloor;
        if (d.Type == CellType::Void) bits |= kVoid;
        if (d.IsWalkable()) bits |= kWalkable;
        if (d.Type == CellType::Wall || d.DoorAirTight || d.IsClosedDoor()) bits |= kSealing;
        if (d.Object == ObjectType::Door) bits |= kDoor;
        if (d.DoorAirTight) bits |= kAirTight;
        if (d.HasBlueprint) bits |= kBlueprint;
        return bits;
    }
};

}  // namespace Tolvaran::Grid
