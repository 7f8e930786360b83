/*
 * Settles a finished mission. CompleteMission counts it, brings the crew back and then runs one
 * resolver picked by focus, so injuries and deaths strike crew who have already been returned. The
 * resolvers turn duration, crew size, current day and random rolls into rewards, morale changes,
 * new crew, wall damage and collapse pressure. Goods pass through SpawnReward to PlaceReward, and
 * whatever finds no space is kept in _undelivered until PlaceUndeliveredRewards tries again.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Sim/Missions/MissionManager.h"

namespace Tolvaran::Sim::Missions {

using Agents::CrewMember;
using Core::ResourceType;
using Engine::CellCoord;

namespace {

// Rounds to the nearest whole number, halves to even.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

int BaseLegacyAmount(int durationDays) {
    switch (durationDays) {
        case 10: return 100;
        case 30: return 300;
        case 90: return 800;
        default: return 200;
    }
}

// Fractions of the base amount. The first three add up to 1 for each focus, while food comes on
// top: a 30-day Bio mission with base 300 yields 75 alloys, 45 electronics, 180 substrate and 150
// food before crew scaling.
struct LegacyShares {
    double alloys, electronics, substrate, food;
};

LegacyShares SharesFor(MissionFocus focus) {
    switch (focus) {
        case MissionFocus::Electronics: return {0.25, 0.60, 0.15, 0.0};
        case MissionFocus::Bio: return {0.25, 0.15, 0.60, 0.50};
        default: return {0.60, 0.15, 0.25, 0.0};
    }
}

const char* ResourceLabel(ResourceType type) {
    switch (type) {
        case ResourceType::Alloys: return "alloys";
        case ResourceType::Electronics: return "electronics";
        case ResourceType::Substrate: return "substrate";
        case ResourceType::Fuel: return "fuel";
        case ResourceType::RawFood: return "raw food";
        default: return "supplies";
    }
}

}  // namespace

void MissionManager::CompleteMission(const ActiveMission& m) {
    ++_completedMissions;
    if (m.Focus == MissionFocus::PersonnelExtraction) ++_completedPersonnelExtractions;
    if (m.Focus == MissionFocus::FuelRaid) ++_completedFuelRaids;

    CellCoord arrival = FindCrewArrivalCell();
    if (crewManager)
        for (CrewMember* crew : m.AssignedCrew) {
            // Only the living come back to the ship; a dead member's pawn stays away.
            if (crew && crew->IsAlive) crewManager->SetCrewOnMission(crew, false, arrival);
            else if (crew) crew->IsOnMission = false;
        }

    switch (m.Focus) {
        case MissionFocus::FuelRaid: ResolveFuelRaid(m, FindAnyCommandCellOrFallback()); break;
        case MissionFocus::PersonnelExtraction: ResolvePersonnelExtraction(m, arrival); break;
        default: ResolveLegacyMission(m); break;
    }
}

// Scales by the number of crew assigned, dead ones included, then rounds halves to even: at a
// multiplier of 1.5 a base of 55 gives 82.5 and pays 82, while a base of 45 gives 67.5 and pays
// 68.
int MissionManager::ApplyCrewScaledReward(int baseAmount, const ActiveMission& m) const {
    if (baseAmount <= 0) return 0;
    double scaled = CrewRewardMultiplier(static_cast<int>(m.AssignedCrew.size())) * static_cast<double>(baseAmount);
    return std::max(0, RoundHalfEven(scaled));
}

CrewMember* MissionManager::RandomAliveMember(const ActiveMission& m) {
    std::vector<CrewMember*> alive;
    for (CrewMember* c : m.AssignedCrew)
        if (c && c->IsAlive) alive.push_back(c);
    if (alive.empty()) return nullptr;
    // The index stays inside the list only because Range leaves out its upper bound.
    return alive[static_cast<std::size_t>(GetHost().random.Range(0, static_cast<int>(alive.size())))];
}

// Splits the span from 0 to 1 into minor, moderate and severe, in that order, with minor taking
// what the two given chances leave. With moderate 0.4 and severe 0.2, minor is also 0.4, so a u of
// 0.5 lands on Moderate and 0.9 on Severe.
MissionManager::Severity MissionManager::RollSeverity(float u, float moderateChance, float severeChance) const {
    float severe = severeChance;
    float moderate = moderateChance;
    float minor = 1.0f - severe - moderate;
    // When the two chances together exceed 1, severe keeps its share and moderate shrinks: 0.9 and
    // 0.3 become 0.7 and 0.3, which leaves nothing for minor.
    if (minor < 0.0f) {
        moderate = std::max(0.0f, 1.0f - severe);
        minor = (1.0f - severe) - moderate;
    }
    float r = u * std::max(0.0001f, minor + moderate + severe);
    if (r < minor) return Severity::Minor;
    if (r < minor + moderate) return Severity::Moderate;
    return Severity::Severe;
}

void MissionManager::ResolveLegacyMission(const ActiveMission& m) {
    CellCoord drop = FindAnyCommandCellOrFallback();
    int base = BaseLegacyAmount(m.OriginalDurationDays);
    LegacyShares shares = SharesFor(m.Focus);
    auto share = [&](double fraction) { return ApplyCrewScaledReward(RoundHalfEven(fraction * base), m); };
    SpawnReward(ResourceType::Alloys, share(shares.alloys), drop);
    SpawnReward(ResourceType::Electronics, share(shares.electronics), drop);
    SpawnReward(ResourceType::Substrate, share(shares.substrate), drop);
    SpawnReward(ResourceType::RawFood, share(shares.food), drop);

    if (crewManager) crewManager->ApplyShipMorale(0.03f, true);
    // The risk of a setback is 5% until the collapse risk starts, then 12% before day 200 and 20%
    // from day 200 on. If the risk starts later than day 200, the 12% step is skipped.
    float chance = _currentDay < _difficulty.CollapseRiskStartDay ? 0.05f : _currentDay < 200 ? 0.12f : 0.20f;
    if (U() < chance) {
        if (crewManager) crewManager->ApplyShipMorale(-0.03f, true);
        if (CrewMember* hurt = RandomAliveMember(m); hurt && crewManager) crewManager->ApplyInjury(hurt, 8, 0.85f);
    }
}

void MissionManager::ResolveFuelRaid(const ActiveMission& m, CellCoord dropCell) {
    Engine::Random& random = GetHost().random;
    int fuel;
    // The upper bounds are excluded, so a 10-day raid brings 20 to 40 units and a 30-day raid 80
    // to 120, before crew scaling.
    switch (m.OriginalDurationDays) {
        case 10: fuel = random.Range(20, 41); break;
        case 30: fuel = random.Range(80, 121); break;
        case 90: fuel = random.Range(200, 301); break;
        default: fuel = random.Range(30, 61); break;
    }
    SpawnReward(ResourceType::Fuel, ApplyCrewScaledReward(fuel, m), dropCell);

    float severe = _difficulty.FuelRaidSevereChance;
    float moderate = _currentDay < 200 ? 0.40f : 0.35f;
    float u = U();
    if (crewManager) crewManager->ApplyShipMorale(m.OriginalDurationDays < 90 ? 0.03f : 0.05f, true);

    float pressure = _difficulty.FuelRaidCollapsePressureMultiplier;
    // Pressure rises even after a minor outcome and scales with the difficulty: at a multiplier of
    // 1.5 the steps are 3, 6 and 9. Moderate trouble hurts one living crew member, severe trouble
    // damages the ship instead.
    switch (RollSeverity(u, moderate, severe)) {
        case Severity::Minor: _collapsePressure += 2.0f * pressure; break;
        case Severity::Moderate:
            _collapsePressure += 4.0f * pressure;
            if (crewManager) crewManager->ApplyShipMorale(-0.03f, true);
            if (CrewMember* hurt = RandomAliveMember(m); hurt && crewManager) crewManager->ApplyInjury(hurt, 15, 0.7f);
            break;
        case Severity::Severe:
            _collapsePressure += 6.0f * pressure;
            if (crewManager) crewManager->ApplyShipMorale(-0.06f, true);
            TriggerMinorSystemDamage();
            TriggerMinorSystemDamage();
            break;
    }
}

// Without a crew manager or a recruit this returns at once, and the mission then has no casualty
// roll, no severity and no rise of the escalation modifier.
void MissionManager::ResolvePersonnelExtraction(const ActiveMission& m, CellCoord arrivalCell) {
    if (!crewManager) return;
    CrewMember* recruit = crewManager->CreateAndSpawnRandomCrew(arrivalCell);
    if (!recruit) return;
    recruit->Morale = std::clamp(recruit->Morale - 0.05f, 0.0f, 1.0f);

    float casualty = 0.0f;
    // From day 200 the chance itself is drawn between 10% and 15%; this test comes first so that
    // it wins over the flat 5%. When neither day is reached the chance stays 0 and no roll is
    // made.
    if (_currentDay >= 200) casualty = GetHost().random.Range(0.10f, 0.15f);
    else if (_currentDay >= _difficulty.CollapseRiskStartDay) casualty = 0.05f;
    if (casualty > 0.0f && U() < casualty)
        if (CrewMember* victim = RandomAliveMember(m))
            crewManager->KillCrewMember(victim, "Mission casualty", Agents::DeathCause::LostOnMission);

    float severe = _difficulty.PersonnelSevereChance;
    float moderate = _currentDay < 200 ? 0.35f : 0.30f;
    Severity severity = RollSeverity(U(), moderate, severe);

    // A socially skilled crew talks one step of trouble away now and then.
    int alive = 0, social = 0;
    for (CrewMember* c : m.AssignedCrew)
        if (c && c->IsAlive) {
            ++alive;
            social += c->Social;
        }
    float averageSocial = alive > 0 ? static_cast<float>(social) / static_cast<float>(alive) : 0.0f;
    // An average of exactly 6 is enough, for example social skills of 4, 6 and 8. One roll in five
    // then softens the result by a single step.
    if (averageSocial >= 6.0f && severity != Severity::Minor && U() < 0.2f)
        severity = severity == Severity::Severe ? Severity::Moderate : Severity::Minor;

    switch (severity) {
        case Severity::Minor:
            crewManager->ApplyShipMorale(0.03f, true);
            PushAlert("Personnel Extraction: minor complications. New crew joined.", Alerts::AlertType::MissionComplete);
            break;
        case Severity::Moderate:
            crewManager->ApplyShipMorale(-0.03f, true);
            crewManager->ApplyInjury(recruit, 20, 0.6f);
            PushAlert("Personnel Extraction: moderate complications. New crew is injured.",
                      Alerts::AlertType::MissionComplete);
            break;
        case Severity::Severe: {
            crewManager->ApplyShipMorale(-0.06f, true);
            _collapsePressure += 1.0f;
            TriggerMinorSystemDamage();
            // The refugee comes in addition to the recruit and has five skills lowered by 2 but
            // not below 0, so a skill of 1 becomes 0.
            if (CrewMember* refugee = crewManager->CreateAndSpawnRandomCrew(arrivalCell))
                for (int* skill : {&refugee->Construction, &refugee->Engineering, &refugee->Agriculture,
                                   &refugee->Medical, &refugee->Social})
                    *skill = std::max(0, *skill - 2);
            PushAlert("Personnel Extraction: severe complications. Refugee pressure increased.",
                      Alerts::AlertType::MissionComplete);
            break;
        }
    }
    _collapseEscalationModifier += 0.01f;
}

// Turns one random wall into a build task, so that the damage is something the crew can repair.
// Without a grid or a wall nothing happens.
void MissionManager::TriggerMinorSystemDamage() {
    if (!build || !build->Grid()) return;
    const Grid::GridData& grid = *build->Grid();
    std::vector<CellCoord> walls;
    for (CellCoord cell : grid.AllCellsInBounds())
        if (grid.PeekCell(cell).Type == Grid::CellType::Wall) walls.push_back(cell);
    if (walls.empty()) return;
    CellCoord hit = walls[static_cast<std::size_t>(GetHost().random.Range(0, static_cast<int>(walls.size())))];
    // The wall is rebuilt as the item it was (a reinforced wall as a reinforced one).
    const Construction::BuildItemSO* wall = build->WallItemAt(hit);
    // The item has to be looked up before this call, while the wall is still in place.
    build->RemoveWallAt(hit);
    build->CreateBlueprintForTask(hit, Jobs::TaskType::BuildWall, 8, wall ? wall->id : std::string());
}

// --- rewards ----------------------------------------------------------------------------------

// Places up to `amount` units on the accepting cells nearest `near` (Manhattan distance, ring
// by ring outward, so a reward near the core never scans the whole ship); returns what found
// no room. The room of `near` is filled first, floor with nothing standing on it before beds,
// trays and devices; then free floor anywhere, then the rest, doors last.
int MissionManager::PlaceReward(ResourceType type, int amount, CellCoord near) {
    // Reports the whole amount as unplaced when it can't even try, so that SpawnReward keeps it
    // waiting instead of losing it.
    if (!resourceWorld || !build || !build->Grid() || amount <= 0) return std::max(0, amount);
    auto def = resourceWorld->GetDef(type);
    if (!def) return amount;
    const Grid::GridData& grid = *build->Grid();
    CellCoord low = grid.OriginCell();
    CellCoord high{low.x + grid.Size().x - 1, low.y + grid.Size().y - 1, 0};
    // The Manhattan distance to the farthest corner, so the rings reach the entire grid. For cells
    // 0 to 19 by 0 to 9 and a start at (5, 5) that is 14 + 5 = 19.
    int reach = std::max(std::abs(near.x - low.x), std::abs(near.x - high.x)) +
                std::max(std::abs(near.y - low.y), std::abs(near.y - high.y));
    const int room = resourceWorld->DropRoomOf(near);
    using DropChoice = Core::Resources::ResourceWorld::DropChoice;
    for (DropChoice choice : Core::Resources::ResourceWorld::kDropChoices) {
        // A negative room means the drop cell belongs to no room, so the choices limited to that
        // room are passed over.
        if (Core::Resources::ResourceWorld::IsInRoomChoice(choice) && room < 0) continue;
        auto offer = [&](CellCoord cell) {
            if (amount <= 0 || !grid.IsInsideBounds(cell) || !resourceWorld->FitsDrop(def, cell, choice, room)) return;
            int accepted = 0;
            if (resourceWorld->TrySpawn(def, amount, cell, accepted)) amount -= accepted;
        };
        for (int d = 0; d <= reach && amount > 0; ++d)
            for (int dx = -d; dx <= d && amount > 0; ++dx) {
                // What dx leaves of the distance goes to dy, which makes the ring a diamond: 8
                // cells at d = 2. At its two ends dy is 0 and both offers would name the same
                // cell, hence the test below.
                int dy = d - std::abs(dx);
                offer({near.x + dx, near.y - dy, 0});
                if (dy != 0) offer({near.x + dx, near.y + dy, 0});
            }
    }
    return std::max(0, amount);
}

void MissionManager::SpawnReward(ResourceType type, int amount, CellCoord near) {
    if (amount <= 0) return;
    int left = PlaceReward(type, amount, near);
    if (left <= 0) return;
    // Nothing is thrown away: what found no room waits and is unloaded as soon as there is space.
    _undelivered[static_cast<std::size_t>(type)] += left;
    PushAlert(Engine::Format("No room aboard for {0} {1} from the mission: unloading when space frees up.",
                             {left, ResourceLabel(type)}),
              Alerts::AlertType::MissionDelayed);
}

void MissionManager::PlaceUndeliveredRewards() {
    CellCoord drop = FindAnyCommandCellOrFallback();
    for (int t = 0; t < Core::kResourceTypeCount; ++t) {
        // A reference, so the assignment updates the store itself. Calling SpawnReward here would
        // add the remainder a second time and repeat the alert.
        int& waiting = _undelivered[static_cast<std::size_t>(t)];
        if (waiting > 0) waiting = PlaceReward(static_cast<ResourceType>(t), waiting, drop);
    }
}

}  // namespace Tolvaran::Sim::Missions
