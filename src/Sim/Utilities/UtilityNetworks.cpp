#include "Sim/Utilities/UtilityNetworks.h"

namespace Tolvaran::Sim::Utilities {

void UtilityNetworks::Refresh(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* items) {
    const bool unchanged = _built && layer == _layer && items == _items &&
                           (layer == nullptr || layer->Version() == _layerVersion);
    if (!unchanged) Rebuild(layer, items);
}

void UtilityNetworks::Rebuild(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* items) {
    _map.RebuildComponents(layer, items);
    _layer = layer;
    _items = items;
    _layerVersion = layer ? layer->Version() : 0;
    _built = true;

    _devices.assign(_map.Components().size(), {});
    if (!layer || !items) return;
    for (std::size_t n = 0; n < _map.Components().size(); ++n) {
        for (Grid::CellCoord cell : _map.Components()[n].cells) {
            const Grid::UtilityCell& uc = layer->PeekCell(cell);
            if (!uc.hasDevice || uc.deviceItemId.empty()) continue;
            const Construction::BuildItemSO* item = items->FindBuildItemById(uc.deviceItemId);
            // A device sitting on another kind's conduit is on this cell but not on this network:
            // a water tank over a wire is no battery, a pump over a waste pipe moves no waste.
            if (item && UtilityNetworkUtil::GetDevicePorts(item, _map.Kind()) != 0) _devices[n].push_back({cell, item});
        }
    }
}

}  // namespace Tolvaran::Sim::Utilities
