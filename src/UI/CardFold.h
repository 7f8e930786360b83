#pragma once
#include <string>

namespace Tolvaran::UI {

// Whether a side-column card is folded to its header. The player folds and opens it with the
// header; the side column folds it when it is short of room, but never a card the player
// opened by hand.
struct CardFold {
    bool folded = false;
    bool openedByPlayer = false;

    void Toggle() {
        folded = !folded;
        if (!folded) openedByPlayer = true;
    }
    // True when it folded now.
    bool FoldForRoom() {
        if (folded || openedByPlayer) return false;
        folded = true;
        return true;
    }
    // The header's text: a triangle pointing down while open, right while folded.
    std::string Header(const std::string& title) const { return (folded ? "\u25B8 " : "\u25BE ") + title; }
};

}  // namespace Tolvaran::UI
