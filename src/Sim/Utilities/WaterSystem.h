#pragma once
#include <map>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Engine/Component.h"
#include "Grid/CellCoord.h"
#include "Grid/UtilityGridData.h"
#include "Run/DailySystem.h"
#include "Sim/Utilities/NetworkTanks.h"
#include "Sim/Utilities/SavedCells.h"
#include "Sim/Utilities/UtilityNetworks.h"

namespace Tolvaran::Sim::Utilities {

// One water network's figures for today.
struct WaterStats {
    float stored = 0.0f;
    float storedCapacity = 0.0f;
    float deliveredBudget = 0.0f;
    float deliveredSoFar = 0.0f;
    bool hasPump = false;
};

// The whole ship's water figures for today.
struct GlobalWaterSummary {
    float stored = 0.0f;
    float storedCapacity = 0.0f;
    float deliveredBudget = 0.0f;
    float deliveredSoFar = 0.0f;
};

struct WaterSaveState {
    std::vector<SavedScalarCell> waterTank;
    std::vector<SavedScalarCell> waterDeliveredBudget;
    std::vector<SavedScalarCell> waterDeliveredSoFar;
    std::vector<SavedBoolCell> waterHasPump;
};

// Keeps the clean water of each water-supply network. Tanks (devices with a capacity) hold it
// from day to day; consumers take it only through a pump, and each morning the network's pumps
// fix how much may be delivered that day. Purified water is stored back through AddWaterNear,
// which needs no pump.
class WaterSystem : public Engine::Component, public Run::IDailySystem {
public:
    int supplyRadius = 1;  // used when a caller passes a negative radius

    WaterSystem();

    void Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue);

    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }

    // Delivers `amount` from the network near `cell`; refused, taking nothing, without a pump,
    // when the tanks hold too little, or when it would pass today's delivery budget.
    bool TryConsumeWaterNear(Grid::CellCoord cell, float amount, int radius);
    // Stores up to `amount` in the tanks of the network near `cell`; returns what was stored.
    float AddWaterNear(Grid::CellCoord cell, float amount, int radius);
    bool HasWaterNear(Grid::CellCoord cell, int radius) const;
    float GetComponentWaterAvailable(Grid::CellCoord key) const;

    bool TryGetWaterStatsNear(Grid::CellCoord cell, int radius, WaterStats& stats) const;
    GlobalWaterSummary GetGlobalSummary() const;

    void CaptureSaveState(WaterSaveState& data) const;
    void ApplySaveState(const WaterSaveState& data);

    const UtilityNetworks& Networks() const { return _networks; }
    using CellMap = NetworkTanks::CellMap;
    const CellMap& TankWater() const { return _tanks.Levels(); }

private:
    struct NetworkBudget {
        float deliveredBudget = 0.0f;
        float deliveredSoFar = 0.0f;
        bool hasPump = false;
    };

    int ResolveRadius(int radius) const { return radius < 0 ? supplyRadius : radius; }
    float NetworkWater(int network) const { return _tanks.Held(_networks.Devices(network)); }

    const Grid::UtilityGridData* _layer = nullptr;
    const Construction::IBuildItemLookup* _catalogue = nullptr;

    UtilityNetworks _networks{UtilityNetworkUtil::NetKind::WaterSupply};
    std::vector<NetworkBudget> _budgets;  // by network index
    NetworkTanks _tanks;
};

}  // namespace Tolvaran::Sim::Utilities
