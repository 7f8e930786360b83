#pragma once
#include <cstdint>
#include <vector>

#include "Engine/CellCoord.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridData.h"

namespace Tolvaran::Construction {

// Which cells some crew member could walk to, found with one flood fill from all their cells
// instead of one path search per crew member and target. A cell counts as reachable exactly when
// a path search from one of the start cells would find a path to it: the start itself always,
// and every walkable cell of the grid joined to a start by walkable cells (four neighbours).
class CrewReachability {
public:
    // Fills again unless the grid's walkability and the starts are those of the last fill: a
    // pass after each of many placements in one frame then costs nothing here.
    void Rebuild(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts);
    bool CanReach(Engine::CellCoord goal) const;
    // False when it was rebuilt from no cells at all: then nobody is there to reach anything.
    bool HasStarts() const { return !_starts.empty(); }
    // The dense indices of the cells whose reach differs from `before` (start cells off the
    // grid aside); false when the two fills are of differently shaped grids.
    bool TryListChanges(const CrewReachability& before, std::vector<int>& changed) const;

private:
    // A queued cell of the fill: its dense index and its column, so the fill needs no division.
    struct Queued {
        int index;
        int column;
    };

    bool IsFillOf(const Grid::GridData& grid, const std::vector<Engine::CellCoord>& starts) const;
    bool IsSameFillAs(const CrewReachability& other) const;

    Grid::DenseGridShape _shape{{0, 0}, {0, 0, 0}};
    // What the last fill was made from: the grid and how many walkability changes it had seen.
    bool _filled = false;
    std::uint64_t _gridInstance = 0;
    std::uint64_t _walkChangeCount = 0;
    std::vector<std::uint8_t> _reached;      // by dense index
    std::vector<Engine::CellCoord> _starts;  // kept apart: a start off the grid is reached too
    std::vector<Queued> _queue;
};

}  // namespace Tolvaran::Construction
