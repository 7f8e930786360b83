#pragma once
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Core::Resources {

// A map from cell to value whose walks visit entries in slot order: a new entry takes the
// most recently freed slot when there is one, else a new slot at the end. Every first-found
// rule and tie-break of the resource world follows this order, so it must not depend on hashing.
template <typename T>
class CellSlotMap {
public:
    bool TryGet(Engine::CellCoord cell, T& out) const {
        auto it = _index.find(cell);
        if (it == _index.end()) return false;
        out = *_slots[static_cast<std::size_t>(it->second)].value;
        return true;
    }

    bool Contains(Engine::CellCoord cell) const { return _index.count(cell) > 0; }

    // Replaces the value of an existing entry in its slot, or adds a new entry.
    void Set(Engine::CellCoord cell, T value) {
        auto it = _index.find(cell);
        if (it != _index.end()) {
            _slots[static_cast<std::size_t>(it->second)].value = std::move(value);
            return;
        }
        int slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<int>(_slots.size());
            _slots.emplace_back();
        }
        _slots[static_cast<std::size_t>(slot)] = {cell, std::move(value)};
        _index[cell] = slot;
    }

    bool Remove(Engine::CellCoord cell) {
        auto it = _index.find(cell);
        if (it == _index.end()) return false;
        _slots[static_cast<std::size_t>(it->second)].value.reset();
        _free.push_back(it->second);
        _index.erase(it);
        return true;
    }

    // Empties the map; slots are handed out from the start again.
    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    int Count() const { return static_cast<int>(_index.size()); }

    // Calls fn(cell, value) for every entry in slot order, without copying the entries out.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& slot : _slots)
            if (slot.value) fn(slot.cell, *slot.value);
    }

    // (cell, value) pairs in slot order.
    std::vector<std::pair<Engine::CellCoord, T>> Entries() const {
        std::vector<std::pair<Engine::CellCoord, T>> entries;
        entries.reserve(_index.size());
        for (const auto& slot : _slots)
            if (slot.value) entries.emplace_back(slot.cell, *slot.value);
        return entries;
    }

    // The slots as they lie, an empty one for each free slot, and the free slots (the most
    // recently freed last): with both, Restore lays out a map that walks and reuses slots as
    // this one does.
    using SlotList = std::vector<std::optional<std::pair<Engine::CellCoord, T>>>;
    SlotList Slots() const {
        SlotList out;
        out.reserve(_slots.size());
        for (const auto& slot : _slots)
            out.push_back(slot.value ? std::optional(std::pair(slot.cell, *slot.value)) : std::nullopt);
        return out;
    }
    const std::vector<int>& FreeSlots() const { return _free; }
    // The caller hands a layout read from Slots and FreeSlots: no cell twice, and the free
    // slots are exactly the empty ones.
    void Restore(SlotList slots, std::vector<int> free) {
        Clear();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]) {
                _index[slots[i]->first] = static_cast<int>(i);
                _slots.push_back({slots[i]->first, std::move(slots[i]->second)});
            } else {
                _slots.emplace_back();
            }
        }
        _free = std::move(free);
    }

private:
    struct Slot {
        Engine::CellCoord cell;
        std::optional<T> value;  // empty: a free slot
    };

    std::vector<Slot> _slots;
    std::vector<int> _free;  // freed slots, the most recent last
    std::unordered_map<Engine::CellCoord, int> _index;
};

}  // namespace Tolvaran::Core::Resources
