/*
 * Settles each power network once a day and serves draws from the result until the next
 * settlement. TickDay refreshes the networks, burns fuel, charges the stores and leaves every
 * network a budget: a pool of surplus production and a limit on what its stores may discharge.
 * Draws use up the pool first, then stored charge within that limit. Charge and fuel are kept by
 * cell and outlast the day, while budgets are kept by network index and so must be resized
 * whenever the networks are refreshed.
 */
#include "Sim/Utilities/PowerSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Format.h"

namespace Tolvaran::Sim::Utilities {

namespace {

using Construction::BuildItemSO;
using Grid::CellCoord;

// Draws and checks allow this much shortfall for float rounding.
constexpr float kEpsilon = 0.0001f;

bool IsGenerator(const BuildItemSO& item) { return item.powerGenPerDay > 0.0f; }
bool IsFuelledGenerator(const BuildItemSO& item) { return IsGenerator(item) && item.fuelUsePerDay > 0.0f; }
// A battery adds its throughput to the discharge budget and starts full. An item that generates
// power is never one, even if it has capacity.
bool IsBattery(const BuildItemSO& item) {
    return item.powerPorts != 0 && item.capacity > 0 && item.throughput > 0 && item.powerGenPerDay <= 0.0f;
}
// Wider than IsBattery: a generator with capacity and ports, or a store without throughput, also
// takes charge and can be drained, but adds nothing to the discharge budget.
bool IsChargeStore(const BuildItemSO& item) { return item.capacity > 0 && item.powerPorts != 0; }

float EntryOr(const PowerSystem::CellMap& map, CellCoord cell, float fallback) {
    auto it = map.find(cell);
    return it == map.end() ? fallback : it->second;
}

void CopyMap(const PowerSystem::CellMap& src, std::vector<SavedScalarCell>& dst) {
    dst.clear();
    for (const auto& [cell, value] : src) dst.push_back({cell, value});
}

// Replaces the whole map; if a cell is listed twice, the last value wins.
void LoadMap(const std::vector<SavedScalarCell>& src, PowerSystem::CellMap& dst) {
    dst.clear();
    for (const SavedScalarCell& entry : src) dst[entry.cell] = entry.value;
}

}  // namespace

// Only the pointers are kept, so what they point to must outlive their use here. Without a layer
// TickDay does nothing, and without refuelHauls no fuel is requested.
void PowerSystem::Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue,
                          IRefuelHauls* refuelHauls) {
    _layer = layer;
    _catalogue = catalogue;
    _refuelHauls = refuelHauls;
}

// --- daily settlement ---------------------------------------------------------------------

void PowerSystem::TickDay() {
    if (!_layer) return;
    // The order below matters. Fuel entries must exist before settlement, which would otherwise
    // create missing ones at zero and leave new generators idle. Charges of removed stores must go
    // first too, or a new battery on the same cell would inherit them. Hauls come last, so that
    // they see the fuel left after today's burn.
    _networks.Refresh(_layer, _catalogue);
    EnsureFuelBuffers();
    DropChargeOfRemovedStores();
    _budgets.assign(_networks.Count(), NetworkBudget{});
    for (int n = 0; n < _networks.Count(); ++n) SettleNetwork(n);
    QueueRefuelHaulsForLowFuel();
}

void PowerSystem::SettleNetwork(int network) {
    float generation = 0.0f;
    float discharge = 0.0f;
    for (const NetworkDevice& device : _networks.Devices(network)) {
        const BuildItemSO& item = *device.item;
        if (IsFuelledGenerator(item)) {
            // A generator short of a full day's fuel stands idle and keeps what it has.
            float& fuel = _deviceFuel[device.cell];
            // Fuel is burnt by the full day or not at all. With a use of 5 per day, 12 units run
            // the generator for two days, and the remaining 2 stay in it until more arrives.
            if (fuel + kEpsilon >= item.fuelUsePerDay) {
                fuel = std::max(0.0f, fuel - item.fuelUsePerDay);
                generation += item.powerGenPerDay;
            }
        } else if (IsGenerator(item)) {
            generation += item.powerGenPerDay;
        }
        if (IsBattery(item)) {
            // A battery the settlement has not seen before starts full.
            auto [it, created] = _batteryCharge.try_emplace(device.cell, static_cast<float>(item.capacity));
            it->second = std::clamp(it->second, 0.0f, static_cast<float>(item.capacity));
            // The budget counts throughput whatever the charge; DischargeBatteries later stops at
            // what the stores really hold.
            discharge += static_cast<float>(item.throughput);
        }
    }
    NetworkBudget& budget = _budgets[network];
    budget.producedInitial = generation;
    budget.dischargeBudget = discharge;
    budget.dischargeInitial = discharge;
    // ChargeStores lowers generation by what it stores, so producedInitial is set before it and
    // producedPool after it. With 30 produced and one battery of throughput 15 at 80 of 100, 20
    // goes into the battery, the pool gets 10 and the discharge budget is 15.
    if (generation > 0.0f) ChargeStores(network, generation);
    budget.producedPool = generation;
}

// The day's production fills the charge stores first, in cell order; only the overflow is
// left for consumers directly.
void PowerSystem::ChargeStores(int network, float& generation) {
    for (const NetworkDevice& device : _networks.Devices(network)) {
        if (!IsChargeStore(*device.item)) continue;
        // Batteries already have an entry from SettleNetwork; a charge store that is not a battery
        // gets its first one here, at zero.
        float& charge = _batteryCharge[device.cell];
        const float room = std::max(0.0f, static_cast<float>(device.item->capacity) - charge);
        const float put = std::min(room, generation);
        if (put > 0.0f) {
            charge += put;
            generation -= put;
        }
        if (generation <= 0.0f) return;
    }
}

// A charge goes with its store: a battery taken down takes its charge with it, and one built
// later on the same cell starts as a new one.
void PowerSystem::DropChargeOfRemovedStores() {
    std::erase_if(_batteryCharge, [this](const auto& entry) {
        const BuildItemSO* item = DeviceItemAt(entry.first);
        return !item || !IsChargeStore(*item);
    });
}

// Every fuelled generator on a network gets a fuel entry (full when new); generators no
// longer on any network lose theirs.
void PowerSystem::EnsureFuelBuffers() {
    // Building a new map is what drops old entries: only cells met on a network are copied over.
    // The clamp also fits a kept or loaded level to the present capacity.
    CellMap kept;
    for (int n = 0; n < _networks.Count(); ++n) {
        for (const NetworkDevice& device : _networks.Devices(n)) {
            if (device.item->fuelUsePerDay <= 0.0f) continue;
            const float capacity = GetFuelCapacity(*device.item);
            kept[device.cell] = std::clamp(EntryOr(_deviceFuel, device.cell, capacity), 0.0f, capacity);
        }
    }
    _deviceFuel = std::move(kept);
}

void PowerSystem::QueueRefuelHaulsForLowFuel() {
    if (!_refuelHauls) return;
    const float threshold = std::clamp(autoRefuelThreshold, 0.0f, 1.0f);
    for (int n = 0; n < _networks.Count(); ++n) {
        for (const NetworkDevice& device : _networks.Devices(n)) {
            if (!IsFuelledGenerator(*device.item)) continue;
            const float capacity = GetFuelCapacity(*device.item);
            const float fuel = EntryOr(_deviceFuel, device.cell, capacity);
            // The threshold is a share of capacity. At 0.5 and a capacity of 20, a generator with
            // 8.5 units is below 10 and asks for 11.5, rounded up to 12 so that whole units can
            // fill it.
            if (fuel > capacity * threshold + kEpsilon) continue;
            const int need = static_cast<int>(std::ceil(std::max(0.0f, capacity - fuel)));
            if (need > 0) _refuelHauls->EnsureFuelHaul(device.cell, need, autoRefuelPriority);
        }
    }
}

// --- drawing during the day -----------------------------------------------------------------

bool PowerSystem::TryConsumePowerNear(CellCoord cell, float amount, int radius) {
    if (amount <= 0.0f) return true;
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    // TickDay and ApplySaveState both size the budgets to the network count right after renewing
    // the networks, so an index from FindNear fits both.
    NetworkBudget& budget = _budgets[network];
    if (budget.producedPool > 0.0f) {
        const float fromPool = std::min(budget.producedPool, amount);
        budget.producedPool -= fromPool;
        amount -= fromPool;
        if (amount <= 0.0f) return true;
    }
    if (budget.dischargeBudget <= 0.0f) return false;
    const float want = std::min(budget.dischargeBudget, amount);
    const float drawn = DischargeBatteries(network, want);
    // Only what the stores really gave is charged to the budget, so a draw on empty stores does
    // not use it up.
    budget.dischargeBudget = std::max(0.0f, budget.dischargeBudget - drawn);
    return drawn >= amount - kEpsilon;
}

// Empties the stores one after another in device order. The throughput limit is applied by the
// caller for the network as a whole, so a single store may supply all of `want`.
float PowerSystem::DischargeBatteries(int network, float want) {
    float drawn = 0.0f;
    for (const NetworkDevice& device : _networks.Devices(network)) {
        if (drawn >= want) break;
        if (!IsChargeStore(*device.item)) continue;
        auto it = _batteryCharge.find(device.cell);
        if (it == _batteryCharge.end() || it->second <= 0.0f) continue;
        const float take = std::min(it->second, want - drawn);
        it->second -= take;
        drawn += take;
    }
    return drawn;
}

bool PowerSystem::CanDrawNear(CellCoord cell, float amount, int radius) const {
    if (amount <= 0.0f) return true;
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    const NetworkBudget& budget = _budgets[network];
    float available = std::max(0.0f, budget.producedPool);
    // Stored power counts only up to the smaller of charge and budget: a pool of 2, a charge of 50
    // and a budget of 10 make 12 available.
    if (budget.dischargeBudget > 0.0f) available += std::min(NetworkCharge(network), budget.dischargeBudget);
    return amount <= available + kEpsilon;
}

// Tells whether power is present, not how much may be drawn: the discharge budget is not
// consulted, and amounts of 0.01 or less count as none.
bool PowerSystem::HasPowerNear(CellCoord cell, int radius) const {
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    if (_budgets[network].producedPool > 0.01f) return true;
    for (const NetworkDevice& device : _networks.Devices(network)) {
        if (IsChargeStore(*device.item) && EntryOr(_batteryCharge, device.cell, 0.0f) > 0.01f) return true;
    }
    return false;
}

// The positive charge of the network's charge stores.
float PowerSystem::NetworkCharge(int network) const {
    float total = 0.0f;
    for (const NetworkDevice& device : _networks.Devices(network)) {
        if (!IsChargeStore(*device.item)) continue;
        total += std::max(0.0f, EntryOr(_batteryCharge, device.cell, 0.0f));
    }
    return total;
}

float PowerSystem::NetworkChargeCapacity(int network) const {
    float total = 0.0f;
    for (const NetworkDevice& device : _networks.Devices(network))
        if (device.item->capacity >= 1) total += static_cast<float>(device.item->capacity);
    return total;
}

// --- fuel -----------------------------------------------------------------------------------

float PowerSystem::GetFuelCapacity(const BuildItemSO& item) const {
    // An item without its own capacity uses the default, raised to at least 1, so the result is
    // always above zero.
    return item.fuelCapacity > 0.0f ? item.fuelCapacity : std::max(defaultFuelCapacity, 1.0f);
}

// Reads the layer as it stands now rather than the networks, so a device removed since the last
// refresh is no longer found. The bounds check must come before PeekCell.
const BuildItemSO* PowerSystem::DeviceItemAt(CellCoord cell) const {
    if (!_layer || !_catalogue || !_layer->IsInsideBounds(cell)) return nullptr;
    const Grid::UtilityCell& uc = _layer->PeekCell(cell);
    if (!uc.hasDevice || uc.deviceItemId.empty()) return nullptr;
    return _catalogue->FindBuildItemById(uc.deviceItemId);
}

bool PowerSystem::TryDeliverFuelToDevice(CellCoord cell, int amount, int& accepted) {
    accepted = 0;
    if (amount <= 0) return false;
    const BuildItemSO* item = DeviceItemAt(cell);
    if (!item || item->fuelUsePerDay <= 0.0f) return false;
    const float capacity = GetFuelCapacity(*item);
    // A generator without a fuel entry counts as full, matching the full start EnsureFuelBuffers
    // gives it, so a delivery to it is refused.
    const float fuel = std::clamp(EntryOr(_deviceFuel, cell, capacity), 0.0f, capacity);
    const float room = std::max(0.0f, capacity - fuel);
    if (room <= kEpsilon) return false;
    // Fuel beyond the free room is not taken; `accepted` tells the caller how much of the load
    // went in.
    const float take = std::min(room, static_cast<float>(amount));
    _deviceFuel[cell] = fuel + take;
    accepted = Engine::RoundToEven(take);
    return accepted > 0;
}

bool PowerSystem::TryGetDeviceFuelStats(CellCoord cell, float& current, float& capacity) const {
    // Both outputs are zeroed first, so they are defined even when the cell holds no fuelled
    // generator.
    current = 0.0f;
    capacity = 0.0f;
    const BuildItemSO* item = DeviceItemAt(cell);
    if (!item || !IsFuelledGenerator(*item)) return false;
    capacity = GetFuelCapacity(*item);
    current = std::clamp(EntryOr(_deviceFuel, cell, capacity), 0.0f, capacity);
    return true;
}

FuelSummary PowerSystem::GetFuelSummary() const {
    FuelSummary summary;
    for (int n = 0; n < _networks.Count(); ++n) {
        for (const NetworkDevice& device : _networks.Devices(n)) {
            if (!IsFuelledGenerator(*device.item)) continue;
            const float capacity = GetFuelCapacity(*device.item);
            ++summary.generators;
            summary.capacity += capacity;
            // Adds the full daily use of every fuelled generator, including those too short of
            // fuel to run.
            summary.burnPerDay += device.item->fuelUsePerDay;
            summary.fuel += std::clamp(EntryOr(_deviceFuel, device.cell, capacity), 0.0f, capacity);
        }
    }
    return summary;
}

// --- figures --------------------------------------------------------------------------------

bool PowerSystem::TryGetPowerStatsNear(CellCoord cell, int radius, PowerStats& stats) const {
    // The figures are reset before the search, so a false return leaves them all at zero rather
    // than at the caller's old values.
    stats = PowerStats{};
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    const NetworkBudget& budget = _budgets[network];
    stats.componentCells = static_cast<int>(_networks.Cells(network).size());
    stats.producedRemaining = budget.producedPool;
    stats.producedInitial = budget.producedInitial;
    stats.dischargeRemaining = budget.dischargeBudget;
    stats.dischargeInitial = budget.dischargeInitial;
    stats.storedCapacity = NetworkChargeCapacity(network);
    for (const NetworkDevice& device : _networks.Devices(network))
        if (device.item->capacity >= 1) stats.stored += EntryOr(_batteryCharge, device.cell, 0.0f);
    return true;
}

GlobalPowerSummary PowerSystem::GetGlobalSummary() const {
    GlobalPowerSummary summary;
    for (const NetworkBudget& budget : _budgets) {
        summary.producedRemaining += budget.producedPool;
        summary.producedInitial += budget.producedInitial;
        summary.dischargeRemaining += budget.dischargeBudget;
        summary.dischargeInitial += budget.dischargeInitial;
    }
    // Only stores still on the layer count: the charge of one taken down today is dropped at the
    // next settlement and is not the ship's any more.
    for (const auto& [cell, charge] : _batteryCharge) {
        const BuildItemSO* item = DeviceItemAt(cell);
        if (!item || !IsChargeStore(*item)) continue;
        if (charge > 0.0f) summary.stored += charge;
        summary.storedCapacity += static_cast<float>(item->capacity);
    }
    return summary;
}

// --- saved state ----------------------------------------------------------------------------

void PowerSystem::CaptureSaveState(PowerSaveState& data) const {
    CopyMap(_batteryCharge, data.powerBatteryCharge);
    CopyMap(_deviceFuel, data.powerDeviceFuel);
    data.powerProducedPool.clear();
    data.powerProducedInitial.clear();
    data.powerDischargeBudget.clear();
    data.powerDischargeInitial.clear();
    // Bounded by both counts, since networks may have no budgets yet. Each figure is saved under
    // its network's key cell because ApplySaveState finds the network again by cell, not by index.
    for (int n = 0; n < static_cast<int>(_budgets.size()) && n < _networks.Count(); ++n) {
        const CellCoord key = _networks.Key(n);
        data.powerProducedPool.push_back({key, _budgets[n].producedPool});
        data.powerProducedInitial.push_back({key, _budgets[n].producedInitial});
        data.powerDischargeBudget.push_back({key, _budgets[n].dischargeBudget});
        data.powerDischargeInitial.push_back({key, _budgets[n].dischargeInitial});
    }
}

// Restores the day as it stood without settling it again: no fuel is burnt and no store is
// charged.
void PowerSystem::ApplySaveState(const PowerSaveState& data) {
    LoadMap(data.powerBatteryCharge, _batteryCharge);
    LoadMap(data.powerDeviceFuel, _deviceFuel);
    _networks.Rebuild(_layer, _catalogue);
    // Has to follow both the fuel load and the rebuild: it walks the new networks, keeps loaded
    // levels within capacity and gives a generator missing from the save a full buffer.
    EnsureFuelBuffers();
    // Budgets are kept per network key; a key that no longer starts a network is dropped.
    _budgets.assign(_networks.Count(), NetworkBudget{});
    auto apply = [this](const std::vector<SavedScalarCell>& list, float NetworkBudget::*field) {
        for (const SavedScalarCell& entry : list) {
            const int n = _networks.IndexOfKey(entry.cell);
            if (n >= 0) _budgets[n].*field = entry.value;
        }
    };
    apply(data.powerProducedPool, &NetworkBudget::producedPool);
    apply(data.powerProducedInitial, &NetworkBudget::producedInitial);
    apply(data.powerDischargeBudget, &NetworkBudget::dischargeBudget);
    apply(data.powerDischargeInitial, &NetworkBudget::dischargeInitial);
}

}  // namespace Tolvaran::Sim::Utilities
