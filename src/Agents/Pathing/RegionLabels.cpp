/*
 * Keeps a region label for each open cell of a padded grid, up to date as single cells open and
 * close. Rebuild floods the whole grid; after that Opened joins regions by linking labels in a
 * union-find forest, and Closed searches outward from the closed cell's neighbours to see whether
 * they still hang together. Two cells are connected when the roots of their labels match, so raw
 * labels must go through Root before they are compared.
 */
#include "Agents/Pathing/RegionLabels.h"

#include <algorithm>
#include <limits>

namespace Tolvaran::Agents::Pathing {

void RegionLabels::Rebuild(const std::vector<std::uint8_t>& open, int paddedWidth) {
    _paddedWidth = paddedWidth;
    _label.assign(open.size(), kNone);
    _parent.clear();
    _reachedBy.assign(open.size(), 0);
    _stamp = 0;
    std::vector<int>& queue = _reached[0];
    for (int seed = 0; seed < static_cast<int>(open.size()); ++seed) {
        if (!open[seed] || _label[seed] != kNone) continue;
        const int label = NewLabel();
        queue.clear();
        queue.push_back(seed);
        _label[seed] = label;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int d = 0; d < 4; ++d) {
                const int n = Neighbour(queue[head], d);
                if (!open[n] || _label[n] != kNone) continue;
                _label[n] = label;
                queue.push_back(n);
            }
        }
    }
}

// Plain index arithmetic with no bounds check, so the outermost ring of the padded grid must stay
// closed.
int RegionLabels::Neighbour(int cell, int direction) const {
    switch (direction) {
        case 0: return cell + 1;
        case 1: return cell - 1;
        case 2: return cell + _paddedWidth;
        default: return cell - _paddedWidth;
    }
}

int RegionLabels::NewLabel() {
    _parent.push_back(static_cast<int>(_parent.size()));
    return _parent.back();
}

int RegionLabels::Root(int label) {
    while (_parent[label] != label) {
        _parent[label] = _parent[_parent[label]];  // path halving keeps later lookups short
        label = _parent[label];
    }
    return label;
}

// Ask only for open cells; a closed one holds kNone rather than a label. The number can change
// with the next Opened or Closed.
int RegionLabels::RegionOf(int cell) { return Root(_label[cell]); }

void RegionLabels::Opened(const std::vector<std::uint8_t>& open, int cell) {
    int region = kNone;
    for (int d = 0; d < 4; ++d) {
        const int n = Neighbour(cell, d);
        if (!open[n]) continue;
        // Linking roots merges whole regions without touching their cells: with neighbours in
        // regions 2 and 5, _parent[5] becomes 2 and every cell labelled 5 now resolves to 2.
        const int other = Root(_label[n]);
        if (region == kNone) region = other;
        else if (other != region) _parent[other] = region;
    }
    _label[cell] = region == kNone ? NewLabel() : region;
}

// `open` must already show the cell as closed, or the searches would walk straight through it.
void RegionLabels::Closed(const std::vector<std::uint8_t>& open, int cell) {
    _label[cell] = kNone;
    std::array<int, kMaxStarts> starts{};
    int count = 0;
    for (int d = 0; d < 4; ++d) {
        const int n = Neighbour(cell, d);
        if (open[n]) starts[count++] = n;
    }
    // With at most one open neighbour, no path between other cells can have needed this one.
    if (count > 1) SplitAt(open, starts, count);
    // Every split adds labels; start over once the old ones outnumber the cells.
    if (_parent.size() > 2 * _label.size()) Rebuild(open, _paddedWidth);
}

// One search per start takes turns expanding a cell each, until a single group is left unfinished;
// that one keeps its old labels. The cost follows the smaller parts: shutting a 5-cell closet off
// a large hall, with one start on each side, ends after about five cells per search.
void RegionLabels::SplitAt(const std::vector<std::uint8_t>& open, const std::array<int, kMaxStarts>& starts,
                           int count) {
    if (_stamp > std::numeric_limits<std::uint32_t>::max() - 2 * kMaxStarts) {
        std::fill(_reachedBy.begin(), _reachedBy.end(), 0);
        _stamp = 0;
    }
    _stamp += kMaxStarts;
    const std::uint32_t base = _stamp;  // _reachedBy[c] - base is the search that reached c

    std::array<int, kMaxStarts> groupOf{};  // searches that have met form one group
    std::array<std::size_t, kMaxStarts> head{};
    std::array<bool, kMaxStarts> finished{};
    for (int i = 0; i < count; ++i) {
        groupOf[i] = i;
        _reached[i].clear();
        _reached[i].push_back(starts[i]);
        _reachedBy[starts[i]] = base + i;
    }
    auto groupRoot = [&groupOf](int i) {
        while (groupOf[i] != i) i = groupOf[i];
        return i;
    };
    auto groupExhausted = [&](int group) {
        for (int j = 0; j < count; ++j)
            if (groupRoot(j) == group && head[j] < _reached[j].size()) return false;
        return true;
    };

    int live = count;  // groups still searching
    while (live > 1) {
        for (int i = 0; i < count && live > 1; ++i) {
            const int group = groupRoot(i);
            if (finished[group]) continue;
            if (head[i] == _reached[i].size()) {
                if (groupExhausted(group)) {
                    // Everything this group can reach has been reached: a part of its own.
                    RelabelPart(group, count, groupOf);
                    finished[group] = true;
                    --live;
                }
                continue;
            }
            const int cell = _reached[i][head[i]++];
            for (int d = 0; d < 4; ++d) {
                const int n = Neighbour(cell, d);
                if (!open[n]) continue;
                // Marks from earlier splits lie below base and wrap to huge values: with base 8, a
                // mark of 9 is search 1, while 7 gives 4294967295.
                const std::uint32_t by = _reachedBy[n] - base;
                if (by >= static_cast<std::uint32_t>(kMaxStarts)) {
                    _reachedBy[n] = base + i;
                    _reached[i].push_back(n);
                    continue;
                }
                const int other = groupRoot(static_cast<int>(by));
                const int mine = groupRoot(i);
                if (other != mine) {
                    groupOf[other] = mine;
                    --live;
                }
            }
        }
    }
}

void RegionLabels::RelabelPart(int group, int count, const std::array<int, kMaxStarts>& groupOf) {
    // The new label is written into each cell, since relinking the old root would move the other
    // parts along with this one.
    const int label = NewLabel();
    for (int j = 0; j < count; ++j) {
        int root = j;
        while (groupOf[root] != root) root = groupOf[root];
        if (root != group) continue;
        for (int cell : _reached[j]) _label[cell] = label;
    }
}

}  // namespace Tolvaran::Agents::Pathing
