/*
 * Builds the inspector's record-style texts, with field names and raw figures, by appending
 * formatted lines to one string from the values the caller passes in. Nothing here keeps state
 * between calls, so the functions can be called in any order. The ship text takes its oxygen word
 * from OxygenStatus, which weighs the lowest suit before it looks at how many crew are outside
 * room air.
 */
#include "UI/InspectorText.h"

#include "Agents/CrewMember.h"
#include "Engine/Format.h"
#include "Grid/CellType.h"
#include "Jobs/TaskType.h"
#include "Sim/LifeSupport/CropDefSO.h"
#include "UI/Percent.h"

namespace Tolvaran::UI::InspectorText {

using Engine::Format;

namespace {

// The suit levels the top strip colours as warning and bad.
constexpr float kSuitLowLevel = 0.4f;
// Both levels are fractions of a full suit and are compared with a strict less-than, so a suit at
// exactly the level does not count as below it.
constexpr float kSuitCriticalLevel = 0.1f;

}  // namespace

std::string ShipOverview(const Overview& o) {
    std::string text = Format("Day {0} / {1}\n", {o.day, o.forcedLaunchDay});
    // The collapse is held as a fraction and scaled here, so 0.25 shows as 25%.
    text += Format("Collapse: {0:0}%\n\n", {o.collapse * 100.0f});
    text += Format("Crew alive: {0}\n", {o.crewAlive});
    if (o.hull.empty()) text += "Hull: (unknown)\n";
    else text += "Hull: " + o.hull + " \n";
    // Without an oxygen model there are no figures to show. With nobody aboard the room and suit
    // figures describe no one, so only a plain OK is written.
    if (!o.hasOxygen) text += "O₂: (no oxygen sim ref)\n";
    else if (o.crewAboard == 0) text += "O2 status: OK\n";
    else
        text += Format("O2 status: {0} (room air {1}%, lowest suit {2}%)\n",
                       {OxygenStatus(o), RoundedPercent(o.worstCrewRoomAir), RoundedPercent(o.lowestSuit)});
    text += "\n(Select a tile/object/crew to inspect)";
    return text;
}

std::string OxygenStatus(const Overview& o) {
    // The order of the tests is the ranking. Suits come first, so a lowest suit of 0.05 gives
    // CRITICAL and 0.3 gives LOW even when crewOutsideAir is 0; ON SUITS needs suits at 0.4 or
    // more.
    if (o.lowestSuit < kSuitCriticalLevel) return "CRITICAL";
    if (o.lowestSuit < kSuitLowLevel) return "LOW";
    if (o.crewOutsideAir > 0) return "ON SUITS";
    return "OK";
}

std::string CrewMember(const Agents::CrewMember& m, const std::string& suitCountdown) {
    std::string text = Format("{0} (Age {1})\n", {m.Name, m.Age});
    text += "BG: " + m.BackgroundId;
    text += "\n+ " + m.PositiveTraitId;
    text += "\n- " + m.NegativeTraitId;
    text += "\n\nNeeds:\n";
    // The five needs are fractions scaled to percent for display, so a Hunger of 0.5 reads 50%.
    text += Format("Hunger: {0:0}%\n", {m.Hunger * 100.0f});
    text += Format("Sleep: {0:0}%\n", {m.Sleep * 100.0f});
    text += Format("Morale: {0:0}%\n", {m.Morale * 100.0f});
    text += Format("Breath: {0:0}%\n", {m.Breath * 100.0f});
    text += Format("Suit O2: {0:0}%\n", {m.SuitOxygen * 100.0f});
    if (!suitCountdown.empty()) text += suitCountdown + "\n";
    text += "\n";
    text += "Skills:\n";
    text += Format("CON: {0}  ENG: {1}\n", {m.Construction, m.Engineering});
    text += Format("AGR: {0}  MED: {1}\n", {m.Agriculture, m.Medical});
    text += Format("SOC: {0}\n", {m.Social});
    text += "Bed: ";
    text += m.HasBed() ? Format("{0},{1}", {m.AssignedBedCell.x, m.AssignedBedCell.y}) : std::string("(none)");
    text += "\n";
    return text;
}

std::string CellBasics(const Grid::CellData& cd) {
    std::string text = Format("Type: {0}\n", {Grid::CellTypeName(cd.Type)});
    text += Format("Object: {0}\n", {Grid::ObjectTypeName(cd.Object)});
    text += Format("RoomId: {0}\n", {cd.RoomId});
    if (cd.HasBlueprint) text += Format("Blueprint: {0}\n", {Jobs::TaskTypeName(cd.BlueprintType)});
    return text;
}

std::string Tray(const TrayStatus& t) {
    std::string text = "Crop: " + (t.cropName.empty() ? std::string("(None)") : t.cropName) + "\n";
    text += Format("Planted: {0}\n", {t.planted});
    text += Format("Stage: {0}\n", {Sim::LifeSupport::GrowthStageName(t.stage)});
    text += Format("Needs planting: {0}\n", {t.needsPlanting});
    text += Format("Has Power: {0}\n", {t.hasPower});
    text += Format("Has Water: {0}\n", {t.hasWater});
    // The last line ends without a newline, unlike CellBasics, so a caller that appends more must
    // add its own.
    text += Format("Blocked: {0}", {t.blocked});
    return text;
}

}  // namespace Tolvaran::UI::InspectorText
