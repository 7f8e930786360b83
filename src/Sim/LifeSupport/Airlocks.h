#pragma once
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Sim::LifeSupport {

class AirlockController;

// Where the ship's airlocks are: every door can be cycled as an airlock. Two doors with one
// walkable cell between them in a straight line make a pair, the outer one being the door
// whose far side is not inside a room; a door without a partner is an airlock of its own
// (outer door only). Each airlock gets its controller the first time the player asks for it.
class Airlocks : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    float cycleSeconds = 2.0f;

    // The two doors of the airlock a door belongs to; false when the cell holds no door.
    // `inner` is CellCoord::None() for a single door.
    static bool FindPair(const Grid::GridData& grid, Engine::CellCoord door, Engine::CellCoord& inner,
                         Engine::CellCoord& outer);

    // The airlock's controller, made when first asked; nullptr when the cell holds no door.
    AirlockController* ControllerFor(Engine::CellCoord door);
    // The controller of an airlock that has one already, or nullptr.
    AirlockController* ExistingControllerFor(Engine::CellCoord door) const;
    const std::vector<AirlockController*>& Controllers() const { return _controllers; }

private:
    std::vector<AirlockController*> _controllers;
};

}  // namespace Tolvaran::Sim::LifeSupport
