/*
 * Holds the four picture names of a door and picks one, by orientation first and then by whether
 * the door is open.
 */
#pragma once
#include <string>

namespace Tolvaran::Construction {

// Door pictures by orientation and state.
struct DoorVisualSetSO {
    std::string id;
    std::string closedVertical;
    std::string closedHorizontal;
    std::string openVertical;
    std::string openHorizontal;

    const std::string& GetTile(bool isHorizontal, bool isOpen) const {
        if (isHorizontal) return isOpen ? openHorizontal : closedHorizontal;
        return isOpen ? openVertical : closedVertical;
    }
};

}  // namespace Tolvaran::Construction
