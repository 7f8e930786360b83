/*
 * Puts one crew member's state into words for their row. RowTextFor tests for dead, then away on a
 * mission, then without a pawn, and returns at the first that holds, so the fields not reached
 * stay empty: a dead member has no needs, and only a present one gets a task and a countdown.
 */
#include "UI/Crew/CrewRowText.h"

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Engine/Format.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/Missions/MissionRecords.h"
#include "UI/PawnText.h"
#include "UI/Percent.h"
#include "UI/SuitCountdownText.h"

namespace Tolvaran::UI::Crew {

using Engine::Format;

namespace {

// Compares addresses, not names, so `member` has to be the same object the mission's crew list
// points to; two members who share a name are not mixed up.
const Sim::Missions::ActiveMission* MissionOf(const Agents::CrewMember& member,
                                              const std::vector<Sim::Missions::ActiveMission>* missions) {
    if (!missions) return nullptr;
    for (const auto& mission : *missions)
        for (const Agents::CrewMember* m : mission.AssignedCrew)
            if (m == &member) return &mission;
    return nullptr;
}

// The first loss with the member's name gives the cause and day; with no record or no match the
// text is just "Dead".
std::string DeathText(const Agents::CrewMember& member, const Sim::LifeSupport::LifeSupportRecord* record) {
    if (record)
        for (const auto& loss : record->Losses())
            if (loss.name == member.Name) {
                const char* cause = loss.cause == "air" ? "out of air" : loss.cause == "food" ? "starved" : "lost";
                return Format("Dead: {0} on day {1}", {cause, loss.day});
            }
    return "Dead";
}

std::string NeedsText(const Agents::CrewMember& m) {
    std::string text = Format("Breath {0}%  Hunger {1}%  Rest {2}%",
                              {RoundedPercent(m.Breath), RoundedPercent(m.Hunger), RoundedPercent(m.Sleep)});
    text += m.HasSuit ? Format("  Suit {0}%", {RoundedPercent(m.SuitOxygen)}) : std::string("  No suit");
    return text;
}

}  // namespace

CrewRowText RowTextFor(const Agents::CrewMember& member, const Agents::CrewManager& crew, int today,
                       const std::vector<Sim::Missions::ActiveMission>* missions,
                       const Sim::LifeSupport::LifeSupportRecord* record) {
    CrewRowText row;
    row.name = member.Name;
    if (!member.IsAlive) {
        row.dead = true;
        row.where = DeathText(member, record);
        return row;
    }
    row.needs = NeedsText(member);
    if (member.IsOnMission) {
        const Sim::Missions::ActiveMission* mission = MissionOf(member, missions);
        // The return day is counted from today: on day 38 with 3 days remaining it reads "back on
        // day 41".
        row.where = mission ? Format("Away: {0}, back on day {1}", {mission->SiteTitle, today + mission->DaysRemaining})
                            : std::string("Away on a mission");
        return row;
    }
    const Agents::PawnAgent* pawn = crew.GetPawnFor(&member);
    if (!pawn) {
        row.where = "Not on the ship yet";
        return row;
    }
    row.present = true;
    const int room = pawn->CurrentRoomId();
    // Room ids start at 0, so room 0 counts as inside and only a negative id reads as outside.
    row.where = room >= 0 ? Format("Room {0}", {room}) : std::string("Outside the hull");
    row.doing = PawnDoing(*pawn);
    row.countdown = SuitCountdownText(crew, member);  // the same words as the inspector's
    return row;
}

}  // namespace Tolvaran::UI::Crew
