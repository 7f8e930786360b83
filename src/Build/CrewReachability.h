#pragma once
#include <vector>

#include "Engine/CellCoord.h"
#include "Grid/GridCellMask.h"
#include "Grid/GridData.h"

namespace Tolvaran::Build {

// Which cells some crew member could walk to, found with one flood fill from all their cells
// instead of one path search per crew member and target. A cell counts as reachable exactly when
// a path search from one of the start cells would find a path to it: the start itself always,
// and every walkable cell of the grid joined to a start by walkable cells (four neighbours).
class CrewReachability {
public:
    void Rebuild(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts);
    bool CanReach(Engine::CellCoord goal) const;
    // False when it was rebuilt from no cells at all: then nobody is there to reach anything.
    bool HasStarts() const { return !_starts.empty(); }

private:
    Grid::GridCellMask _reached;
    std::vector<Engine::CellCoord> _starts;  // kept apart: a start off the grid is reached too
    std::vector<Engine::CellCoord> _queue;
};

}  // namespace Tolvaran::Build
