/*
 * Words a build item for the player: a one-sentence purpose, a cost line, rates per day and the
 * tooltip that joins them. Everything is computed from the item passed in, with no state kept
 * between calls. JoinRates and CostLine skip amounts that are zero or less, and an empty result
 * from JoinRates is how callers learn that there is nothing to say.
 */
#include "UI/BuildCardText.h"

#include <cmath>
#include <utility>

#include "Engine/Format.h"

namespace Tolvaran::UI {

using Build::BuildItemSO;
using Engine::Format;

namespace {

// Returns a reference into the item, good only as long as the item lives.
const std::string& NameOf(const BuildItemSO& item) { return item.displayName.empty() ? item.id : item.displayName; }

// "6" or "2.5": rates are whole numbers mostly.
std::string Amount(float value) {
    // The tolerance hides small float errors: 5.995 is within 0.01 of 6 and prints as "6", while
    // 2.5 is not and goes on to the one-decimal format.
    if (std::fabs(value - std::round(value)) < 0.01f) return std::to_string(static_cast<int>(std::lround(value)));
    return Format("{0:0.#}", {value});
}

// With power 6, water 0 and oxygen 2.5 this gives "6 power, 2.5 oxygen".
std::string JoinRates(const std::vector<std::pair<const char*, float>>& rates) {
    std::string text;
    for (const auto& [name, value] : rates) {
        if (value <= 0.0f) continue;
        // Tests the text, not the position in the list, because leading entries may have been
        // skipped.
        if (!text.empty()) text += ", ";
        text += Amount(value) + " " + name;
    }
    return text;
}

// Alloys 5 and fuel 2 with the rest at zero give "Costs 5 alloys, 2 fuel."; the order of the table
// is the one CostParts uses, so the tooltip and the card list resources alike.
std::string CostLine(const BuildItemSO& item) {
    const std::pair<const char*, int> costs[] = {{"alloys", item.costAlloys},
                                                 {"electronics", item.costElectronics},
                                                 {"substrate", item.costSubstrate},
                                                 {"fuel", item.costFuel}};
    std::string text;
    for (const auto& [name, amount] : costs) {
        if (amount <= 0) continue;
        if (!text.empty()) text += ", ";
        text += Format("{0} {1}", {amount, name});
    }
    return text.empty() ? "Free to build." : "Costs " + text + ".";
}

const char* ConduitPurpose(Grid::UtilityType type) {
    switch (type) {
        case Grid::UtilityType::Power: return "Carries power from generators and batteries to the machines it joins.";
        case Grid::UtilityType::WaterSupply: return "Carries clean water from pumps and tanks to the machines it joins.";
        case Grid::UtilityType::WaterWaste: return "Carries waste water from the machines it joins to tanks and purifiers.";
        default: return "Joins machines into a network.";
    }
}

// Making something outranks storing it: an item with both a generation rate and a capacity is
// described by what it makes. Waste is not among the rates tried here, though BuildCardTooltip
// does list it under what the item makes.
std::string DevicePurpose(const BuildItemSO& item) {
    std::string makes = JoinRates({{"power", item.powerGenPerDay},
                                   {"water", item.waterGenPerDay},
                                   {"oxygen", item.oxygenGenPerDay}});
    if (!makes.empty()) return "A machine that makes " + makes + " a day.";
    if (item.capacity > 0) return Format("Stores up to {0} for the network it is joined to.", {item.capacity});
    return "A ship system.";
}

}  // namespace

// An item that costs nothing gives an empty list, which the build dock turns into the word "Free".
std::vector<CostPart> CostParts(const BuildItemSO& item) {
    const CostPart all[] = {{"resource/Alloys", item.costAlloys},
                            {"resource/Electronics", item.costElectronics},
                            {"resource/Substrate", item.costSubstrate},
                            {"resource/Fuel", item.costFuel}};
    std::vector<CostPart> parts;
    for (const CostPart& part : all)
        if (part.amount > 0) parts.push_back(part);
    return parts;
}

// The checks run from the most specific to the most general, and the first match answers: conduit,
// placed object, cell type, tag, and last plain floor.
std::string ItemPurpose(const BuildItemSO& item) {
    using Grid::ObjectType;
    if (item.isConduit) return ConduitPurpose(item.utilityType);
    switch (item.placeObjectType) {
        case ObjectType::Door:
            return item.airTightDoor ? "An airtight door: two with a small room between make an airlock, so the crew "
                                       "can go out without letting the air go."
                                     : "A door the crew walk through; closed, it holds the air in.";
        case ObjectType::Bed: return "A bed: a crew member who has one sleeps well.";
        case ObjectType::Command: return "The command core: the ship cannot launch without it.";
        case ObjectType::Engine: return "The engine: it lifts the ship at launch, burning fuel.";
        case ObjectType::Hydroponics: return "A tray where the crew grow food.";
        // Only an item that places no object goes on to the cell checks below; an object type
        // without its own sentence is described from its rates and capacity.
        case ObjectType::None: break;
        default: return DevicePurpose(item);
    }
    switch (item.placeCellType) {
        case Grid::CellType::Wall: return "Hull wall: keeps the crew in and the air from escaping to space.";
        case Grid::CellType::Scaffold: return "A walkway to build from, before a floor is laid.";
        default: break;
    }
    // A substring match, so "cargo" may stand anywhere in the tag. Walls and scaffolds have
    // already returned, so their tags are not looked at.
    if (item.tag.find("cargo") != std::string::npos) return "Floor where the crew store materials.";
    return "Floor for the crew to walk and build on.";
}

// Name, purpose and cost are there for every item; each later line brings its own leading line
// break, so a skipped one leaves no gap.
std::string BuildCardTooltip(const BuildItemSO& item) {
    std::string text = NameOf(item) + "\n" + ItemPurpose(item) + "\n" + CostLine(item);
    std::string needs = JoinRates({{"power", item.powerUsePerDay},
                                   {"water", item.waterUsePerDay},
                                   {"oxygen", item.oxygenUsePerDay},
                                   {"waste", item.wasteUsePerDay},
                                   {"fuel", item.fuelUsePerDay}});
    if (!needs.empty()) text += "\nNeeds per day: " + needs + ".";
    std::string makes = JoinRates({{"power", item.powerGenPerDay},
                                   {"water", item.waterGenPerDay},
                                   {"oxygen", item.oxygenGenPerDay},
                                   {"waste", item.wasteGenPerDay}});
    if (!makes.empty()) text += "\nMakes per day: " + makes + ".";
    // One side longer than a single cell is enough: 1 by 2 is mentioned, 1 by 1 is not.
    if (item.size.x > 1 || item.size.y > 1) text += Format("\nTakes {0} by {1} cells.", {item.size.x, item.size.y});
    if (item.requiredConstructionSkill > 0)
        text += Format("\nNeeds a builder with construction skill {0}.", {item.requiredConstructionSkill});
    if (item.tag.find("external_only") != std::string::npos) text += "\nMust touch open space.";
    return text;
}

}  // namespace Tolvaran::UI
