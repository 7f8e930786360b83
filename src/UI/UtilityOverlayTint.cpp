#include "UI/UtilityOverlayTint.h"

namespace Tolvaran::UI {

namespace {

using Grid::CellCoord;
using Sim::UtilityNetworkUtil;

// A cell that joins the network through its device's ports rather than a conduit.
bool IsDeviceNode(const Grid::UtilityCell& uc, const Construction::IBuildItemLookup* catalogue,
                  UtilityNetworkUtil::NetKind kind) {
    if (!uc.hasDevice || uc.deviceItemId.empty() || !catalogue) return false;
    return UtilityNetworkUtil::GetDevicePorts(catalogue->FindBuildItemById(uc.deviceItemId), kind) != 0;
}

Engine::Color WithAlpha(Engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

// Where each kind starts in the network colours: power yellow, water blue, waste green.
std::size_t FirstColorOf(UtilityNetworkUtil::NetKind kind) {
    switch (kind) {
        case UtilityNetworkUtil::NetKind::Power: return 1;
        case UtilityNetworkUtil::NetKind::WaterWaste: return 2;
        default: return 0;
    }
}

}  // namespace

Engine::Color UtilityOverlayTint::NetworkColor(UtilityNetworkUtil::NetKind kind, std::size_t n) {
    return kNetworkColors[(FirstColorOf(kind) + n) % kNetworkColors.size()];
}

const std::vector<UtilityOverlayTint::CellTint>& UtilityOverlayTint::Compute(const Grid::UtilityGridData& layer,
                                                                             const Construction::IBuildItemLookup* catalogue) {
    _tints.clear();
    _networks.RebuildComponents(&layer, catalogue);
    const UtilityNetworkUtil::NetKind kind = _networks.Kind();
    std::size_t linked = 0;  // networks that link something take the colours in turn
    for (std::size_t n = 0; n < _networks.Components().size(); ++n) {
        const std::vector<CellCoord>& cells = _networks.Components()[n].cells;
        int devices = 0;
        for (CellCoord c : cells) devices += IsDeviceNode(layer.PeekCell(c), catalogue, kind);
        // A network links something only when it has a device and reaches beyond that one cell.
        const bool connected = devices > 0 && cells.size() > 1;
        const Engine::Color base = connected ? NetworkColor(kind, linked++) : kUnconnected;
        for (CellCoord c : cells) {
            const bool device = IsDeviceNode(layer.PeekCell(c), catalogue, kind);
            _tints.push_back({c, WithAlpha(base, device ? kDeviceAlpha : kConduitAlpha), device});
        }
    }
    return _tints;
}

}  // namespace Tolvaran::UI
