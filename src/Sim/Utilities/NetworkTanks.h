#pragma once
#include <map>
#include <vector>

#include "Construction/BuildItemSO.h"
#include "Grid/CellCoord.h"
#include "Sim/Utilities/UtilityNetworks.h"

namespace Tolvaran::Sim::Utilities {

// What the tanks of one network kind hold, by tank cell. Water and waste keep theirs alike: a
// network's tanks fill and drain in the network's device order, each up to its own capacity.
class NetworkTanks {
public:
    using CellMap = std::map<Grid::CellCoord, float, CellOrder>;
    using IsTankFn = bool (*)(const Construction::BuildItemSO&);

    explicit NetworkTanks(IsTankFn isTank) : _isTank(isTank) {}

    bool IsTank(const Construction::BuildItemSO& item) const { return _isTank(item); }

    // Gives every tank of the networks an entry, full or empty for a tank not seen before,
    // and keeps every entry within its tank's capacity.
    enum class NewTank { Full, Empty };
    void EnsureEntries(const UtilityNetworks& networks, NewTank newTank);

    // The network's contents; an entry below zero counts as empty.
    float Held(const std::vector<NetworkDevice>& devices) const;
    // Stores up to `amount` in the network's tanks; returns what was stored.
    float Fill(const std::vector<NetworkDevice>& devices, float amount);

    struct Drained {
        float taken = 0.0f;  // what the tanks gave
        float left = 0.0f;   // what they did not, of the amount asked for
    };
    // Takes up to `amount` from the network's tanks, tank by tank.
    Drained Drain(const std::vector<NetworkDevice>& devices, float amount);

    // The network's contents as saved, and its tanks' whole capacity.
    void Figures(const std::vector<NetworkDevice>& devices, float& stored, float& capacity) const;
    // Everything the tanks hold above zero.
    float TotalStored() const;

    const CellMap& Levels() const { return _levels; }
    void Clear() { _levels.clear(); }
    void Set(Grid::CellCoord cell, float level) { _levels[cell] = level; }

private:
    float LevelOr(Grid::CellCoord cell, float fallback) const;

    IsTankFn _isTank;
    CellMap _levels;
};

}  // namespace Tolvaran::Sim::Utilities
