/*
 * Builds the crew roster and answers the questions and small changes other systems ask of it.
 * Awake fills the roster from the chosen crew or with default members, and Start schedules the
 * pawns shortly after unless a save is waiting to be loaded. The roster list owns the member
 * records, while the runtime list ties a record to its pawn, so a lookup that needs a pawn goes
 * through the latter.
 */
#include "Agents/CrewManager.h"

#include <algorithm>

#include "Agents/CrewLooks.h"
#include "Agents/CrewManagerStartingCrew.h"
#include "Agents/PawnAgent.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Agents {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void CrewManager::Awake() {
    CreateRoster();
}

void CrewManager::Start() {
    // A pending save brings its own crew and pawns one frame later.
    if (saveLoader && saveLoader->HasPendingSave()) return;
    GetScene().GetScheduler().Invoke(this, kSpawnDelaySeconds, [this] { SpawnPawns(); });
}

void CrewManager::CreateRoster() {
    // The plain rate is kept first because the next line scales hungerDecayPerDay in place, and
    // the daily needs step subtracts the scaled value.
    _baseHungerDecayPerDay = hungerDecayPerDay;
    hungerDecayPerDay *= RunDifficulty::Current(GetHost()).CrewFoodUseMultiplier;
    // Runtime entries refer to members owned by the roster, so both lists are emptied together.
    _crew.clear();
    _runtime.clear();

    const std::vector<CrewMemberData>* chosen = nullptr;
    if (StartingCrew::TryGet(GetHost(), chosen)) {
        StartingCrew::Log(GetHost().log, *chosen);
        CreateStartingCrew(*chosen);
        // The chosen crew overrides the configured size, even when the list is empty.
        startingCrew = static_cast<int>(_crew.size());
    } else if (startingCrew > 0) {
        CreateDefaultCrew(startingCrew);
    }
}

void CrewManager::CreateStartingCrew(const std::vector<CrewMemberData>& chosen) {
    auto skill = [](int v) { return std::clamp(v, 0, CrewMember::MaxSkillLevel); };
    for (const CrewMemberData& data : chosen) {
        auto m = std::make_unique<CrewMember>();
        m->Id = data.id;
        m->Name = data.name;
        m->Age = data.age;
        m->BackgroundId = data.backgroundId;
        m->PositiveTraitId = data.positiveTraitId;
        m->NegativeTraitId = data.negativeTraitId;
        m->MoodBias = data.moodBias;
        m->VisualVariantId = data.visualVariantId;
        m->Construction = skill(data.skills.construction);
        m->Engineering = skill(data.skills.engineering);
        m->Agriculture = skill(data.skills.agriculture);
        m->Medical = skill(data.skills.medical);
        m->Social = skill(data.skills.social);
        _crew.push_back(std::move(m));
    }
}

void CrewManager::CreateDefaultCrew(int count) {
    // The draws come from the host's shared random source, so changing their number or order
    // changes what later draws give for the same seed.
    Engine::Random& random = GetHost().random;
    for (int i = 1; i <= count; ++i) {
        auto m = std::make_unique<CrewMember>();
        m->Name = Engine::Format("Crew {0}", {i});
        m->VisualVariantId = DefaultLook(i);
        m->Engineering = random.Range(0, 4);
        m->Construction = random.Range(0, 4);
        m->Agriculture = random.Range(0, 4);
        _crew.push_back(std::move(m));
    }
}

// Counts runtime entries, not the roster: a member without an entry is left out, while a living
// one away on a mission still counts.
int CrewManager::AliveCount() const {
    return static_cast<int>(
        std::count_if(_runtime.begin(), _runtime.end(), [](const Agents::CrewRuntime& r) { return r.Data->IsAlive; }));
}

std::vector<Construction::BuildCrewPosition> CrewManager::ActiveCrewPositions() const {
    std::vector<Construction::BuildCrewPosition> positions;
    for (const Agents::CrewRuntime& entry : _runtime) {
        if (!entry.Data || !entry.Data->IsAlive || !entry.Pawn || !entry.Pawn->IsActiveAndEnabled()) continue;
        positions.push_back({entry.Pawn->Cell(), entry.Pawn->TargetCell()});
    }
    return positions;
}

// Matches by address, not by Id. The result points into the runtime vector, so it must not be kept
// across a change to that list.
Agents::CrewRuntime* CrewManager::FindRuntime(const CrewMember* crew) {
    if (!crew) return nullptr;
    for (auto& entry : _runtime)
        if (entry.Data == crew) return &entry;
    return nullptr;
}

PawnAgent* CrewManager::GetPawnFor(const CrewMember* crew) const {
    if (!crew) return nullptr;
    for (const auto& entry : _runtime)
        if (entry.Data == crew) return entry.Pawn;
    return nullptr;
}

CrewMember* CrewManager::GetFirstAvailableCrew() const {
    for (const auto& m : _crew)
        if (m->IsAlive && !m->IsOnMission) return m.get();
    return nullptr;
}

// The mission flag is set even when the member has no pawn. With a pawn, leaving hides it and
// returning shows it again, moved only if a return cell is given.
void CrewManager::SetCrewOnMission(CrewMember* crew, bool onMission, std::optional<Engine::CellCoord> returnCell) {
    if (!crew) return;
    crew->IsOnMission = onMission;
    PawnAgent* pawn = GetPawnFor(crew);
    if (!pawn) return;
    if (onMission) {
        pawn->Object().SetActive(false);
        return;
    }
    pawn->Object().SetActive(true);
    if (returnCell) pawn->TeleportTo(*returnCell);
}

// Changes the member's side alone; the owner id in the grid is written by AssignCrewToBed and
// FreeBed. CellCoord::None() takes the bed away.
void CrewManager::AssignBed(CrewMember* m, Engine::CellCoord bedCell) {
    if (m) m->AssignedBedCell = bedCell;
}

// Morale stays within 0 to 1, so a gain of 0.1 on 0.95 ends at 1.
void CrewManager::ApplyShipMorale(float delta, bool includeOnMission) {
    for (auto& m : _crew) {
        if (!m->IsAlive) continue;
        if (m->IsOnMission && !includeOnMission) continue;
        m->Morale = Clamp01(m->Morale + delta);
    }
}

void CrewManager::ApplyInjury(CrewMember* crew, int days, float workSpeedMultiplier) {
    if (!crew || !crew->IsAlive) return;
    // The longer injury wins but the newest speed applies: with 3 days left, a new 2-day injury
    // keeps 3 days and takes over the multiplier. The daily needs step counts the days down and
    // restores full speed at zero.
    crew->InjuryDaysRemaining = std::max(crew->InjuryDaysRemaining, days);
    crew->WorkSpeedMultiplier = std::clamp(workSpeedMultiplier, 0.1f, 1.0f);
}

}  // namespace Tolvaran::Agents
