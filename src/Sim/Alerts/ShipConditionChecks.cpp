// The crew's air, food and health conditions the ship condition alerts watch.
#include <cmath>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Alerts/ShipDeadlines.h"

namespace Tolvaran::Sim::Alerts {

namespace {

AlertData Alert(AlertType type, std::string message, const char* key) {
    AlertData alert;
    alert.Type = type;
    alert.Message = std::move(message);
    alert.Key = key;
    return alert;
}

}  // namespace

// Counts crew aboard whose room air is under the breathable threshold. The first one found in
// roster order supplies the name and the cell, so the row points at a real place even when the
// message gives only a number.
std::optional<AlertData> ShipConditionAlerts::LowOxygenAlert() const {
    const Agents::IRoomOxygen* air = Oxygen();
    if (!crewManager || !air) return std::nullopt;
    const float breathable = crewManager->breathableThreshold;
    int count = 0;
    const Agents::CrewMember* first = nullptr;
    Engine::CellCoord firstCell;
    ForEachCrewAboard(*crewManager, [&](const Agents::CrewMember& member, const Agents::PawnAgent& pawn) {
        const int room = pawn.CurrentRoomId();
        // A negative room id means the member is in no room and is not counted here. Air exactly
        // at the threshold is still breathable.
        if (room < 0 || air->OxygenPerTileForRoom(room) >= breathable) return;
        if (!first) {
            first = &member;
            firstCell = pawn.Cell();
        }
        ++count;
    });
    if (!first) return std::nullopt;
    AlertData alert = Alert(AlertType::LowOxygen,
                            count == 1 ? Engine::Format("Low oxygen around {0}", {first->Name})
                                       : Engine::Format("Low oxygen around {0} crew", {count}),
                            kLowOxygenKey);
    alert.HasCell = true;
    alert.Cell = firstCell;
    return alert;
}

// Scales linearly with `days`. Without a crew manager it returns 0, the same answer as for a ship
// where nobody eats.
float ShipConditionAlerts::FoodNeededFor(float days) const {
    if (!crewManager) return 0.0f;
    return FoodEatenPerDay(*crewManager, hungerPerFoodUnit) * days;
}

std::optional<AlertData> ShipConditionAlerts::LowFoodAlert() const {
    if (!crewManager || !resourceWorld) return std::nullopt;
    const float needed = FoodNeededFor(lowFoodDays);
    // With no need there is nothing to run short of, and returning here also keeps the daily use
    // below above zero.
    if (needed <= 0.0f) return std::nullopt;
    const int food = resourceWorld->GetTotal(Core::ResourceType::RawFood);
    // The need is rounded up because stock comes in whole units. If three days take 2.4 units, the
    // limit is 3: a stock of 3 is quiet, while 2 warns, and at 0.8 a day that lasts 2.5 days,
    // shown as "2d".
    if (static_cast<float>(food) >= std::ceil(needed)) return std::nullopt;
    const float days = DaysLeft(static_cast<float>(food), FoodNeededFor(1.0f));
    return Alert(AlertType::LowFood, Engine::Format("Low food: {0} left ({1})", {food, WholeDays(days)}),
                 kLowFoodKey);
}

std::optional<AlertData> ShipConditionAlerts::CrewCriticalAlert() const {
    if (!crewManager) return std::nullopt;
    int count = 0;
    const Agents::CrewMember* first = nullptr;
    Engine::CellCoord firstCell;
    ForEachCrewAboard(*crewManager, [&](const Agents::CrewMember& member, const Agents::PawnAgent& pawn) {
        // Either value at or below its limit is enough to count the member, and a member failing
        // both is counted once.
        if (member.Breath > breathCritical && member.Hunger > hungerCritical) return;
        if (!first) {
            first = &member;
            firstCell = pawn.Cell();
        }
        ++count;
    });
    if (!first) return std::nullopt;
    // Only the single-member message uses this. Breath is tested first, so someone both starving
    // and out of breath is reported as suffocating.
    const bool suffocating = first->Breath <= breathCritical;
    AlertData alert = Alert(AlertType::CrewCritical,
                            count > 1 ? Engine::Format("{0} crew near death", {count})
                                      : Engine::Format(suffocating ? "{0} is suffocating" : "{0} is starving",
                                                       {first->Name}),
                            kCrewCriticalKey);
    alert.HasCell = true;
    alert.Cell = firstCell;
    return alert;
}

}  // namespace Tolvaran::Sim::Alerts
