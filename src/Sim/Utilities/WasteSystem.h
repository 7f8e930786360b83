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

class PowerSystem;
class WaterSystem;

struct WasteStats {
    float stored = 0.0f;
    float storedCapacity = 0.0f;
};

// What one purifier did in the last daily run, for the inspector.
struct PurifierDebugStats {
    bool isPurifier = false;
    bool ran = false;
    float desiredWaste = 0.0f;
    float processedWaste = 0.0f;
    float waterProduced = 0.0f;
    bool blockedNoPower = false;
    bool blockedNoWaste = false;
    bool blockedNoWaterCapacity = false;
};

// The whole ship's waste figures: what the tanks hold and what the last day purified.
struct GlobalWasteSummary {
    float stored = 0.0f;
    float storedCapacity = 0.0f;
    float purifiedToday = 0.0f;      // waste the purifiers took in the last daily run
    float waterProducedToday = 0.0f; // clean water they stored
};

struct WasteSaveState {
    std::vector<SavedScalarCell> wasteTank;
};

// Keeps the waste water of each waste network. Hydroponics puts waste into the waste tanks;
// once a day every purifier pays its power, takes waste from its network and hands the clean
// water to the water system. It runs after power and water, so purifiers draw on the new day's
// power and their water is in the tanks before the day's consumers drink.
class WasteSystem : public Engine::Component, public Run::IDailySystem {
public:
    int supplyRadius = 1;                // every near search of this system, and a negative radius
    float purificationEfficiency = 0.9f; // water per waste for purifiers that name no rates

    WasteSystem();

    // Power and water may be null: purifiers then pay no power or store no water.
    void Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue,
                 PowerSystem* power, WaterSystem* water);

    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }

    // Stores up to `amount` in the waste tanks of the network near `cell`; returns what was stored.
    float AddWasteNear(Grid::CellCoord cell, float amount, int radius);
    // Takes up to `amount`; succeeds when any waste was taken (a partial take succeeds).
    bool TryConsumeWasteNear(Grid::CellCoord cell, float amount, int radius, float& actuallyConsumed);
    bool TryConsumeWasteNear(Grid::CellCoord cell, float amount, int radius);
    bool HasWasteNear(Grid::CellCoord cell, int radius) const;
    bool HasWasteStorageNear(Grid::CellCoord cell, int radius) const;
    float GetComponentWasteAvailable(Grid::CellCoord key) const;
    void EnsureTankEntriesAndClamp();

    bool TryGetWasteStatsNear(Grid::CellCoord cell, int radius, WasteStats& stats) const;
    bool TryGetPurifierDebugAtCell(Grid::CellCoord cell, PurifierDebugStats& stats) const;
    bool TryGetPurifierDebugNear(Grid::CellCoord cell, int radius, PurifierDebugStats& stats) const;
    GlobalWasteSummary GetGlobalSummary() const;

    void CaptureSaveState(WasteSaveState& data) const;
    void ApplySaveState(const WasteSaveState& data);

    const UtilityNetworks& Networks() const { return _networks; }
    using CellMap = NetworkTanks::CellMap;
    const CellMap& TankWaste() const { return _tanks.Levels(); }
    const std::map<Grid::CellCoord, PurifierDebugStats, CellOrder>& PurifierLastDay() const {
        return _purifierLastDay;
    }

private:
    int ResolveRadius(int radius) const { return radius < 0 ? supplyRadius : radius; }
    float NetworkWaste(int network) const { return _tanks.Held(_networks.Devices(network)); }
    void RunPurifier(const NetworkDevice& device);

    const Grid::UtilityGridData* _layer = nullptr;
    const Construction::IBuildItemLookup* _catalogue = nullptr;
    PowerSystem* _power = nullptr;
    WaterSystem* _water = nullptr;

    UtilityNetworks _networks{UtilityNetworkUtil::NetKind::WaterWaste};
    NetworkTanks _tanks;
    std::map<Grid::CellCoord, PurifierDebugStats, CellOrder> _purifierLastDay;
};

}  // namespace Tolvaran::Sim::Utilities
