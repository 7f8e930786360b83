/*
 * Writes the texts of a build card from the data of one item. BuildCardTooltip stacks the name,
 * the purpose and the cost, then adds lines for daily rates, size, skill and placement where they
 * apply; CostParts gives the same costs as separate entries. ItemPurpose picks its sentence by
 * going from conduit to object type to cell type to tag, and hands object types it does not name
 * to DevicePurpose, which judges them by their numbers. Nothing is kept between calls.
 */
#include "UI/BuildCardText.h"

#include <cmath>
#include <utility>

#include "Engine/Format.h"

namespace Tolvaran::UI {

using Construction::BuildItemSO;
using Engine::Format;

namespace {

// Returns a reference into the item, so the result must not outlive it.
const std::string& NameOf(const BuildItemSO& item) { return item.displayName.empty() ? item.id : item.displayName; }

// "6" or "2.5": rates are whole numbers mostly.
std::string Amount(float value) {
    // A value within 0.01 of a whole number is printed as that number: 5.996 is 0.004 away from 6
    // and gives "6", while 2.5 goes on to the one-decimal format.
    if (std::fabs(value - std::round(value)) < 0.01f) return std::to_string(static_cast<int>(std::lround(value)));
    return Format("{0:0.#}", {value});
}

// Leaves out rates of zero or less, so power 6, water 0 and oxygen 2.5 give "6 power, 2.5 oxygen".
// The comma depends on the text so far, not on the position, so a skipped first entry leaves no
// stray comma. An empty result means there is nothing to list, and the callers test for that.
std::string JoinRates(const std::vector<std::pair<const char*, float>>& rates) {
    std::string text;
    for (const auto& [name, value] : rates) {
        if (value <= 0.0f) continue;
        if (!text.empty()) text += ", ";
        text += Amount(value) + " " + name;
    }
    return text;
}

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
    // Alloys 4 and fuel 1 give "Costs 4 alloys, 1 fuel."; an item whose costs are all zero or less
    // counts as free.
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

// What a machine does, from its roles in the networks it joins (the same roles the daily
// systems read): a pump, a purifier, a battery, a tank, or a maker of power, water or oxygen.
std::string DevicePurpose(const BuildItemSO& item) {
    // The order of these tests decides the wording, since one item can match several. The purifier
    // goes first because it also makes water and would otherwise be described as a plain maker, or
    // as a pump if it has a throughput and water ports.
    if (item.wasteUsePerDay > 0.0f && item.waterGenPerDay > 0.0f)
        return Format("A purifier: each day it turns up to {0} waste water from its waste network into {1} clean "
                      "water for its water network, using power.",
                      {Amount(item.wasteUsePerDay), Amount(item.waterGenPerDay)});
    // Throughput alone does not make a pump, as batteries use it for their daily output; the water
    // ports tell them apart. Tested before the tank, so a pump that also has a capacity is still
    // called a pump.
    if (item.throughput > 0 && item.waterPorts != 0)
        return Format("A pump: the machines of its water network get water from the tanks only through a pump, up "
                      "to {0} a day for each pump.",
                      {item.throughput});
    // The test on generation keeps a generator with some storage out of this branch, so it is
    // described by what it makes.
    if (item.powerPorts != 0 && item.capacity > 0 && item.powerGenPerDay <= 0.0f)
        return Format("A battery: stores up to {0} power left over for later days, and gives back up to {1} a day.",
                      {item.capacity, item.throughput});
    std::string makes = JoinRates({{"power", item.powerGenPerDay},
                                   {"water", item.waterGenPerDay},
                                   {"oxygen", item.oxygenGenPerDay}});
    if (!makes.empty()) {
        std::string text = "A machine that makes " + makes + " a day";
        // Added after the whole list, so a machine that makes power and oxygen gets one phrase
        // covering both.
        if (item.oxygenGenPerDay > 0.0f) text += " for the room it stands in";
        if (item.fuelUsePerDay > 0.0f) text += ", burning fuel the crew bring to it";
        return text + ".";
    }
    if (item.capacity > 0) {
        // Waste ports win over water ports: a tank with both is said to hold waste water, and one
        // with neither holds "units".
        const char* what = item.wastePorts != 0 ? "waste water" : item.waterPorts != 0 ? "clean water" : "units";
        return Format("A tank: holds up to {0} {1} for the network it is joined to.", {item.capacity, what});
    }
    return "A machine that joins the ship's networks.";
}

}  // namespace

// Keeps the order of CostLine and drops amounts of zero or less, so a free item gives an empty
// list.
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

std::string ItemPurpose(const BuildItemSO& item) {
    using Grid::ObjectType;
    // Comes before the object type, so a conduit is described by what it carries whatever object
    // type it has.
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
        // An item that places no object goes on to the cell type below, whereas an object type not
        // listed here ends in DevicePurpose.
        case ObjectType::None: break;
        default: return DevicePurpose(item);
    }
    switch (item.placeCellType) {
        case Grid::CellType::Wall: return "Hull wall: keeps the crew in and the air from escaping to space.";
        case Grid::CellType::Scaffold: return "A walkway to build from, before a floor is laid.";
        default: break;
    }
    // A substring match, so "cargo" may stand anywhere in the tag. Walls and scaffolds have
    // already returned, so the tag does not change their text.
    if (item.tag.find("cargo") != std::string::npos) return "Floor where the crew store materials.";
    return "Floor for the crew to walk and build on.";
}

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
    // Either side above 1 is enough: a 2 by 1 item gets "Takes 2 by 1 cells.", while a single cell
    // gets no line.
    if (item.size.x > 1 || item.size.y > 1) text += Format("\nTakes {0} by {1} cells.", {item.size.x, item.size.y});
    if (item.requiredConstructionSkill > 0)
        text += Format("\nNeeds a builder with construction skill {0}.", {item.requiredConstructionSkill});
    if (item.tag.find("external_only") != std::string::npos) text += "\nMust touch open space.";
    return text;
}

}  // namespace Tolvaran::UI
