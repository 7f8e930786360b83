/*
 * Keeps each bucket as a linked list threaded by index through one shared entry array, so pushing
 * and popping move no entries. Reset must come before the first Push.
 */
#include "Agents/Pathing/OpenBuckets.h"

#include <algorithm>

namespace Tolvaran::Agents::Pathing {

void OpenBuckets::Reset(int keyLimit) {
    const auto size = static_cast<std::size_t>(std::max(keyLimit, 1));
    if (_stamp.size() < size) {
        _head.resize(size, -1);
        _tail.resize(size, -1);
        _stamp.resize(size, 0);
    }
    if (++_generation == 0) {  // wrapped: old stamps could look current again
        std::fill(_stamp.begin(), _stamp.end(), 0);
        _generation = 1;
    }
    _entries.clear();
    _lowest = static_cast<int>(size);
    _count = 0;
}

void OpenBuckets::Push(int key, int value) {
    const int index = static_cast<int>(_entries.size());
    _entries.push_back({value, -1});
    if (!BucketLive(key)) {
        _stamp[key] = _generation;
        _head[key] = index;
    } else {
        _entries[_tail[key]].next = index;
    }
    _tail[key] = index;
    if (key < _lowest) _lowest = key;
    ++_count;
}

bool OpenBuckets::Pop(int& value) {
    // With an entry left, a live bucket exists at or above _lowest, so the scan below ends.
    if (_count == 0) return false;
    while (!BucketLive(_lowest)) ++_lowest;
    const Entry& entry = _entries[_head[_lowest]];
    value = entry.value;
    // A -1 here makes an emptied bucket not live, so its stale tail is never followed.
    _head[_lowest] = entry.next;
    --_count;
    return true;
}

}  // namespace Tolvaran::Agents::Pathing
