#include <algorithm>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Engine/Host.h"

namespace Tolvaran::Agents {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

constexpr float kBreathRegainPerDay = 0.1f;
constexpr float kLowNeed = 0.3f;
constexpr float kHungryMoraleLoss = 0.05f;
constexpr float kTiredMoraleLoss = 0.08f;
constexpr float kNoBedMoraleLoss = 0.05f;

}  // namespace

void CrewManager::TickDay() {
    for (auto& entry : _runtime) {
        if (entry.Data->IsAlive && !entry.Data->IsOnMission) TickNeeds(entry);
    }
    // Deaths come after everyone's day is settled, so the order of the roster changes nothing.
    for (auto& entry : _runtime) {
        CrewMember& m = *entry.Data;
        if (m.IsAlive && (m.Hunger <= 0.0f || m.Breath <= 0.0f)) KillCrewMember(&m, "Need failure");
    }
}

void CrewManager::TickNeeds(Agents::CrewRuntime& entry) {
    CrewMember& m = *entry.Data;
    if (m.InjuryDaysRemaining > 0) {
        --m.InjuryDaysRemaining;
        if (m.InjuryDaysRemaining == 0) m.WorkSpeedMultiplier = 1.0f;
    }
    m.Hunger -= hungerDecayPerDay;
    m.Sleep -= sleepDecayPerDay;

    // The suit itself drains and refills by the second (TickSuits); the day settles breath.
    // Without a suit the suit oxygen stays at 0 and breath falls the same way.
    if (InBreathableAir(entry)) m.Breath = Clamp01(m.Breath + kBreathRegainPerDay);
    else if (m.SuitOxygen <= 0.0f) m.Breath = Clamp01(m.Breath - breathLossWhenSuitEmpty);
    m.Hunger = Clamp01(m.Hunger);
    m.Sleep = Clamp01(m.Sleep);

    float moraleChange = 0.0f;
    if (m.Hunger < kLowNeed) moraleChange -= kHungryMoraleLoss;
    if (m.Sleep < kLowNeed) moraleChange -= kTiredMoraleLoss;
    if (!m.HasBed()) moraleChange -= kNoBedMoraleLoss;
    m.Morale = Clamp01(m.Morale + moraleChange);
}

bool CrewManager::InBreathableAir(const Agents::CrewRuntime& entry) const {
    int room = entry.Pawn ? entry.Pawn->CurrentRoomId() : -1;
    // A member without a pawn also lands here, whatever the oxygen model says.
    if (room < 0) return false;
    float oxygen = oxygenSim ? oxygenSim->OxygenPerTileForRoom(room) : 1.0f;
    return oxygen >= breathableThreshold;
}

bool CrewManager::KillCrewMember(CrewMember* m, const std::string& reason, DeathCause cause) {
    if (!m || !m->IsAlive) return false;
    m->IsAlive = false;
    m->Cause = cause;
    if (cause == DeathCause::None) m->Cause = m->CauseOfDeath();  // the need that ran out
    ++_totalDeaths;
    if (PawnAgent* pawn = GetPawnFor(m)) pawn->Object().SetActive(false);
    std::string line = m->Name + " (" + m->Id + ") has died.";
    if (!reason.empty()) line += " Reason: " + reason;
    GetHost().log.Info(line);
    return true;
}

}  // namespace Tolvaran::Agents
