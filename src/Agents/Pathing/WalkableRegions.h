#pragma once
#include <vector>

#include "Agents/Pathing/GridIndexer.h"
#include "Engine/CellCoord.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents::Pathing {

using Engine::CellCoord;

// Connected regions of walkable cells, used to refuse hopeless searches at once.
//
// The labels are a snapshot and may be stale. The grid's change counter would only say that
// something changed, not whether a region grew, so the labels are checked instead: each region
// also keeps its rim (the unwalkable cells around it). While every rim
// cell of a region is still unwalkable, no walk that starts inside the region can leave it,
// whatever else has changed; so a refusal is only given after the rims of the regions next to
// the start have been checked against the live grid, and the labels are rebuilt when a rim
// has opened. Only refusals rely on the labels; a "maybe" is settled by the search itself,
// and a "maybe" that the search disproved without help from its filter marks the labels for
// rebuilding (see Invalidate).
// Nothing has to announce grid changes, no relabel follows changes that leave the rims shut,
// and a different grid of the same shape is handled too.
class WalkableRegions {
public:
    // True when no walk from `start` (whose first step goes to a walkable neighbour) can reach
    // `goal`, a walkable cell of the grid other than `start`.
    bool ProvesUnreachable(const Grid::GridData& grid, CellCoord start, CellCoord goal);
    // Relabel at the next query. Rims only show regions that grew; a region that was split
    // (a wall built across it) keeps its one label until this is called.
    void Invalidate() { _built = false; }

private:
    static constexpr int kNoRegion = -1;

    void Rebuild(const Grid::GridData& grid, const GridIndexer& indexer);
    void LabelRegion(const GridIndexer& indexer, int seed, int region);
    // The regions of the walkable neighbours of `start`; false when one of them has no label.
    bool CollectStartRegions(const Grid::GridData& grid, const GridIndexer& indexer, CellCoord start,
                             std::vector<int>& regions, bool& anyWalkable) const;
    bool RimsClosed(const Grid::GridData& grid, const GridIndexer& indexer, const std::vector<int>& regions) const;

    bool _built = false;
    GridIndexer _shape;
    std::vector<int> _region;     // per cell: its region, kNoRegion when it was unwalkable
    std::vector<int> _rimStart;   // per region: first entry in _rims; one extra entry at the end
    std::vector<int> _rims;       // cell indices, region after region
    std::vector<unsigned char> _walkable;  // scratch for a rebuild
    std::vector<int> _rimMark;             // scratch: the last region a cell was put on the rim of
    std::vector<int> _queue;               // scratch for the flood fill
    std::vector<int> _startRegions;        // scratch for a query
};

}  // namespace Tolvaran::Agents::Pathing
