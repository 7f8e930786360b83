#pragma once
#include "Grid/CellCoord.h"

namespace Tolvaran::Sim::Utilities {

// Construction's side of refuelling: the power system asks for fuel to be carried to a
// generator, and construction posts the haul for the crew.
class IRefuelHauls {
public:
    virtual ~IRefuelHauls() = default;
    // Posts a haul of `units` fuel to `cell` at `priority`, unless one is already posted there.
    virtual void EnsureFuelHaul(Grid::CellCoord cell, int units, int priority) = 0;
};

}  // namespace Tolvaran::Sim::Utilities
