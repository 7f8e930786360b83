#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Tolvaran::Engine {

// A running list of changes (cells written, tasks taken off a board) that readers follow from
// where they last looked: a reader keeps Count() and later asks for what came after it. The
// list is kept short: past `limit` entries it is dropped, and a reader whose place was dropped
// (or who comes after Restart) is told to start over from the whole state instead.
template <typename T>
class ChangeList {
public:
    explicit ChangeList(std::size_t limit = 4096) : _limit(limit) {}

    void SetLimit(std::size_t limit) { _limit = limit; }

    void Add(const T& change) {
        if (_changes.size() >= _limit) Restart();
        _changes.push_back(change);
    }

    // Every reader starts over, as after a change too large to list.
    void Restart() {
        _dropped += _changes.size() + 1;
        _changes.clear();
    }

    std::uint64_t Count() const { return _dropped + _changes.size(); }

    // The changes after `count`; false when they are no longer all listed.
    bool TrySince(std::uint64_t count, std::span<const T>& changes) const {
        if (count < _dropped || count > Count()) return false;
        changes = std::span<const T>(_changes).subspan(static_cast<std::size_t>(count - _dropped));
        return true;
    }

private:
    std::vector<T> _changes;
    std::uint64_t _dropped = 0;  // changes that came before _changes[0]
    std::size_t _limit;
};

}  // namespace Tolvaran::Engine
