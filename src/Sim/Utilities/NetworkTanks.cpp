/*
 * Keeps one level per tank cell and moves water or waste in and out of a network's tanks. The
 * levels live in one map across all networks, while the caller passes the devices of the network
 * concerned. Those devices' order decides which tank fills or drains first.
 */
#include "Sim/Utilities/NetworkTanks.h"

#include <algorithm>

namespace Tolvaran::Sim::Utilities {

void NetworkTanks::EnsureEntries(const UtilityNetworks& networks, NewTank newTank) {
    for (int n = 0; n < networks.Count(); ++n) {
        for (const NetworkDevice& device : networks.Devices(n)) {
            if (!IsTank(*device.item)) continue;
            const float capacity = static_cast<float>(device.item->capacity);
            // A tank already known keeps its level, and newTank matters only for a new entry. The
            // clamp then cuts a level of 50 to 40 if the tank now holds 40.
            auto [it, created] = _levels.try_emplace(device.cell, newTank == NewTank::Full ? capacity : 0.0f);
            it->second = std::clamp(it->second, 0.0f, capacity);
        }
    }
}

float NetworkTanks::LevelOr(Grid::CellCoord cell, float fallback) const {
    auto it = _levels.find(cell);
    return it == _levels.end() ? fallback : it->second;
}

float NetworkTanks::Held(const std::vector<NetworkDevice>& devices) const {
    float total = 0.0f;
    for (const NetworkDevice& device : devices)
        if (IsTank(*device.item)) total += std::max(0.0f, LevelOr(device.cell, 0.0f));
    return total;
}

// With two tanks of capacity 10 holding 7 and 0, an amount of 15 puts 3 in the first and 10 in the
// second and returns 13; the caller keeps the other 2.
float NetworkTanks::Fill(const std::vector<NetworkDevice>& devices, float amount) {
    float left = amount;
    for (const NetworkDevice& device : devices) {
        if (left <= 0.0f) break;
        if (!IsTank(*device.item)) continue;
        float& level = _levels[device.cell];
        const float room = std::max(0.0f, static_cast<float>(device.item->capacity) - level);
        const float put = std::min(room, left);
        if (put > 0.0f) {
            level += put;
            left -= put;
        }
    }
    return amount - left;
}

NetworkTanks::Drained NetworkTanks::Drain(const std::vector<NetworkDevice>& devices, float amount) {
    Drained result;
    result.left = amount;
    for (const NetworkDevice& device : devices) {
        if (result.left <= 0.0f) break;
        if (!IsTank(*device.item)) continue;
        auto it = _levels.find(device.cell);
        // A tank without an entry gives nothing and, unlike in Fill, gets no entry.
        if (it == _levels.end() || it->second <= 0.0f) continue;
        const float take = std::min(it->second, result.left);
        it->second -= take;
        result.left -= take;
        result.taken += take;
    }
    return result;
}

// Adds to the caller's totals without resetting them, so they must start at a set value.
void NetworkTanks::Figures(const std::vector<NetworkDevice>& devices, float& stored, float& capacity) const {
    for (const NetworkDevice& device : devices) {
        if (!IsTank(*device.item)) continue;
        capacity += static_cast<float>(device.item->capacity);
        stored += LevelOr(device.cell, 0.0f);
    }
}

float NetworkTanks::TotalStored() const {
    float total = 0.0f;
    for (const auto& [cell, level] : _levels)
        if (level > 0.0f) total += level;
    return total;
}

}  // namespace Tolvaran::Sim::Utilities
