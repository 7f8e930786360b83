/*
 * Keeps one blueprint's material account: ForItem sets the needs, AddReceived raises the received
 * counts, and Need and Got read them back, each switch pairing a resource type with its own field.
 */
#include "Construction/BlueprintSupply.h"

#include "Construction/BuildItemSO.h"

namespace Tolvaran::Construction {

using Core::ResourceType;

BlueprintSupply BlueprintSupply::ForItem(const BuildItemSO* item) {
    BlueprintSupply supply;
    // Without an item every need stays 0, so IsComplete holds at once (0 >= 0).
    if (!item) return supply;
    supply.needAlloys = item->costAlloys;
    supply.needElec = item->costElectronics;
    supply.needSub = item->costSubstrate;
    supply.needFuel = item->costFuel;
    return supply;
}

int BlueprintSupply::Need(ResourceType type) const {
    switch (type) {
        case ResourceType::Alloys: return needAlloys;
        case ResourceType::Electronics: return needElec;
        case ResourceType::Substrate: return needSub;
        case ResourceType::Fuel: return needFuel;
        default: return 0;
    }
}

int BlueprintSupply::Got(ResourceType type) const {
    switch (type) {
        case ResourceType::Alloys: return gotAlloys;
        case ResourceType::Electronics: return gotElec;
        case ResourceType::Substrate: return gotSub;
        case ResourceType::Fuel: return gotFuel;
        default: return 0;
    }
}

// Counts are not capped at the need: with 5 alloys needed, deliveries of 3 and 4 leave 7 received,
// and the surplus covers no other material.
void BlueprintSupply::AddReceived(ResourceType type, int amount) {
    switch (type) {
        case ResourceType::Alloys: gotAlloys += amount; break;
        case ResourceType::Electronics: gotElec += amount; break;
        case ResourceType::Substrate: gotSub += amount; break;
        case ResourceType::Fuel: gotFuel += amount; break;
        default: break;
    }
}

}  // namespace Tolvaran::Construction
