// The deadlines the ship condition alerts watch: suits outside air, crew cut off from air, fuel.
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Alerts/ShipDeadlines.h"

namespace Tolvaran::Sim::Alerts {

namespace {

// Fills a record that carries both a fixed key and a cell. The key alone decides identity, so the
// cell can move between checks without making a second row.
AlertData AlertAt(AlertType type, std::string message, const char* key, Engine::CellCoord cell) {
    AlertData alert;
    alert.Type = type;
    alert.Message = std::move(message);
    alert.Key = key;
    alert.HasCell = true;
    alert.Cell = cell;
    return alert;
}

std::string SuitLeftText(float seconds, float secondsPerDay) {
    if (seconds <= 0.0f) return "suit empty";
    return "suit empty in " + DaysAndHours(seconds, secondsPerDay);
}

}  // namespace

// Crew who can still walk back are named here; those cut off have their own alert.
std::optional<AlertData> ShipConditionAlerts::SuitLowAlert() const {
    if (!crewManager) return std::nullopt;
    const float limit = suitLowDays * crewManager->secondsPerDay;
    int count = 0;
    const Agents::CrewMember* soonest = nullptr;
    float soonestLeft = kForever;
    Engine::CellCoord cell;
    ForEachCrewAboard(*crewManager, [&](const Agents::CrewMember& member, const Agents::PawnAgent& pawn) {
        // Cut-off members are skipped so that the same person does not appear in both this alert
        // and CutOffAlert.
        if (!crewManager->IsOutsideBreathableAir(member) || IsCutOffFromAir(pawn)) return;
        const float left = crewManager->SuitSecondsLeft(member);
        if (left >= limit) return;
        ++count;
        // The count is raised before this test, so it covers each low suit, while the name, time
        // and cell follow the one with least left. On a tie the earlier roster entry stays.
        if (soonest && left >= soonestLeft) return;
        soonest = &member;
        soonestLeft = left;
        cell = pawn.Cell();
    });
    if (!soonest) return std::nullopt;
    const std::string left = SuitLeftText(soonestLeft, crewManager->secondsPerDay);
    return AlertAt(AlertType::SuitLow,
                   count == 1 ? Engine::Format("{0} is low on suit air: {1}", {soonest->Name, left})
                              : Engine::Format("{0} crew low on suit air (first {1})", {count, left}),
                   kSuitLowKey, cell);
}

std::optional<AlertData> ShipConditionAlerts::CutOffAlert() const {
    if (!crewManager) return std::nullopt;
    const SuitDeadline d = ReadSuitDeadline(*crewManager);
    // A null pointer here means that no crew member was found cut off, so the count below is at
    // least 1.
    if (!d.firstCutOff) return std::nullopt;
    // This time belongs to the first cut-off member in roster order, who need not be the one with
    // the least air. It is therefore shown only when that member is the only one.
    const std::string left = SuitLeftText(d.cutOffSecondsLeft, crewManager->secondsPerDay);
    return AlertAt(AlertType::CutOffFromAir,
                   d.cutOff == 1 ? Engine::Format("{0} is cut off from air ({1})", {d.firstCutOff->Name, left})
                                 : Engine::Format("{0} crew are cut off from air", {d.cutOff}),
                   kCutOffKey, d.firstCutOffCell);
}

std::optional<AlertData> ShipConditionAlerts::LowFuelAlert() const {
    if (!powerSystem) return std::nullopt;
    // A null resource world is allowed: the outlook then counts only the fuel held by the power
    // system.
    const FuelOutlook fuel = ReadFuelOutlook(*powerSystem, resourceWorld);
    const float days = fuel.Days();
    // Days is kForever when nothing is burned, which fails this test and gives no alert. With 50
    // on board and 20 burned a day, 2.5 days is under the default limit of 3, and the message
    // reads "Low fuel: 50 left (2d)".
    if (!(days < lowFuelDays)) return std::nullopt;
    AlertData alert;
    alert.Type = AlertType::LowFuel;
    alert.Message = Engine::Format("Low fuel: {0:0} left ({1})", {fuel.onBoard, WholeDays(days)});
    alert.Key = kLowFuelKey;
    return alert;
}

}  // namespace Tolvaran::Sim::Alerts
