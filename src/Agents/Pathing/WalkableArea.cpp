/*
 * Mirrors the grid's walkability, less the barred cells, into a padded array and keeps region
 * labels in step with it. Sync does nothing, replays recorded changes through Update, or falls
 * back to Rebuild.
 */
#include "Agents/Pathing/WalkableArea.h"

namespace Tolvaran::Agents::Pathing {

void WalkableArea::Sync(const Grid::GridData& grid) {
    const GridIndexer shape(grid);
    if (!_built || grid.InstanceId() != _gridInstance || !_shape.SameShape(shape)) {
        _shape = shape;
        Rebuild(grid);
        return;
    }
    if (grid.WalkChangeCount() == _changesSeen) return;
    std::span<const int> changed;
    if (!grid.TryWalkChangesSince(_changesSeen, changed)) {
        Rebuild(grid);  // too much has changed to follow cell by cell
        return;
    }
    for (int index : changed) Update(grid, index);
    _changesSeen = grid.WalkChangeCount();
}

void WalkableArea::Rebuild(const Grid::GridData& grid) {
    _built = true;
    _gridInstance = grid.InstanceId();
    _changesSeen = grid.WalkChangeCount();
    // The extra rows and columns are the closed border: a 4 by 3 grid takes 6 * 5 = 30 entries,
    // and grid index 5 (column 1, row 1) lands at 2 * 6 + 2 = 14.
    const std::size_t padded = static_cast<std::size_t>(PaddedWidth()) * (_shape.Height() + 2);
    _barredMask.assign(padded, 0);
    for (CellCoord c : _barred) {
        int index = 0;
        if (_shape.TryIndex(c, index)) _barredMask[PaddedFromGridIndex(index)] = 1;
    }
    _open.assign(padded, 0);
    for (int index = 0; index < _shape.CellCount(); ++index) {
        const int p = PaddedFromGridIndex(index);
        _open[p] = grid.IsWalkableAt(index) && !_barredMask[p] ? 1 : 0;
    }
    _regions.Rebuild(_open, PaddedWidth());
}

void WalkableArea::Update(const Grid::GridData& grid, int index) {
    const int p = PaddedFromGridIndex(index);
    // The record may list a cell more than once; the grid's present state is what counts.
    const std::uint8_t open = grid.IsWalkableAt(index) && !_barredMask[p] ? 1 : 0;
    // A repeated or undone change ends here, so the labels hear only of real flips, one cell per
    // call.
    if (open == _open[p]) return;
    _open[p] = open;
    if (open) _regions.Opened(_open, p);
    else _regions.Closed(_open, p);
}

}  // namespace Tolvaran::Agents::Pathing
