/*
 * Walks a scene's resource stacks, bank, crew, supply records, missions and job board, and adds a
 * text line to one shared list for what it finds broken. Check runs the helpers in a fixed order,
 * so a frame's lines come out grouped by system. Components are looked up afresh on each call, and
 * a system the scene lacks is passed over without a report. The helpers keep nothing between
 * calls, but the job-board part does, so the same checker object has to be used from frame to
 * frame.
 */
#include "Headless/Invariants.h"

#include <algorithm>
#include <cmath>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Build/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/GridLayout.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Sim/Missions/MissionManager.h"

namespace Tolvaran::Headless {

namespace {

std::string CellText(Engine::CellCoord c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// One stack can add several lines: an amount of -1 with no reservation breaks the first rule and
// also the last, since 0 > -1.
void CheckStacks(Engine::Scene& scene, std::vector<std::string>& out) {
    auto* world = scene.FindComponent<Core::Resources::ResourceWorld>();
    if (!world) return;
    for (auto* stack : world->AllStacks()) {
        if (stack->Amount() < 0) out.push_back("negative stack amount at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() < 0) out.push_back("negative stack reservation at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() > stack->Amount())
            out.push_back("stack reserves more than it holds at " + CellText(stack->Cell()));
    }
}

void CheckBank(Engine::Scene& scene, std::vector<std::string>& out) {
    auto* bank = scene.FindComponent<Core::ResourceBank>();
    if (!bank) return;
    // Covers the ResourceType values 0 to 3; a type added after them is checked only once this
    // bound is raised.
    for (int i = 0; i < 4; ++i) {
        auto type = static_cast<Core::ResourceType>(i);
        if (bank->Get(type) < 0) out.push_back(std::string("negative bank counter ") + Core::ResourceTypeName(type));
    }
}

// Both ends are allowed, so exactly 0 and exactly 1 pass; NaN counts as out of range.
bool NeedInRange(float v) { return v >= 0.0f && v <= 1.0f && !std::isnan(v); }

void CheckCrew(Engine::Scene& scene, const Grid::GridData* grid, std::vector<std::string>& out) {
    auto* crew = scene.FindComponent<Agents::CrewManager>();
    if (!crew) return;
    for (const auto& m : crew->Crew()) {
        // Runs before the IsAlive test, so dead members' needs are checked too. The break limits
        // this to one line per member, however many needs are off.
        for (float need : {m->Hunger, m->Sleep, m->Morale, m->Breath, m->SuitOxygen})
            if (!NeedInRange(need)) {
                out.push_back("need outside [0, 1] for " + m->Name);
                break;
            }
        Agents::PawnAgent* pawn = crew->GetPawnFor(m.get());
        if (!m->IsAlive) {
            if (pawn && pawn->IsActiveAndEnabled()) out.push_back("dead crew member " + m->Name + " has an active pawn");
            continue;
        }
        // The position checks need an active pawn and a grid; without them the needs and the
        // dead-pawn rule above are still covered.
        if (!pawn || !pawn->IsActiveAndEnabled() || !grid) continue;
        Engine::CellCoord cell = pawn->Cell();
        if (!grid->IsInsideBounds(cell)) out.push_back("pawn of " + m->Name + " outside the grid at " + CellText(cell));
        // A pawn stands on its recorded cell or is stepping to a neighbour of it.
        auto* layout = scene.FindComponent<Engine::GridLayout>();
        if (!layout) continue;
        Engine::Vec2 p = pawn->Object().position;
        Engine::Vec2 c = layout->CellCenterWorld(cell);
        // The limit applies to x and y separately, so a diagonal step of one unit on both axes
        // passes. With a cell centre at 3.5, a pawn at 4.5 is 1.0 away and passes, while one at
        // 4.6 is reported.
        if (std::fabs(p.x - c.x) > 1.01f || std::fabs(p.y - c.y) > 1.01f)
            out.push_back("pawn of " + m->Name + " is away from its cell " + CellText(cell));
    }
}

void CheckSupply(Engine::Scene& scene, std::vector<std::string>& out) {
    auto* build = scene.FindComponent<Build::BuildController>();
    if (!build || !build->Grid()) return;
    for (Engine::CellCoord c : build->Grid()->AllCellsInBounds()) {
        if (!build->FindSupply(c)) continue;
        const Grid::CellData& d = build->Grid()->PeekCell(c);
        if (!Build::BuildController::IsRealBlueprint(d)) out.push_back("supply record without a blueprint at " + CellText(c));
    }
}

// Crew away on a mission are off the ship (no live pawn), every away member belongs to an
// active mission, and a mission's countdown never passes zero unresolved.
void CheckMissions(Engine::Scene& scene, std::vector<std::string>& out) {
    auto* missions = scene.FindComponent<Sim::Missions::MissionManager>();
    auto* crew = scene.FindComponent<Agents::CrewManager>();
    if (!missions || !crew) return;
    for (const auto& m : missions->ActiveMissions()) {
        if (m.DaysRemaining <= 0) out.push_back("mission " + m.SiteTitle + " has run out of days unresolved");
        for (const auto* member : m.AssignedCrew)
            if (member && member->IsAlive && !member->IsOnMission)
                out.push_back(member->Name + " is on mission " + m.SiteTitle + " but aboard");
    }
    // The reverse direction: starting from the member's own flag catches one left set after its
    // mission has gone from the active list.
    for (const auto& member : crew->Crew()) {
        if (!member->IsOnMission) continue;
        Agents::PawnAgent* pawn = crew->GetPawnFor(member.get());
        if (pawn && pawn->IsActiveAndEnabled()) out.push_back(member->Name + " is away on a mission with a live pawn");
        bool listed = false;
        for (const auto& m : missions->ActiveMissions())
            listed = listed || std::find(m.AssignedCrew.begin(), m.AssignedCrew.end(), member.get()) != m.AssignedCrew.end();
        if (!listed) out.push_back(member->Name + " is away but on no active mission");
    }
}

}  // namespace

std::vector<std::string> InvariantChecker::Check(Engine::Scene& scene) {
    std::vector<std::string> out;
    CheckStacks(scene, out);
    CheckBank(scene, out);
    auto* build = scene.FindComponent<Build::BuildController>();
    CheckCrew(scene, build ? build->Grid() : nullptr, out);
    CheckSupply(scene, out);
    CheckMissions(scene, out);

    auto* jobs = scene.FindComponent<Jobs::JobManager>();
    if (jobs) {
        // Rebuilt on each check and swapped in at the end, so a task freed in between drops out of
        // the memory. The pointers are kept for comparison, not to be dereferenced later. If pawn
        // 7 unregisters while holding a task, the first check notes it silently and the next one
        // reports it if the reservation still stands.
        std::vector<const void*> orphans;
        for (const auto& task : jobs->Tasks()) {
            if (task->Cancelled) out.push_back("cancelled task on the board at " + CellText(task->Cell));
            // Id 0 means the task is not reserved.
            if (task->ReservedByPawnId != 0 && !jobs->IsPawnActive(task->ReservedByPawnId)) {
                bool seenBefore =
                    std::find(_orphanedTasks.begin(), _orphanedTasks.end(), task.get()) != _orphanedTasks.end();
                if (seenBefore)
                    out.push_back("task at " + CellText(task->Cell) + " still reserved by unregistered pawn " +
                                  std::to_string(task->ReservedByPawnId));
                orphans.push_back(task.get());
            }
        }
        _orphanedTasks = std::move(orphans);
    }
    return out;
}

}  // namespace Tolvaran::Headless
