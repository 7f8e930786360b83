#pragma once
#include <string>

#include "Engine/CellCoord.h"

namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Agents {

class CrewManager;
struct CrewMember;

// Gives a bed to a crew member for good, as the inspector's bed picker does: the bed's previous
// owner loses it, the member's old bed becomes free for everybody, and the bed's root cell
// records the member, as does `bedCell` itself, which may be any cell of the bed. False with a
// reason when there is no bed there or the member is not alive.
bool AssignCrewToBed(CrewManager& crew, Grid::GridData& grid, Engine::CellCoord bedCell, CrewMember& member,
                     std::string& reason);

// Frees the bed `bedCell` belongs to: its owner has no bed any more, and the root cell and
// `bedCell` record nobody. False with a reason when there is no bed there.
bool FreeBed(CrewManager& crew, Grid::GridData& grid, Engine::CellCoord bedCell, std::string& reason);

// The root cell of the bed a cell belongs to (the cell itself without a recorded root).
Engine::CellCoord BedRootOf(const Grid::GridData& grid, Engine::CellCoord cell);

}  // namespace Tolvaran::Agents
