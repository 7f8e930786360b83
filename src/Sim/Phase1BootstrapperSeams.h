#pragma once
#include <string>

#include "Engine/CellCoord.h"

namespace Tolvaran::Sim {

// What the scene bootstrap asks of its collaborators when the game scene starts.

// The construction controller lays the starting floor rectangle.
class IInitialFloorBuilder {
public:
    virtual ~IInitialFloorBuilder() = default;
    virtual void PlaceInitialFloorRect(Engine::CellCoord bottomLeft, int width, int height) = 0;
};

// The starting-resources spawner scatters the first resource stacks.
class IStartingResources {
public:
    virtual ~IStartingResources() = default;
    virtual void SpawnStartingResources() = 0;
};

// The save service's pending load, queued in a menu and applied once the game scene runs.
class IPendingSaveLoader {
public:
    virtual ~IPendingSaveLoader() = default;
    virtual bool HasPendingSave() const = 0;
    // False with a reason text when the save could not be applied.
    virtual bool ApplyPendingSave(std::string& reason) = 0;
};

}  // namespace Tolvaran::Sim
