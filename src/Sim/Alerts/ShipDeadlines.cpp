/*
 * Turns crew, suit, food and fuel state into the time left before each runs out, and into the
 * short texts that show it. The crew readings walk the roster through ForEachCrewAboard, so they
 * agree on who counts as aboard. Stock divided by daily use goes through DaysLeft, where kForever
 * stands for no use, and the text helpers turn that value into an empty string. Nothing is cached
 * here: each call reads the current state again.
 */
#include "Sim/Alerts/ShipDeadlines.h"

#include <algorithm>
#include <cmath>

#include "Agents/OxygenSeams.h"
#include "Agents/PawnWorker.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/SceneObject.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Alerts {

namespace {

// A hair over the rounding, so 36 s of an 18 s day reads 2d 0h and not 1d 23h.
constexpr double kHourSlack = 1e-3;

}  // namespace

bool IsCutOffFromAir(const Agents::PawnAgent& pawn) {
    const auto* worker = pawn.Object().GetComponent<Agents::PawnWorker>();
    // A pawn without a worker component counts as not cut off.
    return worker && worker->IsCutOffFromAir();
}

SuitDeadline ReadSuitDeadline(const Agents::CrewManager& crew) {
    SuitDeadline d;
    ForEachCrewAboard(crew, [&](const Agents::CrewMember& member, const Agents::PawnAgent& pawn) {
        if (!crew.IsOutsideBreathableAir(member)) return;
        ++d.outside;
        const float left = crew.SuitSecondsLeft(member);
        // The null test lets the first member in even if their time is kForever, which a plain
        // less-than would refuse.
        if (!d.soonest || left < d.secondsLeft) {
            d.soonest = &member;
            d.soonestCell = pawn.Cell();
            d.secondsLeft = left;
        }
        // Members past this point are outside air and also cut off, so `cutOff` never exceeds
        // `outside`.
        if (!IsCutOffFromAir(pawn)) return;
        if (!d.firstCutOff) {
            d.firstCutOff = &member;
            d.firstCutOffCell = pawn.Cell();
            d.cutOffSecondsLeft = left;
        }
        ++d.cutOff;
    });
    return d;
}

std::string DaysAndHours(float gameSeconds, float secondsPerDay) {
    // Written as a negated less-than so that NaN is turned away along with infinity, before the
    // cast to long.
    if (!(gameSeconds < kForever)) return "";
    const double day = std::max(static_cast<double>(secondsPerDay), 0.01);
    // With an 18 s day, 40.5 s is 54 hours, which the lines below split into "2d 6h". Negative
    // time is held at 0 and reads "under 1h".
    const long hours = static_cast<long>(std::floor(std::max(0.0, gameSeconds / day * 24.0 + kHourSlack)));
    if (hours < 1) return "under 1h";
    if (hours < 24) return Engine::Format("{0}h", {hours});
    return Engine::Format("{0}d {1}h", {hours / 24, hours % 24});
}

float DaysLeft(float stock, float usePerDay) {
    if (usePerDay <= 0.0f) return kForever;
    return std::max(stock, 0.0f) / usePerDay;
}

std::string WholeDays(float days) {
    if (!(days < kForever)) return "";
    // The small addition keeps a quotient that rounding left just under a whole number from losing
    // a day: 2.99995 still reads "3d".
    return Engine::Format("{0}d", {static_cast<long>(std::floor(std::max(days, 0.0f) + 1e-4f))});
}

float FoodEatenPerDay(const Agents::CrewManager& crew, float hungerPerFoodUnit) {
    if (hungerPerFoodUnit <= 0.0f) return 0.0f;
    int aboard = 0;
    ForEachCrewAboard(crew, [&](const Agents::CrewMember&, const Agents::PawnAgent&) { ++aboard; });
    // Four crew who each lose 0.1 hunger a day, at 0.5 restored per unit, eat 0.8 units a day.
    return static_cast<float>(aboard) * crew.hungerDecayPerDay / hungerPerFoodUnit;
}

FuelOutlook ReadFuelOutlook(const Utilities::PowerSystem& power, const Core::Resources::ResourceWorld* world) {
    const Utilities::FuelSummary fuel = power.GetFuelSummary();
    FuelOutlook outlook;
    outlook.burnPerDay = fuel.burnPerDay;
    outlook.onBoard = fuel.fuel + (world ? static_cast<float>(world->GetTotal(Core::ResourceType::Fuel)) : 0.0f);
    return outlook;
}

CrewAirReading ReadCrewAir(const Agents::CrewManager& crew) {
    CrewAirReading r;
    const Agents::IRoomOxygen* air = crew.oxygenSim;
    ForEachCrewAboard(crew, [&](const Agents::CrewMember& member, const Agents::PawnAgent& pawn) {
        const int room = pawn.CurrentRoomId();
        // Being in no room counts as 0, but having no oxygen source at all counts each room as
        // full air.
        const float roomAir = room < 0 ? 0.0f : (air ? std::clamp(air->OxygenPerTileForRoom(room), 0.0f, 1.0f) : 1.0f);
        r.worstRoomAir = r.aboard == 0 ? roomAir : std::min(r.worstRoomAir, roomAir);
        r.lowestSuit = r.aboard == 0 ? member.SuitOxygen : std::min(r.lowestSuit, member.SuitOxygen);
        r.outsideAir += crew.IsOutsideBreathableAir(member) ? 1 : 0;
        ++r.aboard;
    });
    // Clamped once after the minimum is known. With nobody aboard, both low readings keep their
    // default of 1.
    r.lowestSuit = std::clamp(r.lowestSuit, 0.0f, 1.0f);
    return r;
}

}  // namespace Tolvaran::Sim::Alerts
