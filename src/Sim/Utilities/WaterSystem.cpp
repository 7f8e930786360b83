/*
 * Holds the water networks' tanks and rations what consumers may draw in a day. TickDay refreshes
 * the networks, gives unseen tanks an entry and sets a budget per network from its pumps;
 * TryConsumeWaterNear then draws on tanks and budget together. Budgets sit in a vector by network
 * index, so a rebuild of the networks must be followed by a new budget list of the same length, as
 * TickDay and ApplySaveState both do.
 */
#include "Sim/Utilities/WaterSystem.h"

#include <algorithm>

namespace Tolvaran::Sim::Utilities {

namespace {

using Construction::BuildItemSO;
using Grid::CellCoord;

constexpr float kEpsilon = 0.0001f;

// Any device with a capacity on a water network holds water; filling and the figures count
// only whole capacities.
bool IsTank(const BuildItemSO& item) { return item.capacity > 0 && item.waterPorts != 0; }
bool IsPump(const BuildItemSO& item) { return item.throughput > 0 && item.waterPorts != 0; }

}  // namespace

WaterSystem::WaterSystem() : _tanks(IsTank) {}

void WaterSystem::Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue) {
    _layer = layer;
    _catalogue = catalogue;
}

void WaterSystem::TickDay() {
    if (!_layer) return;
    _networks.Refresh(_layer, _catalogue);
    // A tank the settlement has not seen before starts full.
    _tanks.EnsureEntries(_networks, NetworkTanks::NewTank::Full);
    // Assigned even when Refresh found nothing changed, because yesterday's deliveries have to go
    // back to zero.
    _budgets.assign(_networks.Count(), NetworkBudget{});
    for (int n = 0; n < _networks.Count(); ++n) {
        NetworkBudget& budget = _budgets[n];
        for (const NetworkDevice& device : _networks.Devices(n)) {
            if (!IsPump(*device.item)) continue;
            budget.hasPump = true;
            // Pumps add up: throughputs of 10 and 15 let the network deliver 25 today.
            budget.deliveredBudget += static_cast<float>(device.item->throughput);
        }
    }
}

bool WaterSystem::TryConsumeWaterNear(CellCoord cell, float amount, int radius) {
    if (amount <= 0.0f) return true;
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    NetworkBudget& budget = _budgets[network];
    if (!budget.hasPump || NetworkWater(network) < amount) return false;
    // Landing exactly on the budget is allowed: with 20 of 25 delivered, a request for 5 passes
    // and one for 6 is refused in full.
    if (budget.deliveredSoFar + amount > budget.deliveredBudget) return false;

    if (_tanks.Drain(_networks.Devices(network), amount).left > kEpsilon) return false;
    budget.deliveredSoFar += amount;
    return true;
}

// Fills only the network the near search finds first. The budget is left as it is, so added water
// does not raise what may be delivered today.
float WaterSystem::AddWaterNear(CellCoord cell, float amount, int radius) {
    if (amount <= 0.0f) return 0.0f;
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    return network < 0 ? 0.0f : _tanks.Fill(_networks.Devices(network), amount);
}

// Does not look at the budget, so TryConsumeWaterNear may still refuse after this has answered
// true.
bool WaterSystem::HasWaterNear(CellCoord cell, int radius) const {
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    return network >= 0 && _budgets[network].hasPump && NetworkWater(network) > 0.01f;
}

float WaterSystem::GetComponentWaterAvailable(CellCoord key) const {
    const int network = _networks.IndexOfKey(key);
    return network < 0 ? 0.0f : NetworkWater(network);
}

bool WaterSystem::TryGetWaterStatsNear(CellCoord cell, int radius, WaterStats& stats) const {
    stats = WaterStats{};
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    const NetworkBudget& budget = _budgets[network];
    stats.hasPump = budget.hasPump;
    stats.deliveredBudget = budget.deliveredBudget;
    stats.deliveredSoFar = budget.deliveredSoFar;
    _tanks.Figures(_networks.Devices(network), stats.stored, stats.storedCapacity);
    return true;
}

// Capacity is read from the layer as it stands now, so a tank built today counts before the next
// TickDay; without a layer or a catalogue it stays 0.
GlobalWaterSummary WaterSystem::GetGlobalSummary() const {
    GlobalWaterSummary summary;
    summary.stored = _tanks.TotalStored();
    for (const NetworkBudget& budget : _budgets) {
        summary.deliveredBudget += budget.deliveredBudget;
        summary.deliveredSoFar += budget.deliveredSoFar;
    }
    if (_layer && _catalogue) {
        for (const auto& [cell, uc] : _layer->AllOccupiedCells()) {
            if (!uc.hasDevice || uc.deviceItemId.empty()) continue;
            const BuildItemSO* item = _catalogue->FindBuildItemById(uc.deviceItemId);
            if (item && IsTank(*item)) summary.storedCapacity += static_cast<float>(item->capacity);
        }
    }
    return summary;
}

void WaterSystem::CaptureSaveState(WaterSaveState& data) const {
    data.waterTank.clear();
    for (const auto& [cell, water] : _tanks.Levels()) data.waterTank.push_back({cell, water});
    data.waterDeliveredBudget.clear();
    data.waterDeliveredSoFar.clear();
    data.waterHasPump.clear();
    // Saved under the network's key cell rather than its index, since indexes are handed out
    // afresh at a rebuild.
    for (int n = 0; n < static_cast<int>(_budgets.size()) && n < _networks.Count(); ++n) {
        const CellCoord key = _networks.Key(n);
        data.waterDeliveredBudget.push_back({key, _budgets[n].deliveredBudget});
        data.waterDeliveredSoFar.push_back({key, _budgets[n].deliveredSoFar});
        data.waterHasPump.push_back({key, _budgets[n].hasPump});
    }
}

void WaterSystem::ApplySaveState(const WaterSaveState& data) {
    _tanks.Clear();
    for (const SavedScalarCell& entry : data.waterTank) _tanks.Set(entry.cell, entry.value);
    // The budgets below are matched through IndexOfKey, which needs the new networks. A network
    // with no saved entry keeps a zero budget and no pump, so it delivers nothing until the next
    // TickDay.
    _networks.Rebuild(_layer, _catalogue);
    // Budgets are kept per network key; a key that no longer starts a network is dropped.
    _budgets.assign(_networks.Count(), NetworkBudget{});
    for (const SavedScalarCell& entry : data.waterDeliveredBudget)
        if (int n = _networks.IndexOfKey(entry.cell); n >= 0) _budgets[n].deliveredBudget = entry.value;
    for (const SavedScalarCell& entry : data.waterDeliveredSoFar)
        if (int n = _networks.IndexOfKey(entry.cell); n >= 0) _budgets[n].deliveredSoFar = entry.value;
    for (const SavedBoolCell& entry : data.waterHasPump)
        if (int n = _networks.IndexOfKey(entry.cell); n >= 0) _budgets[n].hasPump = entry.value;
}

}  // namespace Tolvaran::Sim::Utilities
