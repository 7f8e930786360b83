#pragma once
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Core::Resources {

// One stack as the save file keeps it; reservations are not saved.
struct SavedResourceStack {
    ResourceType type = ResourceType::Alloys;
    int amount = 0;
    Engine::CellCoord cell;
};

}  // namespace Tolvaran::Core::Resources
