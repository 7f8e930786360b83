#pragma once
#include <string>

#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {

// The construction controller's basic pictures: the initial floor, walls without a visual set,
// redrawn saves, and blueprint ghosts of items without a picture of their own.
struct TileSetSO {
    std::string id;
    std::string ScaffoldTile;
    std::string FloorTile;
    std::string WallTile;
    std::string DoorTile;
    std::string HydroTile;
    std::string EngineTile;
    std::string CommandTile;
    std::string BlueprintTile;

    // The ghost picture of a build task kind (BuildScaffold..BuildCommand); empty for other kinds.
    const std::string& TileForTask(Jobs::TaskType type) const;
};

}  // namespace Tolvaran::Construction
