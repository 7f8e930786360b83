#pragma once
#include <cstdint>
#include <vector>

namespace Tolvaran::Agents::Pathing {

// The open list of the path search: integer keys (F) in buckets, each bucket a FIFO.
// Pop returns the entry with the smallest key and, among equal keys, the one pushed first,
// which is exactly the entry a front-to-back scan for the smallest F would pick.
// Buffers are kept between searches; a generation stamp empties the buckets in O(1).
class OpenBuckets {
public:
    // Starts an empty list for keys in [0, keyLimit).
    void Reset(int keyLimit);
    void Push(int key, int value);
    // False when the list is empty.
    bool Pop(int& value);

private:
    struct Entry {
        int value;
        int next;  // next entry of the same bucket, -1 at the end
    };

    bool BucketLive(int key) const { return _stamp[key] == _generation && _head[key] >= 0; }

    std::vector<Entry> _entries;
    std::vector<int> _head;
    std::vector<int> _tail;
    std::vector<std::uint32_t> _stamp;
    std::uint32_t _generation = 0;
    int _lowest = 0;  // no live bucket below this key
    int _count = 0;
};

}  // namespace Tolvaran::Agents::Pathing
