#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Tolvaran::Agents::Pathing {

// Connected regions of the open cells of a padded cell array: the grid surrounded by a border
// of closed cells, so every grid cell has its four neighbours at +1, -1, +width and -width.
//
// The labels follow single-cell changes without a full relabel. Opening a cell joins the
// regions around it (union-find). Closing a cell may split its region: searches start from its
// open neighbours and take one step each in turn, until they have all met (nothing split) or
// all but one have run out of cells; each part that ran out gets a label of its own. The cost
// is about the size of the smaller parts, not of the whole grid.
class RegionLabels {
public:
    // Labels every region of `open` (the padded array, `paddedWidth` cells per row) afresh.
    void Rebuild(const std::vector<std::uint8_t>& open, int paddedWidth);
    // `cell` has just turned open; `open` already shows it.
    void Opened(const std::vector<std::uint8_t>& open, int cell);
    // `cell` has just turned closed; `open` already shows it.
    void Closed(const std::vector<std::uint8_t>& open, int cell);
    // The region of an open cell. Two open cells are connected exactly when their regions match.
    int RegionOf(int cell);

private:
    static constexpr int kNone = -1;
    static constexpr int kMaxStarts = 4;

    int Root(int label);
    int NewLabel();
    int Neighbour(int cell, int direction) const;
    // Searches outwards from `starts` (open cells that were connected through the closed cell)
    // and gives every part that turns out to be cut off from the last one a new label.
    void SplitAt(const std::vector<std::uint8_t>& open, const std::array<int, kMaxStarts>& starts, int count);
    void RelabelPart(int group, int count, const std::array<int, kMaxStarts>& groupOf);

    int _paddedWidth = 0;
    std::vector<int> _label;   // per cell: its label, kNone when closed
    std::vector<int> _parent;  // union-find over labels
    // Scratch for SplitAt: which search reached a cell (stamp + search number), and each
    // search's cells in the order reached.
    std::vector<std::uint32_t> _reachedBy;
    std::uint32_t _stamp = 0;
    std::array<std::vector<int>, kMaxStarts> _reached;
};

}  // namespace Tolvaran::Agents::Pathing
