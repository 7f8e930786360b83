#pragma once
#include <limits>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
}

namespace Tolvaran::Sim::Alerts {

// How long the ship's reserves last at today's rates: suits outside breathable air, fuel and
// food. The top strip, the inspector and the ship condition alerts all read these figures, so
// what the player sees and what the alerts say agree.

inline constexpr float kForever = std::numeric_limits<float>::infinity();

// Crew members who are alive, on the ship and have a pawn there.
template <typename Visit>
void ForEachCrewAboard(const Agents::CrewManager& crew, Visit visit) {
    for (const Agents::CrewRuntime& entry : crew.CrewRuntime()) {
        if (!entry.Data || !entry.Data->IsAlive || entry.Data->IsOnMission) continue;
        if (!entry.Pawn || !entry.Pawn->IsActiveAndEnabled()) continue;
        visit(*entry.Data, *entry.Pawn);
    }
}

// The crew outside breathable air: who runs out of suit air first, and who has no way back.
struct SuitDeadline {
    int outside = 0;                               // crew outside breathable air
    const Agents::CrewMember* soonest = nullptr;   // the suit that runs empty first
    Engine::CellCoord soonestCell{};
    float secondsLeft = kForever;                  // game seconds until that suit is empty
    int cutOff = 0;                                // crew outside air with no walk back to it
    const Agents::CrewMember* firstCutOff = nullptr;
    Engine::CellCoord firstCutOffCell{};
    float cutOffSecondsLeft = kForever;            // the first cut-off member's suit
};
SuitDeadline ReadSuitDeadline(const Agents::CrewManager& crew);

// Whether a crew member's worker has found no walk back to breathable air.
bool IsCutOffFromAir(const Agents::PawnAgent& pawn);

// Game seconds as whole days and hours (a day is `secondsPerDay`; an hour a 24th of it),
// rounded down so the countdown never promises more than is left: "2d 6h", "5h", "under 1h".
std::string DaysAndHours(float gameSeconds, float secondsPerDay);

// Days a stock lasts at a daily use; kForever when nothing is used.
float DaysLeft(float stock, float usePerDay);
// Days left as the strip shows them: whole days, rounded down ("12d"); "" for kForever.
std::string WholeDays(float days);

// Raw food units the living crew aboard eat in a day (a unit restores `hungerPerFoodUnit`).
float FoodEatenPerDay(const Agents::CrewManager& crew, float hungerPerFoodUnit);
inline constexpr float kHungerPerFoodUnit = 0.5f;  // what eating one unit of raw food restores

// Fuel on board (in the fuelled generators and in the ship's stock) against what the
// generators burn in a day.
struct FuelOutlook {
    float onBoard = 0.0f;
    float burnPerDay = 0.0f;
    float Days() const { return DaysLeft(onBoard, burnPerDay); }
};
FuelOutlook ReadFuelOutlook(const Utilities::PowerSystem& power, const Core::Resources::ResourceWorld* world);

// The air the crew aboard breathe: the worst room with crew in it (a crew member in no room
// counts as air 0) and the lowest suit.
struct CrewAirReading {
    int aboard = 0;
    int outsideAir = 0;       // crew outside breathable air, breathing from their suits
    float worstRoomAir = 1.0f;
    float lowestSuit = 1.0f;
};
CrewAirReading ReadCrewAir(const Agents::CrewManager& crew);

}  // namespace Tolvaran::Sim::Alerts
