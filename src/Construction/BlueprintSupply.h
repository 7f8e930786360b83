#pragma once

#include <array>

#include "Core/ResourceType.h"

namespace Tolvaran::Construction {

struct BuildItemSO;

// The four building materials, in the order a blueprint asks for them.
inline constexpr std::array<Core::ResourceType, 4> kBuildMaterials{Core::ResourceType::Alloys, Core::ResourceType::Electronics,
                                                                   Core::ResourceType::Substrate, Core::ResourceType::Fuel};

// What one blueprint needs delivered before it can be built, and what has arrived so far.
struct BlueprintSupply {
    int needAlloys = 0;
    int needElec = 0;
    int needSub = 0;
    int needFuel = 0;
    int gotAlloys = 0;
    int gotElec = 0;
    int gotSub = 0;
    int gotFuel = 0;

    // Needs set to an item's four costs, nothing received; all zero without an item.
    static BlueprintSupply ForItem(const BuildItemSO* item);

    bool IsComplete() const {
        return gotAlloys >= needAlloys && gotElec >= needElec && gotSub >= needSub && gotFuel >= needFuel;
    }
    int NeedTotal() const { return needAlloys + needElec + needSub + needFuel; }

    // The need and received count of one of the four building materials; 0 for other kinds.
    int Need(Core::ResourceType type) const;
    int Got(Core::ResourceType type) const;
    // Adds to the received count of a building material; other kinds are ignored.
    void AddReceived(Core::ResourceType type, int amount);
};

}  // namespace Tolvaran::Construction
