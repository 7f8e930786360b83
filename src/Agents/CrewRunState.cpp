/*
 * Saves, restores, hashes, reports and checks the crew's state for a run. The crew records travel
 * in the save file's SavedCrew, while the JSON state holds what each worker was doing, tied to the
 * roster purely by position in the list. RestoreFileRecords must therefore run before
 * RestoreState: it rebuilds roster and pawns, and doing so later would throw the restored workers
 * away. The job board must hold the saved tasks by then too, since worker records are read against
 * it. RestoreState makes its checks first and changes workers only at the end.
 */
#include "Agents/CrewRunState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Agents/WorkerFlightRecord.h"
#include "Engine/CellText.h"
#include "Engine/JsonRead.h"
#include "Jobs/JobManager.h"
#include "Engine/GridLayout.h"
#include "Engine/SceneObject.h"
#include "Grid/GridData.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Agents {

namespace {

using Engine::CellText;

// More crew than any roster holds: a longer list is a damaged record.
constexpr std::size_t kMaxCrew = 1000;

// NaN counts as out of range, since comparisons with it are false.
bool NeedInRange(float v) { return v >= 0.0f && v <= 1.0f && !std::isnan(v); }

Engine::Json MemberReport(const CrewMember& m) {
    return {{"name", m.Name},
            {"alive", m.IsAlive},
            {"onMission", m.IsOnMission},
            {"hunger", m.Hunger},
            {"sleep", m.Sleep},
            {"morale", m.Morale},
            {"breath", m.Breath},
            {"suitOxygen", m.SuitOxygen},
            {"skills",
             {{"construction", m.Construction},
              {"engineering", m.Engineering},
              {"agriculture", m.Agriculture},
              {"medical", m.Medical},
              {"social", m.Social}}}};
}

}  // namespace

namespace {

// The worker of a crew member's pawn while it is aboard; null for the dead and those away.
PawnWorker* ActiveWorkerOf(const CrewManager& crew, const CrewMember& member) {
    PawnAgent* pawn = crew.GetPawnFor(&member);
    if (!pawn || !pawn->Object().ActiveSelf()) return nullptr;
    return pawn->Object().GetComponent<PawnWorker>();
}

}  // namespace

namespace {

// The worker of a crew member's pawn, switched on or off (away on a mission); null without a pawn.
PawnWorker* WorkerOf(const CrewManager& crew, const CrewMember& member) {
    PawnAgent* pawn = crew.GetPawnFor(&member);
    return pawn ? pawn->Object().GetComponent<PawnWorker>() : nullptr;
}

}  // namespace

Engine::Json CrewRunState::CaptureState() const {
    // The three lists run in step with the roster, and null or 0 holds the place of a member with
    // nothing to save. For someone away with a switched-off pawn, `workers` gets null, `away` the
    // record and `pawnIds` the id; for a dead member with a switched-off pawn they get null, null
    // and 0.
    Engine::Json workers = Engine::Json::array();
    Engine::Json away = Engine::Json::array();
    Engine::Json pawnIds = Engine::Json::array();
    for (const auto& m : _crew.Crew()) {
        const PawnWorker* worker = ActiveWorkerOf(_crew, *m);
        workers.push_back(worker ? WorkerFlightRecord(worker->CaptureFlight(), _jobs) : Engine::Json(nullptr));
        // Those away keep their worker's timers, counts and load for their return.
        const PawnWorker* switchedOff = m->IsAlive && m->IsOnMission && !worker ? WorkerOf(_crew, *m) : nullptr;
        away.push_back(switchedOff ? WorkerFlightRecord(switchedOff->CaptureFlight(), _jobs) : Engine::Json(nullptr));
        // The dead never come back: their switched-off pawn is not rebuilt by a load.
        const PawnWorker* any = m->IsAlive ? WorkerOf(_crew, *m) : nullptr;
        pawnIds.push_back(any ? any->PawnId() : 0);
    }
    return {{"workers", std::move(workers)}, {"awayWorkers", std::move(away)}, {"pawnIds", std::move(pawnIds)}};
}

// Fills `out` only on success; on failure it stays as it was and `reason` says what was wrong.
// Null entries become empty optionals, so index i still means roster member i.
bool CrewRunState::ReadWorkers(const Engine::Json& state, const std::vector<Jobs::JobTaskPtr>& tasks,
                               std::vector<std::optional<WorkerFlightState>>& out, std::string& reason,
                               const char* key) {
    const std::string name = key;
    const Engine::Json* list = state.is_object() && state.contains(name) ? &state.at(name) : nullptr;
    if (!list || !list->is_array() || list->size() > kMaxCrew) {
        reason = "field \"" + name + "\" is missing, not a list or too long";
        return false;
    }
    std::vector<std::optional<WorkerFlightState>> workers;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Engine::Json& entry = (*list)[i];
        if (entry.is_null()) {
            workers.emplace_back();
            continue;
        }
        WorkerFlightState flight;
        if (!ReadWorkerFlightRecord(entry, tasks, flight, reason)) {
            reason = name + "[" + std::to_string(i) + "]: " + reason;
            return false;
        }
        // Compares with the earlier records, passing over empty ones: ids 3, null, 3 fail at index
        // 2.
        for (const auto& earlier : workers)
            if (earlier && earlier->pawnId == flight.pawnId) {
                reason = name + "[" + std::to_string(i) + "]: pawn id " + std::to_string(flight.pawnId) + " is repeated";
                return false;
            }
        workers.emplace_back(std::move(flight));
    }
    out = std::move(workers);
    return true;
}

bool CrewRunState::ReadAwayWorkers(const Engine::Json& state, const std::vector<Jobs::JobTaskPtr>& tasks,
                                   std::vector<std::optional<WorkerFlightState>>& out, std::string& reason) {
    // An absent list is accepted and leaves `out` empty, which RestoreState takes as nothing to
    // restore; a list that is there must pass the full check.
    if (state.is_object() && state.contains("awayWorkers")) return ReadWorkers(state, tasks, out, reason, "awayWorkers");
    out.clear();
    return true;
}

// All records are read before any worker changes, so a damaged one changes nothing. The
// roster must be the saved one: a worker's entry for a member without a pawn aboard, or a
// roster of another size, is refused.
void CrewRunState::CaptureFileRecords(Run::SaveFileRecords& file) const {
    auto* saved = file.Find<SavedCrew>();
    if (!saved) return;
    _crew.CaptureSaveState(saved->members);
    saved->totalDeaths = _crew.TotalDeaths();
}

void CrewRunState::RestoreFileRecords(const Run::SaveFileRecords& file) {
    // ApplySaveState replaces the records and pawns, so member or worker pointers taken earlier
    // must not be used after it.
    if (const auto* saved = file.Find<SavedCrew>()) _crew.ApplySaveState(saved->members, saved->totalDeaths);
}

bool CrewRunState::RestoreState(const Engine::Json& state, std::string& reason) {
    std::vector<std::optional<WorkerFlightState>> workers, away;
    if (!ReadWorkers(state, _jobs.Tasks(), workers, reason) || !ReadAwayWorkers(state, _jobs.Tasks(), away, reason))
        return false;
    const auto& crew = _crew.Crew();
    // Entries are matched by index alone, so the sizes must agree before crew[i] is used below. An
    // empty away list is let through.
    if (workers.size() != crew.size() || (!away.empty() && away.size() != crew.size())) {
        reason = "the saved workers are not the roster's " + std::to_string(crew.size());
        return false;
    }
    for (std::size_t i = 0; i < away.size(); ++i) {
        if (!away[i]) continue;
        // A record is accepted only for a member on a mission whose pawn exists but is switched
        // off; a pawn that is on gets its record from `workers`.
        PawnWorker* worker = crew[i]->IsOnMission && !ActiveWorkerOf(_crew, *crew[i]) ? WorkerOf(_crew, *crew[i]) : nullptr;
        if (!worker) {
            reason = "awayWorkers[" + std::to_string(i) + "]: " + crew[i]->Name + " has no pawn kept for a mission";
            return false;
        }
        // Current cell, target and path must all lie in the grid. An empty path passes, as all_of
        // is true for no elements.
        if (!_grid.IsInsideBounds(away[i]->motion.cell) || !_grid.IsInsideBounds(away[i]->motion.targetCell) ||
            !std::all_of(away[i]->motion.path.begin(), away[i]->motion.path.end(),
                         [this](CellCoord c) { return _grid.IsInsideBounds(c); })) {
            reason = "awayWorkers[" + std::to_string(i) + "]: the pawn stands outside the grid";
            return false;
        }
    }
    // Pairs are collected here and applied later, so a bad fifth record cannot leave four workers
    // changed. They point into `workers`, which must not grow or move until they are used.
    std::vector<std::pair<PawnWorker*, const WorkerFlightState*>> apply;
    for (std::size_t i = 0; i < crew.size(); ++i) {
        if (!workers[i]) continue;
        PawnWorker* worker = ActiveWorkerOf(_crew, *crew[i]);
        if (!worker) {
            reason = "workers[" + std::to_string(i) + "]: " + crew[i]->Name + " has no pawn aboard";
            return false;
        }
        const PawnMotion& motion = workers[i]->motion;
        const bool pathInside = std::all_of(motion.path.begin(), motion.path.end(),
                                            [this](CellCoord c) { return _grid.IsInsideBounds(c); });
        if (!_grid.IsInsideBounds(motion.cell) || !_grid.IsInsideBounds(motion.targetCell) || !pathInside) {
            reason = "workers[" + std::to_string(i) + "]: the pawn stands outside the grid";
            return false;
        }
        apply.emplace_back(worker, &*workers[i]);
    }
    // The pawn ids of those away (older saves have none: they keep the new ones).
    std::vector<int> pawnIds;
    // This is the last step that can fail, so it has to stay ahead of the first ApplyFlight.
    // ReadWorkers has already shown that `state` is an object.
    if (state.contains("pawnIds") && !Engine::ReadMember(state, "pawnIds", pawnIds, reason)) return false;
    for (auto& [worker, flight] : apply) worker->ApplyFlight(*flight);
    // The loop over `away` above found a worker for each of these members, hence no null test.
    for (std::size_t i = 0; i < away.size(); ++i)
        if (away[i]) WorkerOf(_crew, *crew[i])->ApplyFlight(*away[i]);
    for (std::size_t i = 0; i < crew.size() && i < pawnIds.size(); ++i) {
        PawnWorker* worker = WorkerOf(_crew, *crew[i]);
        // A member with an entry in `workers` has the id in that record; the list serves the
        // others. An id of 0 means none was saved, and a list shorter than the roster leaves the
        // remaining pawns as they are.
        if (worker && !workers[i] && pawnIds[i] > 0) worker->TakePawnId(pawnIds[i]);
    }
    return true;
}

void CrewRunState::AddToStateHash(Run::StateHasher& h) const {
    for (const auto& m : _crew.Crew()) {
        h.Add(m->Name);
        for (float f : {m->Hunger, m->Sleep, m->Morale, m->Breath, m->SuitOxygen, m->BreakUntil, m->WorkSpeedMultiplier})
            h.AddFloat(f);
        for (int i : {m->Construction, m->ConstructionXP, m->Engineering, m->Agriculture, m->AgricultureXP, m->Medical,
                      m->Social, static_cast<int>(m->IsAlive), static_cast<int>(m->IsOnMission), m->AssignedBedCell.x,
                      m->AssignedBedCell.y})
            h.AddInt(i);
        // The pawns at work only: a dead member's pawn lies where it fell, and one away on a
        // mission stands switched off until it is set down at the arrival cell; a load brings
        // back neither where it was, and nothing reads either.
        auto* pawn = m->IsAlive ? _crew.GetPawnFor(m.get()) : nullptr;
        if (pawn && pawn->IsActiveAndEnabled()) {
            // The world position is hashed rather than the cell, so a pawn halfway through a step
            // differs from one standing still.
            h.AddFloat(pawn->Object().position.x);
            h.AddFloat(pawn->Object().position.y);
        }
    }
}

// Those away on a mission count as alive if their record says so, and the two counts add up to the
// number of members.
void CrewRunState::AddToRunReport(Engine::Json& report) const {
    Engine::Json members = Engine::Json::array();
    int alive = 0, dead = 0;
    for (const auto& m : _crew.Crew()) {
        (m->IsAlive ? alive : dead)++;
        members.push_back(MemberReport(*m));
    }
    report["crew"] = {{"alive", alive}, {"dead", dead}, {"members", members}};
}

void CrewRunState::CheckInvariants(std::vector<std::string>& broken) {
    for (const auto& m : _crew.Crew()) {
        for (float need : {m->Hunger, m->Sleep, m->Morale, m->Breath, m->SuitOxygen})
            if (!NeedInRange(need)) {
                broken.push_back("need outside [0, 1] for " + m->Name);
                // One message per member is enough, however many needs are off. The dead are
                // checked for this as well.
                break;
            }
        PawnAgent* pawn = _crew.GetPawnFor(m.get());
        if (!m->IsAlive) {
            if (pawn && pawn->IsActiveAndEnabled()) broken.push_back("dead crew member " + m->Name + " has an active pawn");
            continue;
        }
        // Living members who are away or have no pawn have no position to check.
        if (!pawn || !pawn->IsActiveAndEnabled()) continue;
        Engine::CellCoord cell = pawn->Cell();
        if (!_grid.IsInsideBounds(cell)) broken.push_back("pawn of " + m->Name + " outside the grid at " + CellText(cell));
        // A pawn stands on its recorded cell or is stepping to a neighbour of it.
        Engine::Vec2 p = pawn->Object().position;
        Engine::Vec2 c = _layout.CellCenterWorld(cell);
        // Each axis is measured alone, so a diagonal step passes. With a cell centre at x 4.5, a
        // pawn at 5.5 is 1.0 off and passes, while one at 5.6 is reported.
        if (std::fabs(p.x - c.x) > 1.01f || std::fabs(p.y - c.y) > 1.01f)
            broken.push_back("pawn of " + m->Name + " is away from its cell " + CellText(cell));
    }
}

}  // namespace Tolvaran::Agents
