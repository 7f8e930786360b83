/*
 * Splits a layer into its connected networks of one kind and finds the network at or near a cell.
 * RebuildComponents fills two structures that must agree: the component list and a row-by-row grid
 * with a component index per cell. Lookups read the grid through ComponentIndexAt and use the
 * result as an index into the list.
 */
#include "Sim/UtilityComponentMap.h"

namespace Tolvaran::Sim {

using Grid::CellCoord;

// The grid keeps its length because the stored layer size still bounds the lookups; its entries
// must go to -1 or they would point into the emptied list.
void UtilityComponentMap::Clear() {
    _components.clear();
    _componentOfCell.assign(_componentOfCell.size(), -1);
}

void UtilityComponentMap::RebuildComponents(const Grid::UtilityGridData* layer,
                                            const Construction::IBuildItemLookup* build) {
    _components.clear();
    // With a size of zero, ComponentIndexAt turns down every cell, so the emptied grid is not
    // read.
    if (layer == nullptr) {
        _layerSize = {};
        _componentOfCell.clear();
        _visited.Reset({}, {});
        return;
    }
    _layerSize = layer->Size();
    _layerOrigin = layer->Origin();
    _visited.Reset(_layerSize, _layerOrigin);
    _componentOfCell.assign(static_cast<std::size_t>(_layerSize.x) * _layerSize.y, -1);

    // Only cells with an entry can be nodes, and the layer yields its entries in the same row
    // order as a walk over every cell, so the keys come out the same for a fraction of the work.
    for (const auto& [c, record] : layer->AllOccupiedCells()) {
        if (_visited.Contains(c) || !UtilityNetworkUtil::IsNode(layer, build, c, _kind)) continue;
        UtilityNetworkUtil::CollectComponent(layer, build, c, _kind, _visited, _scratch);
        const int index = static_cast<int>(_components.size());
        for (CellCoord member : _scratch) {
            _componentOfCell[static_cast<std::size_t>(member.y - _layerOrigin.y) * _layerSize.x +
                             static_cast<std::size_t>(member.x - _layerOrigin.x)] = index;
        }
        // The start cell is collected first, so it becomes the key. The list is copied because
        // _scratch is reused for the next component.
        _components.push_back({_scratch.front(), _scratch});
    }
}

int UtilityComponentMap::ComponentIndexAt(long long x, long long y) const {
    const long long dx = x - _layerOrigin.x;
    const long long dy = y - _layerOrigin.y;
    if (dx < 0 || dx >= _layerSize.x || dy < 0 || dy >= _layerSize.y) return -1;
    // With origin (-10, -5) and width 20, cell (-8, -4) gives dx 2, dy 1 and slot 22.
    return _componentOfCell[static_cast<std::size_t>(dy * _layerSize.x + dx)];
}

bool UtilityComponentMap::TryFindComponentKeyNear(CellCoord cell, int radius, CellCoord& key) const {
    key = CellCoord{0, 0, 0};
    const int index = FindComponentIndexNear(cell, radius);
    if (index < 0) return false;
    key = _components[index].key;
    return true;
}

int UtilityComponentMap::FindComponentIndexNear(CellCoord cell, int radius) const {
    if (_components.empty()) return -1;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Widened before adding, so a cell near the int limit does not overflow.
            const int index = ComponentIndexAt(static_cast<long long>(cell.x) + dx,
                                               static_cast<long long>(cell.y) + dy);
            if (index >= 0) return index;
        }
    }
    return -1;
}

int UtilityComponentMap::IndexOfKey(CellCoord key) const {
    if (key.z != 0) return -1;
    // A key is the first cell of its own component.
    const int index = ComponentIndexAt(key.x, key.y);
    if (index < 0 || !(_components[index].key == key)) return -1;
    return index;
}

// The pointer is good only until the next rebuild or Clear.
const std::vector<CellCoord>* UtilityComponentMap::FindComponent(CellCoord key) const {
    const int index = IndexOfKey(key);
    return index < 0 ? nullptr : &_components[index].cells;
}

}  // namespace Tolvaran::Sim
