#pragma once

namespace Tolvaran::Construction {

// How an item is placed: a tile sets a cell's structure, an object covers its footprint.
// A tool is designated like a tile and completed like an object.
enum class BuildPlacementKind : int { Tile = 0, Object = 1, Tool = 2 };

// Build dock tabs.
enum class BuildCategory : int {
    Structure = 0,
    Power = 1,
    LifeSupport = 2,
    Crew = 3,
    Storage = 4,
    CoreSystems = 5,
};

// Placement rotation in quarter turns.
enum class Rot4 : int { R0 = 0, R90 = 1, R180 = 2, R270 = 3 };

// The same four turns, as used by rotation tile sets.
enum class Rotation4 : int { R0 = 0, R90 = 1, R180 = 2, R270 = 3 };

}  // namespace Tolvaran::Construction
