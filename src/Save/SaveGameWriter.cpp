// The save record written out as the file's JSON, key by key in the file's order.
#include "Grid/CellDataJson.h"
#include "Save/SaveGameJson.h"
#include "Sim/Missions/MissionSaveJson.h"

namespace Tolvaran::Save {

using Engine::Json;

namespace {

Json Cell(Engine::CellCoord c) { return {{"x", c.x}, {"y", c.y}, {"z", c.z}}; }

Json Config(const GameStartConfig& c) {
    return {{"seedString", c.seedString},
            {"seed", c.seed},
            {"difficulty", static_cast<int>(c.difficulty)},
            {"mapSize", {{"x", c.mapSize.x}, {"y", c.mapSize.y}}},
            {"crewRerollIndex", c.crewRerollIndex}};
}

Json CrewMember(const Agents::SavedCrewMember& m) {
    return {{"id", m.id},
            {"name", m.name},
            {"age", m.age},
            {"backgroundId", m.backgroundId},
            {"positiveTraitId", m.positiveTraitId},
            {"negativeTraitId", m.negativeTraitId},
            {"moodBias", m.moodBias},
            {"visualVariantId", m.visualVariantId},
            {"hunger", m.hunger},
            {"breath", m.breath},
            {"sleep", m.sleep},
            {"morale", m.morale},
            {"breakUntil", m.breakUntil},
            {"breakCooldownUntil", m.breakCooldownUntil},
            {"hasSuit", m.hasSuit},
            {"suitOxygen", m.suitOxygen},
            {"construction", m.construction},
            {"constructionXP", m.constructionXP},
            {"engineering", m.engineering},
            {"agriculture", m.agriculture},
            {"agricultureXP", m.agricultureXP},
            {"medical", m.medical},
            {"social", m.social},
            {"isAlive", m.isAlive},
            {"isOnMission", m.isOnMission},
            {"injuryDaysRemaining", m.injuryDaysRemaining},
            {"workSpeedMultiplier", m.workSpeedMultiplier},
            {"assignedBedCell", Cell(m.assignedBedCell)},
            {"pawnCell", Cell(m.pawnCell)}};
}

Json ScalarCells(const std::vector<Sim::Utilities::SavedScalarCell>& list) {
    Json out = Json::array();
    for (const auto& e : list) out.push_back({{"cell", Cell(e.cell)}, {"value", e.value}});
    return out;
}

Json BoolCells(const std::vector<Sim::Utilities::SavedBoolCell>& list) {
    Json out = Json::array();
    for (const auto& e : list) out.push_back({{"cell", Cell(e.cell)}, {"value", e.value}});
    return out;
}

template <typename T, typename F>
Json ListOf(const std::vector<T>& list, F element) {
    Json out = Json::array();
    for (const auto& e : list) out.push_back(element(e));
    return out;
}

}  // namespace

Json SaveGameToJson(const SaveGameData& d) {
    Json j = Json::object();
    j["version"] = d.version;
    j["savedAtUtc"] = d.savedAtUtc;
    j["config"] = Config(d.config);
    j["day"] = d.day;
    j["collapse"] = d.collapse;
    j["cells"] = ListOf(d.cells, [](const Build::SavedCell& c) { return Json{{"cell", Cell(c.cell)}, {"data", c.data}}; });
    j["utilityCells"] =
        ListOf(d.utilityCells, [](const Build::SavedUtilityCell& c) { return Json{{"cell", Cell(c.cell)}, {"data", c.data}}; });
    j["resources"] = ListOf(d.resources, [](const Core::Resources::SavedResourceStack& s) {
        return Json{{"type", static_cast<int>(s.type)}, {"amount", s.amount}, {"cell", Cell(s.cell)}};
    });
    j["crew"] = ListOf(d.crew, CrewMember);
    j["zones"] = ListOf(d.zones, [](const Zones::SavedZoneCell& z) {
        return Json{{"cell", Cell(z.cell)}, {"mask", z.mask}, {"restrictedAllowedCrewIds", z.restrictedAllowedCrewIds}};
    });
    j["totalDeaths"] = d.totalDeaths;
    j["missionCollapsePressure"] = d.missionCollapsePressure;
    j["missionCollapseEscalationModifier"] = d.missionCollapseEscalationModifier;
    j["missionCompleted"] = d.missionCompleted;
    j["missionFuelRaids"] = d.missionFuelRaids;
    j["missionPersonnelExtractions"] = d.missionPersonnelExtractions;
    j["missionCurrentDay"] = d.missionCurrentDay;
    j["powerBatteryCharge"] = ScalarCells(d.power.powerBatteryCharge);
    j["powerDeviceFuel"] = ScalarCells(d.power.powerDeviceFuel);
    j["powerProducedPool"] = ScalarCells(d.power.powerProducedPool);
    j["powerProducedInitial"] = ScalarCells(d.power.powerProducedInitial);
    j["powerDischargeBudget"] = ScalarCells(d.power.powerDischargeBudget);
    j["powerDischargeInitial"] = ScalarCells(d.power.powerDischargeInitial);
    j["waterTank"] = ScalarCells(d.water.waterTank);
    j["waterDeliveredBudget"] = ScalarCells(d.water.waterDeliveredBudget);
    j["waterDeliveredSoFar"] = ScalarCells(d.water.waterDeliveredSoFar);
    j["waterHasPump"] = BoolCells(d.water.waterHasPump);
    j["wasteTank"] = ScalarCells(d.waste.wasteTank);
    if (d.missionsUnderWay) j["missionsUnderWay"] = Sim::Missions::MissionSaveStateToJson(*d.missionsUnderWay);
    if (d.secondsIntoDay) j["secondsIntoDay"] = *d.secondsIntoDay;
    j["runState"] = d.runState.is_object() ? d.runState : Json::object();
    return j;
}

}  // namespace Tolvaran::Save
