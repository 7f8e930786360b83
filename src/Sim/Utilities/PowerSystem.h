#pragma once
#include <map>
#include <vector>

#include "Construction/BuildControllerSeams.h"
#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Engine/Component.h"
#include "Grid/CellCoord.h"
#include "Grid/UtilityGridData.h"
#include "Run/DailySystem.h"
#include "Sim/Utilities/PowerStats.h"
#include "Sim/Utilities/RefuelHauls.h"
#include "Sim/Utilities/SavedCells.h"
#include "Sim/Utilities/UtilityNetworks.h"

namespace Tolvaran::Sim::Utilities {

// The power system's saved state: per-cell charge and fuel, and today's budgets per network key.
struct PowerSaveState {
    std::vector<SavedScalarCell> powerBatteryCharge;
    std::vector<SavedScalarCell> powerDeviceFuel;
    std::vector<SavedScalarCell> powerProducedPool;
    std::vector<SavedScalarCell> powerProducedInitial;
    std::vector<SavedScalarCell> powerDischargeBudget;
    std::vector<SavedScalarCell> powerDischargeInitial;
};

// Fuel held by the ship's fuelled generators.
struct FuelSummary {
    int generators = 0;
    float fuel = 0.0f;
    float capacity = 0.0f;
    float burnPerDay = 0.0f;  // what they burn in a day when each has a day's fuel
};

// Settles electricity once a day per power network and serves draws during the day.
//
// Each morning a network's generators burn their fuel and produce, the production tops up the
// network's charge stores first, and what is left becomes the day's pool. The batteries'
// throughput becomes the day's discharge budget. A consumer's draw takes from the pool first and
// then from the batteries within that budget. Fuelled generators that run low ask construction
// for a fuel haul; delivered fuel arrives through TryDeliverFuelToDevice.
//
// Roles come from a device's catalogue item: a generator produces (powerGenPerDay > 0), a
// fuelled one also burns fuel; a battery has power ports, capacity and throughput and produces
// nothing; any device with a capacity stores charge.
class PowerSystem : public Engine::Component, public Run::IDailySystem, public Construction::IBuildPowerSystem {
public:
    // --- settings ---
    int supplyRadius = 1;              // used when a caller passes a negative radius
    float defaultFuelCapacity = 25.0f; // for fuelled generators whose item names none
    float autoRefuelThreshold = 0.1f;  // share of capacity at or below which fuel is ordered
    int autoRefuelPriority = 4;

    // The utility layer and catalogue the networks are read from, and where refuel hauls are
    // posted; each may be null (no layer: nothing settles; no hauls: no refuelling).
    void Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue,
                 IRefuelHauls* refuelHauls);

    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }

    // Draws `amount` from the network near `cell`: the pool first, then the batteries within
    // today's discharge budget. What a failed draw took stays taken.
    bool TryConsumePowerNear(Grid::CellCoord cell, float amount, int radius) override;
    bool CanConsumePowerNear(Grid::CellCoord cell, float amount, int radius) override { return CanDrawNear(cell, amount, radius); }
    // Whether a draw of `amount` would succeed now, without drawing.
    bool CanDrawNear(Grid::CellCoord cell, float amount, int radius) const;
    bool HasPowerNear(Grid::CellCoord cell, int radius) const;

    bool TryDeliverFuelToDevice(Grid::CellCoord cell, int amount, int& accepted) override;
    bool TryGetDeviceFuelStats(Grid::CellCoord cell, float& current, float& capacity) const;
    float GetFuelCapacity(const Construction::BuildItemSO& item) const;

    bool TryGetPowerStatsNear(Grid::CellCoord cell, int radius, PowerStats& stats) const;
    GlobalPowerSummary GetGlobalSummary() const;
    // The charge held by one network's stores (by network index), and what they hold at most.
    float NetworkCharge(int network) const;
    float NetworkChargeCapacity(int network) const;
    FuelSummary GetFuelSummary() const;

    void CaptureSaveState(PowerSaveState& data) const;
    void ApplySaveState(const PowerSaveState& data);

    const UtilityNetworks& Networks() const { return _networks; }
    using CellMap = std::map<Grid::CellCoord, float, CellOrder>;
    const CellMap& BatteryCharge() const { return _batteryCharge; }
    const CellMap& DeviceFuel() const { return _deviceFuel; }

private:
    struct NetworkBudget {
        float producedPool = 0.0f;
        float producedInitial = 0.0f;
        float dischargeBudget = 0.0f;
        float dischargeInitial = 0.0f;
    };

    int ResolveRadius(int radius) const { return radius < 0 ? supplyRadius : radius; }
    void EnsureFuelBuffers();
    void SettleNetwork(int network);
    void ChargeStores(int network, float& generation);
    void QueueRefuelHaulsForLowFuel();
    // Takes up to `want` from the network's charge stores in cell order; returns what it took.
    float DischargeBatteries(int network, float want);
    void DropChargeOfRemovedStores();
    const Construction::BuildItemSO* DeviceItemAt(Grid::CellCoord cell) const;

    const Grid::UtilityGridData* _layer = nullptr;
    const Construction::IBuildItemLookup* _catalogue = nullptr;
    IRefuelHauls* _refuelHauls = nullptr;

    UtilityNetworks _networks{UtilityNetworkUtil::NetKind::Power};
    std::vector<NetworkBudget> _budgets;  // by network index
    CellMap _batteryCharge;
    CellMap _deviceFuel;
};

}  // namespace Tolvaran::Sim::Utilities
