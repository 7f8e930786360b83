#pragma once
#include <array>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Engine/Math.h"
#include "Grid/CellCoord.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityComponentMap.h"
#include "Sim/UtilityNetworkUtil.h"

namespace Tolvaran::UI {

// The tints of the water, waste and power overlays: every network of the kind in its own
// colour, its devices marked (framed, so their pictures stay readable) and its conduits filled,
// and pieces that connect nothing (conduits without any device, or a device alone) in one
// warning colour. Each kind starts from its own colour (power yellow, water blue, waste green),
// so the overlays tell apart at a glance. Networks are taken from the layer as it is now, so
// what the player just built shows at once.
class UtilityOverlayTint {
public:
    struct CellTint {
        Grid::CellCoord cell;
        Engine::Color color;
        bool device = false;  // a device's cell (drawn as a frame) rather than a conduit's
    };

    // Network colours, never red: red is kept for pieces that connect nothing.
    static constexpr std::array<Engine::Color, 6> kNetworkColors{{
        {0.25f, 0.85f, 1.0f, 1.0f},
        {1.0f, 0.85f, 0.2f, 1.0f},
        {0.45f, 1.0f, 0.45f, 1.0f},
        {0.85f, 0.5f, 1.0f, 1.0f},
        {1.0f, 0.6f, 0.25f, 1.0f},
        {0.95f, 0.95f, 0.95f, 1.0f},
    }};
    static constexpr Engine::Color kUnconnected{1.0f, 0.2f, 0.2f, 1.0f};
    static constexpr float kConduitAlpha = 0.45f;
    static constexpr float kDeviceAlpha = 0.95f;

    explicit UtilityOverlayTint(Sim::UtilityNetworkUtil::NetKind kind) : _networks(kind) {}

    // The colour of the kind's n-th network.
    static Engine::Color NetworkColor(Sim::UtilityNetworkUtil::NetKind kind, std::size_t n);

    // The tint of every cell of every network of the kind.
    const std::vector<CellTint>& Compute(const Grid::UtilityGridData& layer, const Construction::IBuildItemLookup* catalogue);

private:
    Sim::UtilityComponentMap _networks;
    std::vector<CellTint> _tints;
};

}  // namespace Tolvaran::UI
