/*
 * Turns plain figures into sentences for the player. The caller gathers the facts into the structs
 * of the header, and each public function words one view, or one part of the crew view, from them
 * without keeping state. Helpers carry the shared rules: Amount rounds a figure, Join lists the
 * positive ones, and others word a structure, a door, a blueprint or a purifier's day. The ship
 * view takes its oxygen word from InspectorText, so the worded and the record text agree on the
 * status.
 */
#include "UI/InspectorWords.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Agents/CrewMember.h"
#include "Engine/Format.h"
#include "Sim/LifeSupport/CropDefSO.h"
#include "UI/BuildCardText.h"
#include "UI/Percent.h"

namespace Tolvaran::UI::InspectorWords {

using Engine::Format;
using Grid::CellType;
using Grid::ObjectType;

namespace {

// "6" or "2.5".
std::string Amount(float value) {
    // A value less than 0.05 from a whole number is shown without decimals, so 5.97 gives "6". A
    // small positive value such as 0.04 therefore reads "0".
    if (std::fabs(value - std::round(value)) < 0.05f) return std::to_string(static_cast<int>(std::lround(value)));
    return Format("{0:0.#}", {value});
}

// Figures of zero or less are skipped, so power 2.5, water 0 and fuel 1 give "2.5 power, 1 fuel".
// When nothing is left the result is empty, and Device uses that to drop the whole line.
std::string Join(const std::vector<std::pair<const char*, float>>& parts) {
    std::string text;
    for (const auto& [name, value] : parts) {
        if (value <= 0.0f) continue;
        if (!text.empty()) text += ", ";
        text += Amount(value) + " " + name;
    }
    return text;
}

// The standing name replaces the wording of a wall only; a floor stays "Floor" whatever is passed.
// Cell passes an empty name when the object has already been named, so the name does not appear
// twice.
std::string Structure(const Grid::CellData& cd, const std::string& standing) {
    switch (cd.Type) {
        case CellType::Void: return "Open space";
        case CellType::Scaffold: return "Scaffold";
        case CellType::Floor: return "Floor";
        case CellType::Wall: return standing.empty() ? "Hull wall" : standing;
    }
    return "";
}

// An airtight door holds air in both states, so its seal changes only the wording. For a plain
// door the seal decides whether air passes.
std::string DoorLine(const Grid::CellData& cd) {
    if (cd.DoorAirTight)
        return cd.DoorSealed ? "Airtight door, closed." : "Airtight door, open: air does not pass it.";
    return cd.DoorSealed ? "Door, closed: it holds the air in." : "Door, open: air and crew pass.";
}

std::string SupplyLine(const Construction::BlueprintSupply& s) {
    // Each entry holds the material's name, then the count delivered and the count needed, in that
    // order.
    const std::pair<const char*, std::pair<int, int>> parts[] = {{"alloys", {s.gotAlloys, s.needAlloys}},
                                                                 {"electronics", {s.gotElec, s.needElec}},
                                                                 {"substrate", {s.gotSub, s.needSub}},
                                                                 {"fuel", {s.gotFuel, s.needFuel}}};
    std::string text;
    for (const auto& [name, counts] : parts) {
        if (counts.second <= 0) continue;
        if (!text.empty()) text += ", ";
        // The delivered count is capped at the need, so 12 delivered of 10 needed reads "10 of 10
        // alloys".
        text += Format("{0} of {1} {2}", {std::min(counts.first, counts.second), counts.second, name});
    }
    return text.empty() ? "" : "Delivered: " + text + ".\n";
}

std::string BlueprintLines(const CellFacts& f) {
    const Grid::CellData& cd = f.cd;
    std::string text;
    // A negative priority marks a cell that is only held free for a neighbouring item. It has no
    // work of its own to describe, so this returns before the supply and reach lines.
    if (cd.BlueprintPriority < 0) return "Kept free for a planned item beside it.\n";
    if (cd.BlueprintType == Jobs::TaskType::Deconstruct) text = "Marked to be taken down.\n";
    else text = "Planned: " + (f.plannedName.empty() ? std::string("a blueprint") : f.plannedName) + ".\n";
    // Deliveries concern something being built, so a deconstruction shows none even when the
    // supply record is filled.
    if (f.supply && cd.BlueprintType != Jobs::TaskType::Deconstruct) text += SupplyLine(*f.supply);
    if (f.unreachable) text += "Nobody can work on it: no crew member can reach a cell next to it.\n";
    return text;
}

const char* StageWords(Sim::GrowthStage stage) {
    switch (stage) {
        case Sim::GrowthStage::Seed: return "seedling";
        case Sim::GrowthStage::Young: return "young";
        case Sim::GrowthStage::Mature: return "mature";
        case Sim::GrowthStage::Old: return "old";
        case Sim::GrowthStage::Dead: return "dead";
    }
    // Reached only by a stage that is none of the cases above.
    return "";
}

std::string PurifierLine(const Sim::Utilities::PurifierDebugStats& p) {
    if (p.ran)
        return Format("Last day: purified {0} of {1} waste water into {2} clean water.\n",
                      {Amount(p.processedWaste), Amount(p.desiredWaste), Amount(p.waterProduced)});
    std::string why;
    // Names just the first blocker, in the order power, waste water, tank room. With both power
    // and waste water missing, the player reads only about the power. If no blocker is set, the
    // purifier is said to have had nothing to do.
    if (p.blockedNoPower) why = "no power reached it";
    else if (p.blockedNoWaste) why = "there was no waste water to purify";
    else if (p.blockedNoWaterCapacity) why = "the water tanks were full";
    else why = "it had nothing to do";
    return "Last day: stopped, " + why + ".\n";
}

}  // namespace

// The rooms' average oxygen is a fallback: it is shown only when there is no oxygen model or
// nobody aboard. Otherwise the crew's own air figures take its place.
std::string ShipOverview(const InspectorText::Overview& o, std::optional<float> shipOxygen) {
    std::string text = Format("Day {0} of {1}; the launch is forced then.\n", {o.day, o.forcedLaunchDay});
    text += Format("Earth's collapse: {0}%.\n", {RoundedPercent(o.collapse)});
    text += Format("Crew alive: {0}.\n", {o.crewAlive});
    // Only these two words give a hull line; an empty or different value adds nothing, where the
    // record text would print it.
    if (o.hull == "SEALED") text += "Hull: sealed, the rooms hold air.\n";
    else if (o.hull == "LEAKING") text += "Hull: open to space somewhere; a room open to space holds no air.\n";
    // Crew outside the rooms' air stand in none, so the rooms' figure would read 0% on a ship
    // whose rooms are full: say how many breathe from their suits instead.
    if (o.hasOxygen && o.crewAboard > 0 && o.crewOutsideAir > 0)
        text += Format("Crew air: {0} ({1} of {2} on suit air, lowest suit {3}%).\n",
                       {InspectorText::OxygenStatus(o), o.crewOutsideAir, o.crewAboard, RoundedPercent(o.lowestSuit)});
    else if (o.hasOxygen && o.crewAboard > 0)
        text += Format("Crew air: {0} (rooms {1}%, lowest suit {2}%).\n",
                       {InspectorText::OxygenStatus(o), RoundedPercent(o.worstCrewRoomAir), RoundedPercent(o.lowestSuit)});
    else if (shipOxygen)
        text += Format("Air in the rooms: {0}% on average.\n", {RoundedPercent(*shipOxygen)});
    text += "\nClick a crew member or a cell to inspect it.";
    return text;
}

std::string CrewWho(const Agents::CrewMember& m) { return Format("{0}, age {1}", {m.Name, m.Age}); }

std::string CrewNeeds(const Agents::CrewMember& m) {
    std::string text = Format("Food {0}%   Sleep {1}%\nMorale {2}%   Air {3}%",
                              {RoundedPercent(m.Hunger), RoundedPercent(m.Sleep), RoundedPercent(m.Morale),
                               RoundedPercent(m.Breath)});
    // The suit line depends on HasSuit here, whereas the record text prints the suit's oxygen for
    // everyone.
    if (m.HasSuit) text += Format("\nSuit oxygen {0}%", {RoundedPercent(m.SuitOxygen)});
    if (m.IsOnMission) text += "\nAway on a mission.";
    return text;
}

std::string CrewSkills(const Agents::CrewMember& m) {
    std::string text = Format("Construction {0}   Engineering {1}\nAgriculture {2}   Medical {3}\nSocial {4}",
                              {m.Construction, m.Engineering, m.Agriculture, m.Medical, m.Social});
    text += m.HasBed() ? Format("\nBed at {0}, {1}", {m.AssignedBedCell.x, m.AssignedBedCell.y})
                       : std::string("\nNo bed of their own");
    return text;
}

std::string Cell(const CellFacts& f) {
    const Grid::CellData& cd = f.cd;
    std::string text;
    // A door's sentence already says what stands there, so the structure under it is not named.
    // Another object reads like "Bed on Floor.", with the object type's name used when the
    // catalogue name is unknown. Without an object, the standing name can only be that of a wall.
    if (cd.Object == ObjectType::Door) text = DoorLine(cd) + "\n";
    else if (cd.Object != ObjectType::None)
        text = (f.standingName.empty() ? std::string(Grid::ObjectTypeName(cd.Object)) : f.standingName) + " on " +
               Structure(cd, "") + ".\n";
    else text = Structure(cd, f.standingName) + ".\n";
    // Open space is flooded into a room of its own by the room finder; naming it a room
    // would tell the player there is a room out there.
    const bool inARoom = cd.RoomId >= 0 && cd.Type != CellType::Wall && cd.Type != CellType::Void;
    // Room 0 is a real room; only a negative id means none.
    if (inARoom) text += Format("In room {0}.\n", {cd.RoomId});
    if (cd.HasBlueprint) text += BlueprintLines(f);
    return text;
}

std::string Tray(const InspectorText::TrayStatus& t) {
    std::string text = t.cropName.empty() ? std::string("No crop chosen.") : "Crop: " + t.cropName + ".";
    // The growth lines need a chosen crop, and planted wins if needsPlanting is set as well. Power
    // and water below are told even for a tray without a crop, so the player can see whether the
    // spot is supplied.
    if (!t.cropName.empty()) {
        if (t.planted) text += Format("\nGrowing: {0}.", {StageWords(t.stage)});
        else if (t.needsPlanting) text += "\nWaiting for the crew to plant it.";
    }
    text += t.hasPower ? "\nPower: reaching it." : "\nPower: none reaching it.";
    text += t.hasWater ? "\nWater: reaching it." : "\nWater: none reaching it (a pump and a tank are needed).";
    if (t.blocked) text += "\nStopped growing: it went a day without power or water.";
    return text;
}

std::string Networks(const NetworkFacts& n) {
    std::string text;
    // Each network has three cases: an absent record gives no line, a record with known false
    // gives the line about missing figures, and only known true lets the stats be read.
    if (n.power) {
        if (!n.power->known) text += "Power network: no figures until the next day starts.\n";
        else {
            const Sim::Utilities::PowerStats& s = n.power->stats;
            text += Format("Power network of {0} cells: {1} of {2} power made today is left", {s.componentCells,
                           Amount(s.producedRemaining), Amount(s.producedInitial)});
            // The sentence is left open above and closed after this block, so it ends properly
            // with or without the battery part. A network with no battery capacity leaves that
            // part out.
            if (s.storedCapacity > 0.0f)
                text += Format("; batteries hold {0} of {1} and may give {2} more today",
                               {Amount(s.stored), Amount(s.storedCapacity), Amount(s.dischargeRemaining)});
            text += ".\n";
        }
    }
    if (n.water) {
        if (!n.water->known) text += "Water network: no figures until the next day starts.\n";
        else {
            const Sim::Utilities::WaterStats& s = n.water->stats;
            text += Format("Water network: tanks hold {0} of {1}.", {Amount(s.stored), Amount(s.storedCapacity)});
            // Without a pump the delivery figures are replaced by the reason why nothing gets
            // water.
            text += s.hasPump ? Format(" Pumped today: {0} of {1}.\n", {Amount(s.deliveredSoFar), Amount(s.deliveredBudget)})
                              : std::string(" No pump: nothing on it gets water.\n");
        }
    }
    if (n.waste) {
        if (!n.waste->known) text += "Waste network: no figures until the next day starts.\n";
        else
            text += Format("Waste network: tanks hold {0} of {1}.\n",
                           {Amount(n.waste->stats.stored), Amount(n.waste->stats.storedCapacity)});
    }
    return text;
}

std::string Device(const DeviceFacts& d) {
    // With no item there is nothing to describe, and the other fields are ignored.
    if (!d.item) return "";
    const Construction::BuildItemSO& item = *d.item;
    std::string text = ItemPurpose(item) + "\n";
    const std::string uses = Join({{"power", item.powerUsePerDay}, {"water", item.waterUsePerDay},
                                   {"waste water", item.wasteUsePerDay}, {"oxygen", item.oxygenUsePerDay},
                                   {"fuel", item.fuelUsePerDay}});
    if (!uses.empty()) text += "Uses per day: " + uses + ".\n";
    const std::string makes = Join({{"power", item.powerGenPerDay}, {"water", item.waterGenPerDay},
                                    {"waste water", item.wasteGenPerDay}, {"oxygen", item.oxygenGenPerDay}});
    if (!makes.empty()) text += "Makes per day: " + makes + ".\n";
    // Supply is told only for what the item uses, so one that needs power but no water gets no
    // water line. Waste water goes the other way: its line appears for items that make it and
    // tells whether a tank takes it.
    if (item.powerUsePerDay > 0.0f) text += d.hasPower ? "Power: reaching it.\n" : "Power: none reaching it.\n";
    if (item.waterUsePerDay > 0.0f) text += d.hasWater ? "Water: reaching it.\n" : "Water: none reaching it.\n";
    if (item.wasteGenPerDay > 0.0f)
        text += d.hasWasteTank ? "Waste water: goes to a tank.\n" : "Waste water: no tank joined to take it.\n";
    if (d.fuel) text += Format("Fuel: {0} of {1}.\n", {Amount(d.fuel->first), Amount(d.fuel->second)});
    if (d.purifierDay) text += PurifierLine(*d.purifierDay);
    // The costs are converted because Join takes floats; Amount then prints whole numbers without
    // decimals. An item that costs nothing gets no line.
    const std::string cost = Join({{"alloys", static_cast<float>(item.costAlloys)},
                                   {"electronics", static_cast<float>(item.costElectronics)},
                                   {"substrate", static_cast<float>(item.costSubstrate)},
                                   {"fuel", static_cast<float>(item.costFuel)}});
    if (!cost.empty()) text += "Built from " + cost + ".\n";
    return text;
}

}  // namespace Tolvaran::UI::InspectorWords
