#pragma once
#include <vector>

#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Core::Resources {

// One stack as the save file keeps it; reservations are not saved.
struct SavedResourceStack {
    ResourceType type = ResourceType::Alloys;
    int amount = 0;
    Engine::CellCoord cell;
};

// The stacks' part of the save file.
struct SavedStacks {
    std::vector<SavedResourceStack> stacks;
};

}  // namespace Tolvaran::Core::Resources
