/*
 * Settles the waste networks once a day and serves requests near a cell in between. TickDay
 * refreshes the networks, gives their tanks entries, drops yesterday's purifier records and runs
 * the purifiers one after another, so a later one gets what the earlier ones left. Tank levels and
 * the network list are shared by the daily run, the near calls and the saved state. Until TickDay
 * or ApplySaveState has built the networks, the near calls find none.
 */
#include "Sim/Utilities/WasteSystem.h"

#include <algorithm>

#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Sim::Utilities {

namespace {

using Construction::BuildItemSO;
using Grid::CellCoord;

constexpr float kEpsilon = 0.0001f;
// Tanks holding this little count as empty.
constexpr float kEmptyWaste = 0.01f;

bool IsWasteTank(const BuildItemSO& item) { return item.capacity > 0 && item.wastePorts != 0; }
// Needs ports on both the waste and the water side plus at least one rate. A throughput alone is
// enough; RunPurifier then takes it as the daily waste demand.
bool IsPurifier(const BuildItemSO& item) {
    return item.isDevice && item.wastePorts != 0 && item.waterPorts != 0 &&
           (item.throughput > 0 || item.wasteUsePerDay > 0.0f || item.waterGenPerDay > 0.0f);
}

// The clean water a purifier makes from `processed` of the `desired` waste.
float WaterFromWaste(const BuildItemSO& item, float processed, float desired, float efficiency) {
    // With both rates set, 10 waste making 8 water turns 5 processed into 5 * 0.8 = 4. With only a
    // water rate of 8 and 10 desired, the share 5 / 10 also gives 4. With no water rate, 5 at an
    // efficiency of 0.9 gives 4.5.
    if (item.wasteUsePerDay > 0.0f && item.waterGenPerDay > 0.0f)
        return processed * std::max(0.0f, item.waterGenPerDay / item.wasteUsePerDay);
    if (item.waterGenPerDay > 0.0f) {
        const float share = desired <= kEpsilon ? 0.0f : std::clamp(processed / desired, 0.0f, 1.0f);
        return share * item.waterGenPerDay;
    }
    return processed * efficiency;
}

}  // namespace

WasteSystem::WasteSystem() : _tanks(IsWasteTank) {}

void WasteSystem::Connect(const Grid::UtilityGridData* layer, const Construction::IBuildItemLookup* catalogue,
                          PowerSystem* power, WaterSystem* water) {
    _layer = layer;
    _catalogue = catalogue;
    _power = power;
    _water = water;
}

void WasteSystem::TickDay() {
    if (!_layer) return;
    _networks.Refresh(_layer, _catalogue);
    EnsureTankEntriesAndClamp();
    _purifierLastDay.clear();
    for (int n = 0; n < _networks.Count(); ++n) {
        // Purifiers on a network with next to no waste pay no power and get no record, so
        // TryGetPurifierDebugAtCell answers false for them that day.
        if (NetworkWaste(n) <= kEmptyWaste) continue;
        for (const NetworkDevice& device : _networks.Devices(n))
            if (IsPurifier(*device.item)) RunPurifier(device);
    }
}

// Power is paid before the waste is looked at, so a purifier that then finds too little waste
// has still used its power.
void WasteSystem::RunPurifier(const NetworkDevice& device) {
    const BuildItemSO& item = *device.item;
    // The entry is made before the first early return, so a blocked purifier still shows its
    // reason. The reference stays good because std::map does not move its elements.
    PurifierDebugStats& record = _purifierLastDay[device.cell];
    record = PurifierDebugStats{};
    record.isPurifier = true;

    if (_power && item.powerUsePerDay > 0.0f &&
        !_power->TryConsumePowerNear(device.cell, item.powerUsePerDay, supplyRadius)) {
        record.blockedNoPower = true;
        return;
    }
    const float desired = item.wasteUsePerDay > 0.0f ? item.wasteUsePerDay
                                                     : static_cast<float>(std::max(0, item.throughput));
    record.desiredWaste = desired;
    float processed = 0.0f;
    // The test for zero must come first: TryConsumeWasteNear reports success for an amount of
    // zero, and the purifier would be recorded as having run.
    if (desired <= 0.0f || !TryConsumeWasteNear(device.cell, desired, supplyRadius, processed)) {
        record.blockedNoWaste = true;
        return;
    }
    const float water = WaterFromWaste(item, processed, desired, purificationEfficiency);
    const float stored = (_water && water > 0.0f) ? _water->AddWaterNear(device.cell, water, supplyRadius) : 0.0f;
    record.ran = true;
    record.processedWaste = processed;
    record.waterProduced = stored;
    // A run can carry blocked flags too. With 10 desired and 6 taken, blockedNoWaste is set
    // although ran is true. Water that finds no room is not stored, but the waste it came from
    // stays spent.
    record.blockedNoWaste = processed < desired - kEpsilon;
    record.blockedNoWaterCapacity = stored < water - kEpsilon;
}

void WasteSystem::EnsureTankEntriesAndClamp() {
    // A new waste tank starts empty.
    _tanks.EnsureEntries(_networks, NetworkTanks::NewTank::Empty);
}

float WasteSystem::AddWasteNear(CellCoord cell, float amount, int radius) {
    if (amount <= 0.0f) return 0.0f;
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    return network < 0 ? 0.0f : _tanks.Fill(_networks.Devices(network), amount);
}

// Takes from one network only, the first the near search finds. Asking for 5 where 3 are held
// takes 3 and succeeds; a network holding 0.01 or less is left alone and the call fails.
bool WasteSystem::TryConsumeWasteNear(CellCoord cell, float amount, int radius, float& actuallyConsumed) {
    actuallyConsumed = 0.0f;
    if (amount <= 0.0f) {
        actuallyConsumed = amount;
        return true;
    }
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    const float held = NetworkWaste(network);
    if (held <= kEmptyWaste) return false;
    actuallyConsumed = _tanks.Drain(_networks.Devices(network), std::min(amount, held)).taken;
    return actuallyConsumed > kEpsilon;
}

bool WasteSystem::TryConsumeWasteNear(CellCoord cell, float amount, int radius) {
    float ignored = 0.0f;
    return TryConsumeWasteNear(cell, amount, radius, ignored);
}

bool WasteSystem::HasWasteNear(CellCoord cell, int radius) const {
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    return network >= 0 && NetworkWaste(network) > kEmptyWaste;
}

// Tells whether a tank exists, not whether it has room, so AddWasteNear may still store nothing.
bool WasteSystem::HasWasteStorageNear(CellCoord cell, int radius) const {
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    for (const NetworkDevice& device : _networks.Devices(network))
        if (IsWasteTank(*device.item)) return true;
    return false;
}

float WasteSystem::GetComponentWasteAvailable(CellCoord key) const {
    const int network = _networks.IndexOfKey(key);
    return network < 0 ? 0.0f : NetworkWaste(network);
}

bool WasteSystem::TryGetWasteStatsNear(CellCoord cell, int radius, WasteStats& stats) const {
    stats = WasteStats{};
    const int network = _networks.FindNear(cell, ResolveRadius(radius));
    if (network < 0) return false;
    _tanks.Figures(_networks.Devices(network), stats.stored, stats.storedCapacity);
    return true;
}

bool WasteSystem::TryGetPurifierDebugAtCell(CellCoord cell, PurifierDebugStats& stats) const {
    stats = PurifierDebugStats{};
    auto it = _purifierLastDay.find(cell);
    if (it == _purifierLastDay.end() || !it->second.isPurifier) return false;
    stats = it->second;
    return true;
}

// Answers with the first record met, not the nearest: radius 1 around (5, 5) starts at (4, 4) and
// runs along x before y. Only plane 0 is probed.
bool WasteSystem::TryGetPurifierDebugNear(CellCoord cell, int radius, PurifierDebugStats& stats) const {
    stats = PurifierDebugStats{};
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            auto it = _purifierLastDay.find(CellCoord{cell.x + dx, cell.y + dy, 0});
            if (it == _purifierLastDay.end()) continue;
            stats = it->second;
            return true;
        }
    }
    return false;
}

// Capacity comes from the networks of the last rebuild. Water is added without testing ran because
// RunPurifier fills waterProduced only after setting ran.
GlobalWasteSummary WasteSystem::GetGlobalSummary() const {
    GlobalWasteSummary summary;
    summary.stored = _tanks.TotalStored();
    for (int n = 0; n < _networks.Count(); ++n)
        for (const NetworkDevice& device : _networks.Devices(n))
            if (IsWasteTank(*device.item)) summary.storedCapacity += static_cast<float>(device.item->capacity);
    for (const auto& [cell, record] : _purifierLastDay) {
        if (record.ran) summary.purifiedToday += record.processedWaste;
        summary.waterProducedToday += record.waterProduced;
    }
    return summary;
}

void WasteSystem::CaptureSaveState(WasteSaveState& data) const {
    data.wasteTank.clear();
    for (const auto& [cell, waste] : _tanks.Levels()) data.wasteTank.push_back({cell, waste});
}

// Saved levels go in before EnsureTankEntriesAndClamp, so restored tanks are already known when
// new ones get their empty entries. Purifier records are not saved, so purifiedToday and
// waterProducedToday read 0 until the next TickDay.
void WasteSystem::ApplySaveState(const WasteSaveState& data) {
    _tanks.Clear();
    for (const SavedScalarCell& entry : data.wasteTank) _tanks.Set(entry.cell, entry.value);
    _networks.Rebuild(_layer, _catalogue);
    EnsureTankEntriesAndClamp();
    _purifierLastDay.clear();
}

}  // namespace Tolvaran::Sim::Utilities
