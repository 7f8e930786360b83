#pragma once

namespace Tolvaran::Grid {

// The structure standing on a cell. Values are stored in saved cells.
enum class CellType : int { Void = 0, Floor = 1, Wall = 2, Scaffold = 3 };

// What occupies a cell. Every cell of a multi-cell object's footprint carries it.
enum class ObjectType : int {
    None = 0,
    Door = 1,
    Hydroponics = 2,
    Engine = 3,
    Command = 4,
    Bed = 5,
    PowerSystem = 6,
    WaterSystem = 7,
    WasteSystem = 8,
    OxygenSystem = 9,
};

const char* CellTypeName(CellType type);
const char* ObjectTypeName(ObjectType type);

}  // namespace Tolvaran::Grid
