/*
 * Maps a build task kind to the name of its picture in the set.
 */
#include "Construction/TileSetSO.h"

namespace Tolvaran::Construction {

const std::string& TileSetSO::TileForTask(Jobs::TaskType type) const {
    // Static because the function returns a reference, which must stay valid after the call; a
    // local string would be gone by then.
    static const std::string kNone;
    switch (type) {
        case Jobs::TaskType::BuildScaffold: return ScaffoldTile;
        case Jobs::TaskType::BuildFloor: return FloorTile;
        case Jobs::TaskType::BuildWall: return WallTile;
        case Jobs::TaskType::BuildDoor: return DoorTile;
        case Jobs::TaskType::BuildHydro: return HydroTile;
        case Jobs::TaskType::BuildEngine: return EngineTile;
        case Jobs::TaskType::BuildCommand: return CommandTile;
        default: return kNone;
    }
}

}  // namespace Tolvaran::Construction
