/*
 * Moves the suit oxygen of crew with an active pawn up or down on every update and tells how long
 * a suit will last. TickSuits and IsOutsideBreathableAir use the same test of who counts as
 * aboard, so the time left is finite only for someone whose suit is draining. Rates are fractions
 * of a full suit per second of game time.
 */
#include <algorithm>
#include <limits>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Engine/Host.h"

// Suits by the second: they drain outside breathable air and refill inside it, so the crew can
// see how long a suit lasts and come back in time.

namespace Tolvaran::Agents {

void CrewManager::Update() { TickSuits(GetHost().time.deltaTime); }

void CrewManager::TickSuits(float gameSeconds) {
    if (gameSeconds <= 0.0f) return;
    for (auto& entry : _runtime) {
        CrewMember& m = *entry.Data;
        if (!m.IsAlive || m.IsOnMission || !entry.Pawn || !entry.Pawn->IsActiveAndEnabled()) continue;
        float change = InBreathableAir(entry) ? SuitRefillPerSecond() : -SuitDrainPerSecond();
        m.SuitOxygen = std::clamp(m.SuitOxygen + change * gameSeconds, 0.0f, 1.0f);
    }
}

// A drain of 2 per day over a 100-second day gives 0.02 per second; the floor of 0.01 keeps a zero
// day length from dividing by zero.
float CrewManager::SuitDrainPerSecond() const { return suitDrainPerDay / std::max(secondsPerDay, 0.01f); }
float CrewManager::SuitRefillPerSecond() const { return suitRechargePerDay / std::max(secondsPerDay, 0.01f); }

const Agents::CrewRuntime* CrewManager::FindRuntime(const CrewMember* crew) const {
    for (const auto& entry : _runtime)
        if (entry.Data == crew) return &entry;
    return nullptr;
}

bool CrewManager::IsOutsideBreathableAir(const CrewMember& m) const {
    const Agents::CrewRuntime* entry = FindRuntime(&m);
    if (!entry || !m.IsAlive || m.IsOnMission || !entry->Pawn || !entry->Pawn->IsActiveAndEnabled()) return false;
    return !InBreathableAir(*entry);
}

float CrewManager::SuitSecondsLeft(const CrewMember& m) const {
    if (!IsOutsideBreathableAir(m)) return std::numeric_limits<float>::infinity();
    const float drain = SuitDrainPerSecond();
    if (drain <= 0.0f) return std::numeric_limits<float>::infinity();
    return std::max(m.SuitOxygen, 0.0f) / drain;
}

// Configured anew on every call, so the map follows the current grid, oxygen model and threshold.
BreathableAirMap& CrewManager::AirMap() {
    _airMap.Configure(ShipGrid(), oxygenSim, breathableThreshold);
    return _airMap;
}

}  // namespace Tolvaran::Agents
