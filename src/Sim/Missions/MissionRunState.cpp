/*
 * Connects the mission manager to the run's save file, state hash, run report and invariant check.
 * Saving and hashing both read a snapshot filled by CaptureSaveState; loading builds such a
 * snapshot from the file and hands it over whole through ApplySaveState. The report and the
 * invariant check read the manager's live state instead. Nothing is stored here, so each call
 * reflects the missions as they stand.
 */
#include "Sim/Missions/MissionRunState.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"
#include "Sim/Missions/MissionManager.h"

namespace Tolvaran::Sim::Missions {

void MissionRunState::CaptureFileRecords(Run::SaveFileRecords& file) const {
    auto* saved = file.Find<SavedMissionKeys>();
    if (!saved) return;
    MissionSaveState state;
    _missions.CaptureSaveState(state);
    saved->collapsePressure = state.collapsePressure;
    saved->collapseEscalationModifier = state.collapseEscalationModifier;
    saved->completed = state.completedMissions;
    saved->fuelRaids = state.completedFuelRaids;
    saved->personnelExtractions = state.completedPersonnelExtractions;
    saved->currentDay = state.currentDay;
    // Moved last, because the single values above are still read from the snapshot.
    saved->underWay = std::move(state);
}

// The counts from the file's keys; the missions under way from their record when the file has
// it, otherwise none are under way.
void MissionRunState::RestoreFileRecords(const Run::SaveFileRecords& file) {
    const auto* saved = file.Find<SavedMissionKeys>();
    if (!saved) return;
    MissionSaveState state = saved->underWay.value_or(MissionSaveState{});
    // The record under way carries these six values too, but the file's own keys overwrite them,
    // so the keys decide if the two differ. A file without the record starts from a default
    // snapshot, with empty lists and nextPlanId 1.
    state.collapsePressure = saved->collapsePressure;
    state.collapseEscalationModifier = saved->collapseEscalationModifier;
    state.completedMissions = saved->completed;
    state.completedFuelRaids = saved->fuelRaids;
    state.completedPersonnelExtractions = saved->personnelExtractions;
    state.currentDay = saved->currentDay;
    _missions.ApplySaveState(state);
}

// Refuses whatever JSON it is given, since CaptureState only yields null. The missions come back
// through RestoreFileRecords.
bool MissionRunState::RestoreState(const Engine::Json&, std::string& reason) {
    reason = "the missions are not saved yet";
    return false;
}

// Works from the saved form, where crew are roster places. Hashing the live pointers would give
// different results for equal states.
void MissionRunState::AddToStateHash(Run::StateHasher& h) const {
    MissionSaveState state;
    _missions.CaptureSaveState(state);
    for (float f : {state.collapsePressure, state.collapseEscalationModifier}) h.AddFloat(f);
    for (int i : {state.completedMissions, state.completedFuelRaids, state.completedPersonnelExtractions,
                  state.currentDay, state.nextPlanId})
        h.AddInt(i);
    for (const auto& m : state.active) {
        h.AddInt(m.daysRemaining);
        h.AddInt(static_cast<int>(m.focus));
        for (int c : m.crew) h.AddInt(c);
    }
    for (const auto& p : state.pending) {
        h.AddInt(p.planId);
        for (int c : p.assignedCrew) h.AddInt(c);
        for (int c : p.readyCrew) h.AddInt(c);
    }
    for (const auto& u : state.undelivered) h.AddInt(u.amount);
}

void MissionRunState::AddToRunReport(Engine::Json& report) const {
    int undelivered = 0;
    for (int amount : _missions.UndeliveredRewards()) undelivered += amount;
    report["missions"] = {{"completed", _missions.CompletedMissionCount()},
                          {"fuelRaids", _missions.CompletedFuelRaidCount()},
                          {"extractions", _missions.CompletedPersonnelExtractionCount()},
                          {"active", static_cast<int>(_missions.ActiveMissions().size())},
                          {"pending", static_cast<int>(_missions.PendingLaunches().size())},
                          {"collapsePressure", _missions.CollapsePressure()},
                          {"escalationModifier", _missions.CollapseEscalationModifier()},
                          {"undeliveredRewards", undelivered}};
}

// Adds one message per broken rule and leaves the list untouched when all hold. The first loop
// goes from missions to their crew, the second from crew to missions, so a mismatch on either side
// is found.
void MissionRunState::CheckInvariants(std::vector<std::string>& out) {
    for (const auto& m : _missions.ActiveMissions()) {
        if (m.DaysRemaining <= 0) out.push_back("mission " + m.SiteTitle + " has run out of days unresolved");
        // Dead members may stay on the list without being marked away; only a living one aboard is
        // a breach.
        for (const auto* member : m.AssignedCrew)
            if (member && member->IsAlive && !member->IsOnMission)
                out.push_back(member->Name + " is on mission " + m.SiteTitle + " but aboard");
    }
    for (const auto& member : _crew.Crew()) {
        if (!member->IsOnMission) continue;
        Agents::PawnAgent* pawn = _crew.GetPawnFor(member.get());
        if (pawn && pawn->IsActiveAndEnabled()) out.push_back(member->Name + " is away on a mission with a live pawn");
        bool listed = false;
        // Only active missions count here. A member who is marked away while merely assigned to a
        // pending launch is reported.
        for (const auto& m : _missions.ActiveMissions())
            listed = listed || std::find(m.AssignedCrew.begin(), m.AssignedCrew.end(), member.get()) != m.AssignedCrew.end();
        if (!listed) out.push_back(member->Name + " is away but on no active mission");
    }
}

}  // namespace Tolvaran::Sim::Missions
