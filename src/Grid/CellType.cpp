/*
 * Maps the cell and object enums to fixed names held in string literals, so the returned pointers
 * stay valid for the whole run and need no freeing.
 */
#include "Grid/CellType.h"

namespace Tolvaran::Grid {

const char* CellTypeName(CellType type) {
    switch (type) {
        case CellType::Void: return "Void";
        case CellType::Floor: return "Floor";
        case CellType::Wall: return "Wall";
        case CellType::Scaffold: return "Scaffold";
    }
    // Reached only by a number without an enumerator, which a cast from int can produce; callers
    // get an empty string, not null.
    return "";
}

const char* ObjectTypeName(ObjectType type) {
    switch (type) {
        case ObjectType::None: return "None";
        case ObjectType::Door: return "Door";
        case ObjectType::Hydroponics: return "Hydroponics";
        case ObjectType::Engine: return "Engine";
        case ObjectType::Command: return "Command";
        case ObjectType::Bed: return "Bed";
        case ObjectType::PowerSystem: return "PowerSystem";
        case ObjectType::WaterSystem: return "WaterSystem";
        case ObjectType::WasteSystem: return "WasteSystem";
        case ObjectType::OxygenSystem: return "OxygenSystem";
    }
    return "";
}

}  // namespace Tolvaran::Grid
