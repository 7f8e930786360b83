/*
 * Tracks carried units as a list of kind and count pairs and recounts the total on each query, so
 * no stored sum can drift from the list. Add and Remove clamp the request to what fits or what is
 * held and return the units really moved, which callers use to settle the rest.
 */
#include "Agents/PawnInventory.h"

#include <algorithm>

namespace Tolvaran::Agents {

int PawnInventory::CurrentUnits() const {
    int sum = 0;
    for (const Entry& e : _carried) sum += e.second;
    return sum;
}

// Clamped because SetCarried does not check capacity: 60 units loaded against a maxUnits of 50
// give 0 free, not -10.
int PawnInventory::FreeUnits() const { return std::max(0, maxUnits - CurrentUnits()); }

int PawnInventory::Get(Core::ResourceType t) const {
    for (const Entry& e : _carried)
        if (e.first == t) return e.second;
    return 0;
}

bool PawnInventory::CanCarry(Core::ResourceType, int amount) const { return FreeUnits() >= amount; }

int PawnInventory::Add(Core::ResourceType t, int amount) {
    int added = std::min(amount, FreeUnits());
    // Covers full hands as well as a zero or negative amount, so no empty entry is created.
    if (added <= 0) return 0;
    for (Entry& e : _carried) {
        if (e.first != t) continue;
        e.second += added;
        return added;
    }
    _carried.emplace_back(t, added);
    return added;
}

int PawnInventory::Remove(Core::ResourceType t, int amount) {
    auto it = std::find_if(_carried.begin(), _carried.end(), [t](const Entry& e) { return e.first == t; });
    if (it == _carried.end()) return 0;
    int removed = std::min(amount, it->second);
    if (removed <= 0) return 0;
    it->second -= removed;
    // Erasing the emptied entry keeps IsEmpty truthful, since that looks at the list and not at
    // counts.
    if (it->second <= 0) _carried.erase(it);
    return removed;
}

void PawnInventory::SetCarried(const CarriedList& carried) {
    _carried.clear();
    for (const Entry& e : carried)
        if (e.second > 0) _carried.push_back(e);
}

}  // namespace Tolvaran::Agents
