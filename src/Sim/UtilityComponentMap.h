#pragma once
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Grid/CellCoord.h"
#include "Grid/GridCellMask.h"
#include "Grid/GridSize.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityNetworkUtil.h"

namespace Tolvaran::Sim {

// One utility system's picture of its networks: every connected component of its kind,
// keyed by the component's first cell in the layer's row order and listing its cells in the
// order they were collected. Rebuilt whole (daily and when a save is applied), never patched,
// so between rebuilds it shows the layer as it was at the last rebuild.
class UtilityComponentMap {
public:
    struct Component {
        Grid::CellCoord key;
        std::vector<Grid::CellCoord> cells;
    };

    explicit UtilityComponentMap(UtilityNetworkUtil::NetKind kind) : _kind(kind) {}

    UtilityNetworkUtil::NetKind Kind() const { return _kind; }

    // Rebuilds from the layer; an absent layer leaves the map empty.
    void RebuildComponents(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* build);
    void Clear();

    // The key of a component with a cell in the square of side 2 * radius + 1 around `cell`,
    // probing rows from the bottom and, within a row, x ascending; the centre is not tried
    // first. `key` is (0, 0, 0) when nothing is found.
    bool TryFindComponentKeyNear(Grid::CellCoord cell, int radius, Grid::CellCoord& key) const;
    // The same search answering the component's index in Components(), or -1.
    int FindComponentIndexNear(Grid::CellCoord cell, int radius) const;
    // The index of the component with this key, or -1.
    int IndexOfKey(Grid::CellCoord key) const;

    // Components in key order (the order the rebuild found them).
    const std::vector<Component>& Components() const { return _components; }
    // The cells of the component with this key, or null.
    const std::vector<Grid::CellCoord>* FindComponent(Grid::CellCoord key) const;
    bool Empty() const { return _components.empty(); }

private:
    // Index of the component holding the cell (x, y, 0), or -1.
    int ComponentIndexAt(long long x, long long y) const;

    UtilityNetworkUtil::NetKind _kind;
    std::vector<Component> _components;
    Grid::GridCellMask _visited;
    std::vector<Grid::CellCoord> _scratch;
    // Per layer cell, the index of its component (-1 for none): a cell is in one component at
    // most, so this answers "which component contains the probe" at once.
    std::vector<int> _componentOfCell;
    Grid::GridSize _layerSize{};
    Grid::CellCoord _layerOrigin{};
};

}  // namespace Tolvaran::Sim
