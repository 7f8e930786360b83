/*
 * Answers whether a walk is certainly impossible, by comparing region labels from an earlier flood
 * fill with the live grid. A query gathers the labels of the walkable cells beside the start,
 * looks for the goal's label among them, and trusts a mismatch only if the rims of those regions
 * are still shut. Otherwise it relabels once and asks again. The label, rim and scratch arrays are
 * shared by all these steps.
 */
#include "Agents/Pathing/WalkableRegions.h"

#include <algorithm>

#include "Agents/Pathing/Pathfinder.h"

namespace Tolvaran::Agents::Pathing {

bool WalkableRegions::ProvesUnreachable(const Grid::GridData& grid, CellCoord start, CellCoord goal) {
    const GridIndexer indexer(grid);
    int goalIndex = 0;
    if (!indexer.TryIndex(goal, goalIndex)) return true;

    bool fresh = false;
    if (!_built || !_shape.SameShape(indexer)) {
        Rebuild(grid, indexer);
        fresh = true;
    }
    // Runs at most twice: the first pass may use old labels, and with `fresh` set each branch
    // returns.
    for (;;) {
        bool anyWalkable = false;
        const bool labelled = CollectStartRegions(grid, indexer, start, _startRegions, anyWalkable);
        if (!anyWalkable) return true;  // the search could not take a single step
        if (labelled) {
            const int goalRegion = _region[goalIndex];
            // A goal without a label has opened since the snapshot. If it touched a start region
            // it would be on that region's rim, so the rim check below finds it and forces a
            // relabel.
            const bool sameRegion = goalRegion != kNoRegion &&
                                    std::find(_startRegions.begin(), _startRegions.end(), goalRegion) != _startRegions.end();
            // Not proof of a path, since a wall may have split the region since; the search
            // decides.
            if (sameRegion) return false;
            if (fresh || RimsClosed(grid, indexer, _startRegions)) return true;
        }
        if (fresh) return false;  // cannot happen with fresh labels; never refuse on doubt
        Rebuild(grid, indexer);
        fresh = true;
    }
}

bool WalkableRegions::CollectStartRegions(const Grid::GridData& grid, const GridIndexer& indexer, CellCoord start,
                                          std::vector<int>& regions, bool& anyWalkable) const {
    regions.clear();
    anyWalkable = false;
    bool labelled = true;
    for (CellCoord offset : Pathfinder::Neighbours) {
        int n = 0;
        if (!indexer.TryNeighbourIndex(start, offset, n)) continue;
        if (!grid.PeekCell(indexer.CellAt(n)).IsWalkable()) continue;
        anyWalkable = true;
        const int region = _region[n];
        // This cell opened after the snapshot, so the old labels cannot speak for a walk through
        // it.
        if (region == kNoRegion) labelled = false;
        else if (std::find(regions.begin(), regions.end(), region) == regions.end()) regions.push_back(region);
    }
    return labelled;
}

bool WalkableRegions::RimsClosed(const Grid::GridData& grid, const GridIndexer& indexer,
                                 const std::vector<int>& regions) const {
    for (int region : regions) {
        // Region r owns the entries from _rimStart[r] up to, not including, _rimStart[r + 1].
        // Starts of 0, 3, 5 give region 1 the entries 3 and 4.
        for (int i = _rimStart[region]; i < _rimStart[region + 1]; ++i)
            if (grid.PeekCell(indexer.CellAt(_rims[i])).IsWalkable()) return false;
    }
    return true;
}

void WalkableRegions::Rebuild(const Grid::GridData& grid, const GridIndexer& indexer) {
    const int count = indexer.CellCount();
    _shape = indexer;
    _built = true;
    _walkable.assign(count, 0);
    for (int i = 0; i < count; ++i) _walkable[i] = grid.PeekCell(indexer.CellAt(i)).IsWalkable() ? 1 : 0;
    _region.assign(count, kNoRegion);
    _rimMark.assign(count, kNoRegion);
    _rimStart.clear();
    _rims.clear();
    int regions = 0;
    for (int i = 0; i < count; ++i) {
        if (!_walkable[i] || _region[i] != kNoRegion) continue;
        _rimStart.push_back(static_cast<int>(_rims.size()));
        LabelRegion(indexer, i, regions++);
    }
    // Closes the last region's range, so RimsClosed can read `region + 1` for it too.
    _rimStart.push_back(static_cast<int>(_rims.size()));
}

// Breadth-first fill. Cells are labelled when queued, not when visited, so none enters the queue
// twice.
void WalkableRegions::LabelRegion(const GridIndexer& indexer, int seed, int region) {
    _queue.clear();
    _queue.push_back(seed);
    _region[seed] = region;
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const CellCoord cell = indexer.CellAt(_queue[head]);
        for (CellCoord offset : Pathfinder::Neighbours) {
            int n = 0;
            if (!indexer.TryNeighbourIndex(cell, offset, n)) continue;
            if (_walkable[n]) {
                if (_region[n] == kNoRegion) {
                    _region[n] = region;
                    _queue.push_back(n);
                }
            } else if (_rimMark[n] != region) {
                _rimMark[n] = region;
                _rims.push_back(n);
            }
        }
    }
}

}  // namespace Tolvaran::Agents::Pathing
