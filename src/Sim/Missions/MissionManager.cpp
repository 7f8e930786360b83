/*
 * Takes missions from request to pending launch to active mission, and counts them down day by
 * day. RequestMissionFromSite checks a request and posts one personal task for each member;
 * LaunchFromTask records the arrivals, and the last one starts the mission. OnNewDay resolves
 * missions that have run out, then reviews the plans still waiting. Within a plan, LaunchTasks
 * follows the order of AssignedCrew, and ReadyCrew holds those of them who have arrived. Saves
 * store crew as positions in the crew manager's list, so that list must be back in the same order
 * before ApplySaveState runs.
 */
#include "Sim/Missions/MissionManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/SceneObject.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Missions/MissionRefusals.h"

namespace Tolvaran::Sim::Missions {

using Agents::CrewMember;
using Engine::CellCoord;

namespace {

// Only x and y count; the third coordinate is left out. From (1, 2) to (4, 0) the distance is 3 +
// 2 = 5.
int Manhattan(CellCoord a, CellCoord b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool Contains(const std::vector<CrewMember*>& list, const CrewMember* crew) {
    return std::find(list.begin(), list.end(), crew) != list.end();
}

// The walkable cell nearest `from` (ties: the first in grid order), or false when none.
bool TryFindNearestWalkable(const Grid::GridData& grid, CellCoord from, CellCoord& found) {
    // INT_MAX doubles as the mark for nothing found yet. `found` is written only on a hit, so a
    // caller's preset value survives a false return.
    int best = INT_MAX;
    for (CellCoord cell : grid.AllCellsInBounds()) {
        if (!grid.PeekCell(cell).IsWalkable()) continue;
        int d = Manhattan(cell, from);
        if (d < best) {
            best = d;
            found = cell;
        }
    }
    return best != INT_MAX;
}

}  // namespace

void MissionManager::Awake() {
    _difficulty = RunDifficulty::Current(GetHost());
    if (missionSites.empty()) missionSites = DefaultMissionSites();
}

// --- sites ------------------------------------------------------------------------------------

bool MissionManager::TryGetSite(int siteId, const MissionSiteDefinition*& site) const {
    // Cleared first, so a failed lookup leaves null and not the caller's old pointer. On success
    // the pointer is borrowed from missionSites and holds only while the list keeps that site.
    site = nullptr;
    for (const auto& s : missionSites)
        if (s && s->siteId == siteId) {
            site = s.get();
            return true;
        }
    return false;
}

bool MissionManager::TryFindSiteByFocus(MissionFocus focus, const MissionSiteDefinition*& site) const {
    site = nullptr;
    for (const auto& s : missionSites)
        if (s && s->focus == focus) {
            site = s.get();
            return true;
        }
    return false;
}

bool MissionManager::IsDurationAllowed(int siteId, int durationDays) const {
    const MissionSiteDefinition* site = nullptr;
    if (!TryGetSite(siteId, site) || site->allowedDurations.empty()) return false;
    const auto& d = site->allowedDurations;
    return std::find(d.begin(), d.end(), durationDays) != d.end();
}

std::vector<int> MissionManager::GetAllowedDurations(int siteId) const {
    const MissionSiteDefinition* site = nullptr;
    return TryGetSite(siteId, site) ? site->allowedDurations : std::vector<int>{};
}

// --- conditions -------------------------------------------------------------------------------

bool MissionManager::CanLaunchMission(int durationDays) const {
    // The end day must fall strictly before the forced launch. With forcedLaunchDay 300 and a
    // 5-day mission, day 294 passes (299 < 300) and day 295 does not (300 < 300).
    return _currentDay + durationDays < forcedLaunchDay && crewManager && crewManager->AliveCount() > 0;
}

bool MissionManager::CanRequestMission(int durationDays, int assignedCrewCount) const {
    if (assignedCrewCount <= 0 || !CanLaunchMission(durationDays)) return false;
    if (!build || !jobs || !crewManager) return false;
    std::vector<CellCoord> cells;
    return TryGetAnyCommandWorkCells(cells);
}

float MissionManager::CrewRewardMultiplier(int crewCount) {
    if (crewCount < 2) return 1.0f;
    // The bonus grows with crew size but levels off towards a total of 1.6: two people give 1 +
    // 0.6 * (1 - e^-0.55), about 1.25, and three give about 1.40.
    return 1.0f + 0.6f * (1.0f - std::exp(-0.55f * static_cast<float>(crewCount - 1)));
}

bool MissionManager::TryGetAnyCommandWorkCells(std::vector<CellCoord>& workCells) const {
    workCells.clear();
    if (!build || !build->Grid()) return false;
    const Grid::GridData& grid = *build->Grid();
    for (CellCoord cell : grid.AllCellsInBounds()) {
        if (grid.PeekCell(cell).Object != Grid::ObjectType::Command) continue;
        for (CellCoord candidate : build->GetPotentialWorkCells(cell)) {
            // Command cells close together can share work cells, so one already listed is skipped.
            // The list follows grid order, and callers take its front as the launch or arrival
            // cell.
            if (std::find(workCells.begin(), workCells.end(), candidate) != workCells.end()) continue;
            if (grid.IsInsideBounds(candidate) && grid.PeekCell(candidate).IsWalkable()) workCells.push_back(candidate);
        }
    }
    return !workCells.empty();
}

CellCoord MissionManager::FindAnyCommandCellOrFallback() const {
    if (!build || !build->Grid()) return {0, 0, 0};
    const Grid::GridData& grid = *build->Grid();
    for (CellCoord cell : grid.AllCellsInBounds())
        if (grid.PeekCell(cell).Object == Grid::ObjectType::Command) return cell;
    // No Command Core: (0, 0, 0) may be open space, so the nearest floor stands in for it.
    CellCoord floor{0, 0, 0};
    return TryFindNearestWalkable(grid, {0, 0, 0}, floor) ? floor : CellCoord{0, 0, 0};
}

CellCoord MissionManager::FindCrewArrivalCell() const {
    std::vector<CellCoord> launchCells;
    if (TryGetAnyCommandWorkCells(launchCells)) return launchCells.front();
    CellCoord drop = FindAnyCommandCellOrFallback();
    if (!build || !build->Grid()) return drop;
    CellCoord floor = drop;
    // A Command Core can exist with no standable cell beside it. The drop is then the core's own
    // cell, so the search moves the arrival on to real floor.
    return TryFindNearestWalkable(*build->Grid(), drop, floor) ? floor : drop;
}

// --- requests ---------------------------------------------------------------------------------

bool MissionManager::IsTakenByAnotherPlan(const CrewMember* crew) const {
    // A new plan enters _pending only after its tasks are made, so during a request its own
    // members do not count as taken.
    for (const auto& plan : _pending)
        if (Contains(plan.AssignedCrew, crew)) return true;
    return false;
}

std::vector<CrewMember*> MissionManager::EligibleCrew(const std::vector<CrewMember*>& selected) const {
    std::vector<CrewMember*> eligible;
    for (CrewMember* m : selected) {
        // Unfit picks are left out without a message and a member picked twice counts once, so a
        // plan may hold fewer people than were selected.
        if (!m || !m->IsAlive || m->IsOnMission || Contains(eligible, m) || IsTakenByAnotherPlan(m)) continue;
        eligible.push_back(m);
    }
    return eligible;
}

// The first failed check gives the text, and later checks rely on earlier ones: the site must be
// known before its title is used, and the managers present before the crew are looked up. Nothing
// is changed here, so the same call can serve as a preview and as the gate in
// RequestMissionFromSite.
std::string MissionManager::RequestRefusal(int siteId, int durationDays,
                                           const std::vector<CrewMember*>& selectedCrew) const {
    using namespace Refusals;
    const MissionSiteDefinition* site = nullptr;
    if (!TryGetSite(siteId, site)) return kUnknownSite;
    if (!IsDurationAllowed(siteId, durationDays)) return Engine::Format(kDurationNotAllowed, {site->title, durationDays});
    if (selectedCrew.empty()) return kNoCrewSelected;
    if (!build || !jobs || !crewManager) return kMissingSystems;
    // This is the reverse of the day test in CanLaunchMission. The two must change together, or a
    // plan could be accepted that StartPendingMission then refuses to start.
    if (_currentDay + durationDays >= forcedLaunchDay) return Engine::Format(kTooLate, {durationDays, forcedLaunchDay});
    if (crewManager->AliveCount() <= 0) return kNoAliveCrew;
    std::vector<CellCoord> cells;
    if (!TryGetAnyCommandWorkCells(cells)) {
        const Grid::GridData* grid = build->Grid();
        bool hasCore = false;
        if (grid)
            for (CellCoord c : grid->AllCellsInBounds())
                if (grid->PeekCell(c).Object == Grid::ObjectType::Command) {
                    hasCore = true;
                    break;
                }
        return hasCore ? kNoStandableCell : kNoCommandCore;
    }
    // One eligible member is enough to go on, but each eligible one must have an active pawn,
    // since each gets a launch task of their own.
    std::vector<CrewMember*> eligible = EligibleCrew(selectedCrew);
    if (eligible.empty()) return kNoEligibleCrew;
    for (CrewMember* m : eligible) {
        Agents::PawnAgent* pawn = crewManager->GetPawnFor(m);
        if (!pawn || !pawn->Object().ActiveSelf()) return Engine::Format(kNoPawn, {m->Name});
    }
    return {};
}

std::string MissionManager::QuickRequestRefusal(int durationDays, MissionFocus focus) const {
    if (!crewManager) return Refusals::kMissingSystems;
    CrewMember* first = nullptr;
    // Picks the first free member in crew order. RequestMission repeats this search after the
    // check, so both must keep the same test, or the member checked would not be the one sent.
    for (const auto& m : crewManager->Crew())
        if (m->IsAlive && !m->IsOnMission && !IsTakenByAnotherPlan(m.get())) {
            first = m.get();
            break;
        }
    if (!first) return Refusals::kNoAvailableCrew;
    const MissionSiteDefinition* site = nullptr;
    if (!TryFindSiteByFocus(focus, site)) return Engine::Format(Refusals::kNoSiteForFocus, {MissionFocusName(focus)});
    return RequestRefusal(site->siteId, durationDays, {first});
}

bool MissionManager::RequestMissionFromSite(int siteId, int durationDays, const std::vector<CrewMember*>& selectedCrew,
                                            std::string* reason) {
    std::string refusal = RequestRefusal(siteId, durationDays, selectedCrew);
    if (!refusal.empty()) {
        if (reason) *reason = refusal;
        return false;
    }
    const MissionSiteDefinition* site = nullptr;
    TryGetSite(siteId, site);
    // One shared list serves the tasks of all members. It has a front element, because
    // RequestRefusal has just found cells with the same search.
    auto workCells = std::make_shared<Jobs::WorkCellList>();
    TryGetAnyCommandWorkCells(*workCells);

    PendingLaunch plan;
    plan.PlanId = _nextPlanId++;
    plan.SiteId = siteId;
    plan.Focus = site->focus;
    plan.Title = site->title;
    plan.DurationDays = durationDays;
    plan.LaunchCell = workCells->front();
    plan.AssignedCrew = EligibleCrew(selectedCrew);
    plan.RequestedOnDay = _currentDay;
    for (CrewMember* m : plan.AssignedCrew) {
        if (CreatePersonalLaunchTask(plan, *m, workCells)) continue;
        // A half-made plan would send some crew walking for nothing: take their tasks back.
        for (auto& task : plan.LaunchTasks)
            if (task) jobs->RemoveTask(task);
        if (reason) *reason = Engine::Format(Refusals::kNoPawn, {m->Name});
        return false;
    }
    // The plan joins the list only once each member has a task, so a failed request leaves nothing
    // behind in _pending.
    _pending.push_back(std::move(plan));
    OnMissionsChanged.Raise();
    return true;
}

// Posts the task that brings one member to a launch cell, or returns false with nothing posted
// when there is no active pawn or no cell. The plan id on the task leads LaunchFromTask back to
// this plan, and the owner id lets FindPostedLaunchTask recognise the task later.
bool MissionManager::CreatePersonalLaunchTask(PendingLaunch& plan, CrewMember& crew,
                                              const Jobs::WorkCellListPtr& workCells) {
    if (!jobs || !crewManager || !workCells || workCells->empty()) return false;
    Agents::PawnAgent* pawn = crewManager->GetPawnFor(&crew);
    if (!pawn || !pawn->Object().ActiveSelf()) return false;
    auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::LaunchMission, workCells->front(), workCells,
                                                launchTaskPriority, 2.0f);
    task->IsPersonal = true;
    // The worker's own id: after a load it is the saved one, not the new object's.
    const auto* worker = pawn->Object().GetComponent<Agents::PawnWorker>();
    task->OwnerPawnId = worker ? worker->PawnId() : pawn->Object().Id();
    task->MissionDurationDays = plan.DurationDays;
    task->MissionFocus = plan.Focus;
    task->MissionPlanId = plan.PlanId;
    jobs->AddTask(task);
    // Keep the task in the member's slot (the slots follow AssignedCrew).
    auto it = std::find(plan.AssignedCrew.begin(), plan.AssignedCrew.end(), &crew);
    std::size_t index = static_cast<std::size_t>(it - plan.AssignedCrew.begin());
    if (plan.LaunchTasks.size() < plan.AssignedCrew.size()) plan.LaunchTasks.resize(plan.AssignedCrew.size());
    if (index < plan.LaunchTasks.size()) plan.LaunchTasks[index] = task;
    return true;
}

bool MissionManager::RequestMission(int durationDays, MissionFocus focus, std::string* reason) {
    std::string refusal = QuickRequestRefusal(durationDays, focus);
    if (!refusal.empty()) {
        if (reason) *reason = refusal;
        return false;
    }
    // The check above passed with the same tests, so a member and a site are found again here, and
    // both are used without another null check.
    CrewMember* first = nullptr;
    for (const auto& m : crewManager->Crew())
        if (m->IsAlive && !m->IsOnMission && !IsTakenByAnotherPlan(m.get())) {
            first = m.get();
            break;
        }
    const MissionSiteDefinition* site = nullptr;
    TryFindSiteByFocus(focus, site);
    return RequestMissionFromSite(site->siteId, durationDays, {first}, reason);
}

// --- leaving the ship -------------------------------------------------------------------------

PendingLaunch* MissionManager::FindPlan(int planId) {
    for (auto& plan : _pending)
        if (plan.PlanId == planId) return &plan;
    return nullptr;
}

void MissionManager::LaunchFromTask(const Jobs::JobTask& t, CrewMember& crew) {
    if (t.MissionPlanId >= 0) {
        PendingLaunch* plan = FindPlan(t.MissionPlanId);
        // A task may outlast its plan or its member's place in it; such an arrival changes
        // nothing.
        if (!plan || !Contains(plan->AssignedCrew, &crew)) return;
        // A member counts once even if the call repeats. Otherwise two reports from one person
        // could start a two-person plan.
        if (!Contains(plan->ReadyCrew, &crew)) plan->ReadyCrew.push_back(&crew);
        // With three assigned, the first two arrivals only add to ReadyCrew and the third starts
        // the mission. If the start is refused, the plan stays pending until the daily review.
        if (plan->ReadyCrew.size() >= plan->AssignedCrew.size()) StartPendingMission(plan->PlanId);
        return;
    }
    // A launch task that belongs to no plan sends its crew member off alone at once.
    if (!CanLaunchMission(t.MissionDurationDays)) return;
    if (crewManager) crewManager->SetCrewOnMission(&crew, true);
    ActiveMission m;
    m.DaysRemaining = m.OriginalDurationDays = t.MissionDurationDays;
    m.Focus = t.MissionFocus;
    m.SiteTitle = MissionFocusName(t.MissionFocus);
    m.AssignedCrew = {&crew};
    _active.push_back(std::move(m));
    OnMissionsChanged.Raise();
}

void MissionManager::StartPendingMission(int planId) {
    PendingLaunch* found = FindPlan(planId);
    if (!found || !CanLaunchMission(found->DurationDays)) return;
    // This is a copy because the erase below removes the stored plan and leaves `found` invalid.
    PendingLaunch plan = *found;
    std::erase_if(_pending, [planId](const PendingLaunch& p) { return p.PlanId == planId; });

    std::vector<CrewMember*> leaving;
    // A member may have died after arriving. Only the living leave, and with nobody left the plan
    // ends without a mission.
    for (CrewMember* m : plan.AssignedCrew)
        if (m && m->IsAlive) leaving.push_back(m);
    for (auto& task : plan.LaunchTasks)
        if (task && jobs && !task->Cancelled) jobs->RemoveTask(task);
    if (leaving.empty()) {
        OnMissionsChanged.Raise();
        return;
    }
    for (CrewMember* m : leaving) crewManager->SetCrewOnMission(m, true);
    ActiveMission m;
    m.DaysRemaining = m.OriginalDurationDays = plan.DurationDays;
    m.Focus = plan.Focus;
    m.SiteTitle = plan.Title;
    m.AssignedCrew = leaving;
    _active.push_back(std::move(m));
    PushAlert(Engine::Format("Mission launched: {0} ({1}d)", {plan.Title, plan.DurationDays}),
              Alerts::AlertType::MissionComplete);
    OnMissionsChanged.Raise();
}

// --- the day ----------------------------------------------------------------------------------

void MissionManager::OnNewDay(int day) {
    // Set first, since CanLaunchMission and the waiting time in the review both read it.
    _currentDay = day;
    // Latest-started first, so missions ending on the same day resolve in that order.
    for (int i = static_cast<int>(_active.size()) - 1; i >= 0; --i) {
        ActiveMission& m = _active[static_cast<std::size_t>(i)];
        // The new day is taken off before the test: a 3-day mission started on day 10 goes to 2, 1
        // and 0 on days 11, 12 and 13 and resolves on day 13, matching the end day
        // CanLaunchMission works out.
        m.DaysRemaining -= 1;
        if (m.DaysRemaining > 0) continue;
        // Moved out and erased before it resolves, so CompleteMission gets a mission that is no
        // longer listed as active. Going from the back keeps the erase from skipping an entry.
        ActiveMission done = std::move(m);
        _active.erase(_active.begin() + i);
        CompleteMission(done);
        OnMissionsChanged.Raise();
    }
    ReviewPendingLaunches();
    PlaceUndeliveredRewards();
}

// Takes one member out of all three lists together, so the slots of LaunchTasks still match
// AssignedCrew. The index must lie within AssignedCrew; LaunchTasks may be shorter and is tested.
// Later members move down one place, so callers either go from the back or drop index 0
// repeatedly.
void MissionManager::DropFromPlan(PendingLaunch& plan, std::size_t index) {
    if (index < plan.LaunchTasks.size()) {
        if (plan.LaunchTasks[index] && jobs) jobs->RemoveTask(plan.LaunchTasks[index]);
        plan.LaunchTasks.erase(plan.LaunchTasks.begin() + static_cast<std::ptrdiff_t>(index));
    }
    CrewMember* m = plan.AssignedCrew[index];
    plan.AssignedCrew.erase(plan.AssignedCrew.begin() + static_cast<std::ptrdiff_t>(index));
    std::erase(plan.ReadyCrew, m);
}

// Matches on the plan's id and the worker's own id, the same pair CreatePersonalLaunchTask writes
// on the task. Without a pawn or a worker there is no id to compare, and the result is null.
Jobs::JobTaskPtr MissionManager::FindPostedLaunchTask(const PendingLaunch& plan, CrewMember& crew) const {
    if (!jobs || !crewManager) return nullptr;
    Agents::PawnAgent* pawn = crewManager->GetPawnFor(&crew);
    const auto* worker = pawn ? pawn->Object().GetComponent<Agents::PawnWorker>() : nullptr;
    if (!worker) return nullptr;
    for (const Jobs::JobTaskPtr& t : jobs->Tasks())
        if (t && !t->Cancelled && t->Type == Jobs::TaskType::LaunchMission && t->MissionPlanId == plan.PlanId &&
            t->OwnerPawnId == worker->PawnId())
            return t;
    return nullptr;
}

// A member still to arrive needs a live launch task on the board: one lost (the board was
// cleared by a load, say) is made again while the member's pawn is on the ship.
bool MissionManager::EnsureLaunchTask(PendingLaunch& plan, std::size_t index) {
    // This also protects the reference taken next: CreatePersonalLaunchTask then finds the slots
    // long enough and does not resize them.
    if (plan.LaunchTasks.size() < plan.AssignedCrew.size()) plan.LaunchTasks.resize(plan.AssignedCrew.size());
    Jobs::JobTaskPtr& task = plan.LaunchTasks[index];
    // A filled slot is no proof that the task is still posted, because the plan's shared pointer
    // keeps it alive after the board has dropped it. The board itself is searched.
    if (task && !task->Cancelled && jobs) {
        const auto& tasks = jobs->Tasks();
        if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) return true;
    }
    // A loaded board brings the member's launch task back: take it instead of posting another.
    if (Jobs::JobTaskPtr posted = FindPostedLaunchTask(plan, *plan.AssignedCrew[index])) {
        task = std::move(posted);
        return true;
    }
    // The cells are looked up afresh, as the layout may have changed since the request. A false
    // result, for want of a cell or a pawn, makes the review drop the member.
    auto workCells = std::make_shared<Jobs::WorkCellList>();
    if (!TryGetAnyCommandWorkCells(*workCells)) return false;
    return CreatePersonalLaunchTask(plan, *plan.AssignedCrew[index], workCells);
}

// Settles pending launches that cannot complete as they stand: members who died or left on
// another mission are dropped, lost tasks are made again, a plan that waited too long goes
// with whoever arrived, and one that can no longer end before the forced launch is called off.
void MissionManager::ReviewPendingLaunches() {
    bool changed = false;
    // Starts wait until after the loop, because StartPendingMission erases from _pending and would
    // upset `p` and `plan`.
    std::vector<int> toStart;
    // The loop header has no step: an erase moves the next plan into slot p, so p grows only when
    // the plan stays.
    for (std::size_t p = 0; p < _pending.size();) {
        PendingLaunch& plan = _pending[p];
        if (!CanLaunchMission(plan.DurationDays)) {
            PushAlert(Engine::Format("Mission called off: {0} would not end before the forced launch.", {plan.Title}),
                      Alerts::AlertType::MissionDelayed);
            while (!plan.AssignedCrew.empty()) DropFromPlan(plan, 0);
        }
        // With a limit of 3, a plan requested on day 10 is overdue from day 13. A plan emptied
        // just above skips the member loop and is erased further down.
        bool overdue = _currentDay - plan.RequestedOnDay >= pendingLaunchLimitDays;
        int leftBehind = 0;
        // Runs back to front because DropFromPlan shifts later members down; the indices still to
        // be visited stay correct.
        for (std::size_t i = plan.AssignedCrew.size(); i-- > 0;) {
            CrewMember* m = plan.AssignedCrew[i];
            bool ready = Contains(plan.ReadyCrew, m);
            bool gone = !m->IsAlive || m->IsOnMission;
            if (!gone && !ready && overdue) ++leftBehind;
            // The order of the tests matters: EnsureLaunchTask can post a task, so it is reached
            // only for a member who is still available, not ready and not overdue. Ready members
            // stay however long the plan has waited.
            if (gone || (!ready && (overdue || !EnsureLaunchTask(plan, i)))) {
                DropFromPlan(plan, i);
                changed = true;
            }
        }
        if (leftBehind > 0 && !plan.AssignedCrew.empty())
            PushAlert(Engine::Format("{0}: {1} crew could not reach the Command Core and stay aboard.",
                                     {plan.Title, leftBehind}),
                      Alerts::AlertType::MissionDelayed);
        if (plan.AssignedCrew.empty()) {
            if (leftBehind > 0)
                PushAlert(Engine::Format("Mission called off: no crew reached the Command Core for {0}.", {plan.Title}),
                          Alerts::AlertType::MissionDelayed);
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(p));
            changed = true;
            continue;
        }
        // Dropping the missing can complete a plan: with two of three ready and the third dropped,
        // 2 >= 2 lets it start.
        if (plan.ReadyCrew.size() >= plan.AssignedCrew.size()) toStart.push_back(plan.PlanId);
        ++p;
    }
    for (int planId : toStart) StartPendingMission(planId);
    if (changed) OnMissionsChanged.Raise();
}

// --- persistence ------------------------------------------------------------------------------

int MissionManager::CrewIndex(const CrewMember* crew) const {
    if (!crewManager || !crew) return -1;
    const auto& list = crewManager->Crew();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == crew) return static_cast<int>(i);
    return -1;
}

CrewMember* MissionManager::CrewAt(int index) const {
    if (!crewManager || index < 0 || index >= static_cast<int>(crewManager->Crew().size())) return nullptr;
    return crewManager->Crew()[static_cast<std::size_t>(index)].get();
}

void MissionManager::CaptureSaveState(MissionSaveState& out) const {
    out = MissionSaveState{};
    out.collapsePressure = _collapsePressure;
    out.collapseEscalationModifier = _collapseEscalationModifier;
    out.completedMissions = _completedMissions;
    out.completedFuelRaids = _completedFuelRaids;
    out.completedPersonnelExtractions = _completedPersonnelExtractions;
    out.currentDay = _currentDay;
    out.nextPlanId = _nextPlanId;
    // Pointers mean nothing in a later session, so crew are written as list positions; members no
    // longer in the list are left out.
    auto indices = [this](const std::vector<CrewMember*>& crew) {
        std::vector<int> out;
        for (CrewMember* m : crew)
            if (int i = CrewIndex(m); i >= 0) out.push_back(i);
        return out;
    };
    for (const auto& m : _active)
        out.active.push_back({m.DaysRemaining, m.OriginalDurationDays, m.Focus, m.SiteTitle, indices(m.AssignedCrew)});
    for (const auto& p : _pending)
        out.pending.push_back({p.PlanId, p.SiteId, p.Focus, p.Title, p.DurationDays, p.LaunchCell,
                               indices(p.AssignedCrew), indices(p.ReadyCrew), p.RequestedOnDay});
    for (int t = 0; t < Core::kResourceTypeCount; ++t)
        if (_undelivered[static_cast<std::size_t>(t)] > 0)
            out.undelivered.push_back({t, _undelivered[static_cast<std::size_t>(t)]});
}

void MissionManager::ApplySaveState(const MissionSaveState& in) {
    _collapsePressure = std::max(0.0f, in.collapsePressure);
    _collapseEscalationModifier = std::max(0.0f, in.collapseEscalationModifier);
    _completedMissions = std::max(0, in.completedMissions);
    _completedFuelRaids = std::max(0, in.completedFuelRaids);
    _completedPersonnelExtractions = std::max(0, in.completedPersonnelExtractions);
    _currentDay = std::max(0, in.currentDay);
    _nextPlanId = std::max(1, in.nextPlanId);
    // Out-of-range and repeated positions fall out here: {1, 1, 99} with five crew gives one
    // member. Repeats would distort the size comparison that decides when a plan starts.
    auto members = [this](const std::vector<int>& indices) {
        std::vector<CrewMember*> out;
        for (int i : indices)
            if (CrewMember* m = CrewAt(i); m && !Contains(out, m)) out.push_back(m);
        return out;
    };
    _active.clear();
    for (const auto& s : in.active) {
        ActiveMission m{s.daysRemaining, s.originalDurationDays, s.focus, s.siteTitle, members(s.crew)};
        // The flag keeps these members out of EligibleCrew while they are away.
        for (CrewMember* c : m.AssignedCrew) c->IsOnMission = true;
        _active.push_back(std::move(m));
    }
    // Launch tasks are not saved (the job board restarts empty); the next day's review makes
    // them again for every member still to arrive.
    _pending.clear();
    for (const auto& s : in.pending) {
        PendingLaunch p;
        p.PlanId = s.planId;
        p.SiteId = s.siteId;
        p.Focus = s.focus;
        p.Title = s.title;
        p.DurationDays = s.durationDays;
        p.LaunchCell = s.launchCell;
        p.AssignedCrew = members(s.assignedCrew);
        // ReadyCrew must stay within AssignedCrew. An extra entry would raise the count and start
        // the mission before everyone had arrived.
        for (CrewMember* m : members(s.readyCrew))
            if (Contains(p.AssignedCrew, m)) p.ReadyCrew.push_back(m);
        // Null slots, one for each member, keep both lists matched until tasks are found or made.
        p.LaunchTasks.resize(p.AssignedCrew.size());
        p.RequestedOnDay = s.requestedOnDay;
        if (!p.AssignedCrew.empty()) _pending.push_back(std::move(p));
        // Keeps new ids above those of the restored plans even if the saved counter lags behind: a
        // saved plan 7 pushes it to at least 8.
        _nextPlanId = std::max(_nextPlanId, s.planId + 1);
    }
    // Amounts are added onto zero, so repeated entries for one type sum up, while unknown types
    // and amounts not above zero are skipped.
    _undelivered.fill(0);
    for (const auto& u : in.undelivered)
        if (u.resourceType >= 0 && u.resourceType < Core::kResourceTypeCount && u.amount > 0)
            _undelivered[static_cast<std::size_t>(u.resourceType)] += u.amount;
    OnMissionsChanged.Raise();
}

// --- alerts and chance ------------------------------------------------------------------------

void MissionManager::PushAlert(const std::string& text, Alerts::AlertType type) {
    if (!alerts) return;
    Alerts::AlertData alert;
    alert.Type = type;
    alert.Message = text;
    alerts->Push(alert);
}

float MissionManager::U() { return GetHost().random.Value(); }

}  // namespace Tolvaran::Sim::Missions
