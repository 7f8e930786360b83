#pragma once
#include <cstdint>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Grid/CellCoord.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityComponentMap.h"
#include "Sim/UtilityNetworkUtil.h"

namespace Tolvaran::Sim::Utilities {

// A device cell of a network with its catalogue item, found once per rebuild so the daily
// settlement and every draw during the day read item rates without a lookup by id.
struct NetworkDevice {
    Grid::CellCoord cell;
    const Construction::BuildItemSO* item = nullptr;
};

// One utility system's networks of one kind: the component map plus, per network, its device
// cells in the network's cell order. The picture is rebuilt only when asked (daily, and when a
// saved state is applied) and, even then, only when the layer or the catalogue differ from the
// last rebuild, because an unchanged layer yields the same networks.
class UtilityNetworks {
public:
    explicit UtilityNetworks(UtilityNetworkUtil::NetKind kind) : _map(kind) {}

    // Rebuilds unless the layer (same object, same version) and the catalogue are unchanged.
    void Refresh(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* items);
    // Rebuilds whatever the layer's version says.
    void Rebuild(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* items);

    int Count() const { return static_cast<int>(_map.Components().size()); }
    Grid::CellCoord Key(int network) const { return _map.Components()[network].key; }
    const std::vector<Grid::CellCoord>& Cells(int network) const { return _map.Components()[network].cells; }
    const std::vector<NetworkDevice>& Devices(int network) const { return _devices[network]; }

    // The network with a cell within `radius` of `cell`, in the component map's probe order,
    // or -1.
    int FindNear(Grid::CellCoord cell, int radius) const { return _map.FindComponentIndexNear(cell, radius); }
    int IndexOfKey(Grid::CellCoord key) const { return _map.IndexOfKey(key); }
    const UtilityComponentMap& Map() const { return _map; }

private:
    UtilityComponentMap _map;
    std::vector<std::vector<NetworkDevice>> _devices;
    const Grid::UtilityGridData* _layer = nullptr;
    const Construction::IBuildItemLookup* _items = nullptr;
    std::uint64_t _layerVersion = 0;
    bool _built = false;
};

// Orders cells by row, then column, then plane: the order the systems' per-cell state is
// kept in, so sums and saved lists come out the same on every run.
struct CellOrder {
    bool operator()(const Grid::CellCoord& a, const Grid::CellCoord& b) const {
        if (a.y != b.y) return a.y < b.y;
        if (a.x != b.x) return a.x < b.x;
        return a.z < b.z;
    }
};

}  // namespace Tolvaran::Sim::Utilities
