#include "Headless/RunReport.h"

#include <map>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Build/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/CellType.h"
#include "Grid/GridData.h"
#include "Grid/ShipEnclosureChecker.h"
#include "Headless/StateHash.h"
#include "Jobs/JobManager.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"

namespace Tolvaran::Headless {

using Engine::Json;

namespace {

// The ship grid, from the construction controller that owns it.
Grid::GridData* FindGrid(Engine::Scene& scene) {
    auto* build = scene.FindComponent<Build::BuildController>();
    return build ? build->Grid() : nullptr;
}

Json CellCounts(const Grid::GridData& grid, int& blueprints) {
    std::map<std::string, int> cells;
    blueprints = 0;
    for (Engine::CellCoord c : grid.AllCellsInBounds()) {
        const Grid::CellData& d = grid.PeekCell(c);
        if (d.Type != Grid::CellType::Void) cells[Grid::CellTypeName(d.Type)]++;
        if (d.HasBlueprint) ++blueprints;
    }
    Json out = Json::object();
    for (auto& [k, v] : cells) out[k] = v;
    return out;
}

// Objects by item id, counted once per object: a footprint's cells share one anchor, the
// lowest-left cell of the run of cells carrying the same item (beds name their root cell).
Json ObjectCounts(const Grid::GridData& grid) {
    std::map<std::string, int> objects;
    for (Engine::CellCoord c : grid.AllCellsInBounds()) {
        const Grid::CellData& d = grid.PeekCell(c);
        if (d.Object == Grid::ObjectType::None || d.ObjectItemId.empty()) continue;
        bool anchor;
        if (d.IsBed) {
            anchor = d.BedRootX == c.x && d.BedRootY == c.y;
        } else {
            const Grid::CellData& left = grid.PeekCell({c.x - 1, c.y, 0});
            const Grid::CellData& below = grid.PeekCell({c.x, c.y - 1, 0});
            anchor = left.ObjectItemId != d.ObjectItemId && below.ObjectItemId != d.ObjectItemId;
        }
        if (anchor) objects[d.ObjectItemId]++;
    }
    Json out = Json::object();
    for (auto& [k, v] : objects) out[k] = v;
    return out;
}

Json CrewReport(const Agents::CrewManager& crew) {
    Json members = Json::array();
    int alive = 0, dead = 0;
    for (const auto& m : crew.Crew()) {
        (m->IsAlive ? alive : dead)++;
        members.push_back({{"name", m->Name},
                           {"alive", m->IsAlive},
                           {"onMission", m->IsOnMission},
                           {"hunger", m->Hunger},
                           {"sleep", m->Sleep},
                           {"morale", m->Morale},
                           {"breath", m->Breath},
                           {"suitOxygen", m->SuitOxygen},
                           {"skills",
                            {{"construction", m->Construction},
                             {"engineering", m->Engineering},
                             {"agriculture", m->Agriculture},
                             {"medical", m->Medical},
                             {"social", m->Social}}}});
    }
    return {{"alive", alive}, {"dead", dead}, {"members", members}};
}

Json ResourceTotals(const Core::Resources::ResourceWorld& world) {
    Json out = Json::object();
    for (int i = 0; i < Core::kResourceTypeCount; ++i) {
        auto type = static_cast<Core::ResourceType>(i);
        out[Core::ResourceTypeName(type)] = world.GetTotal(type);
    }
    return out;
}

Json BankReport(const Core::ResourceBank& bank) {
    Json out = Json::object();
    for (auto type : {Core::ResourceType::Alloys, Core::ResourceType::Electronics, Core::ResourceType::Substrate,
                      Core::ResourceType::Fuel})
        out[Core::ResourceTypeName(type)] = bank.Get(type);
    return out;
}

Json MissionsReport(const Sim::Missions::MissionManager& missions) {
    int undelivered = 0;
    for (int amount : missions.UndeliveredRewards()) undelivered += amount;
    return {{"completed", missions.CompletedMissionCount()},
            {"fuelRaids", missions.CompletedFuelRaidCount()},
            {"extractions", missions.CompletedPersonnelExtractionCount()},
            {"active", static_cast<int>(missions.ActiveMissions().size())},
            {"pending", static_cast<int>(missions.PendingLaunches().size())},
            {"collapsePressure", missions.CollapsePressure()},
            {"escalationModifier", missions.CollapseEscalationModifier()},
            {"undeliveredRewards", undelivered}};
}

Json LaunchReport(const Sim::Launch::LaunchSummary& s) {
    return {{"forced", s.Forced},
            {"structural", s.StructuralScore},
            {"lifeSupport", s.LifeSupportScore},
            {"crewStability", s.CrewStabilityScore},
            {"resourceReadiness", s.ResourceReadinessScore},
            {"collapse", s.CollapseScore},
            {"overall", s.OverallScore},
            {"band", s.RatingBand},
            {"crew", s.FinalCrewCount},
            {"deaths", s.TotalDeaths},
            {"missions", s.MissionsCompleted},
            {"fuelRaids", s.FuelRaids},
            {"hydroTiles", s.HydroTiles},
            {"largestO2Surplus", s.LargestO2Surplus},
            {"days", s.TotalDays}};
}

}  // namespace

Json BuildRunReport(Engine::Host& host, Engine::Scene& scene) {
    Json report = Json::object();
    auto* phase1 = scene.FindComponent<Sim::Phase1Manager>();
    report["day"] = phase1 ? phase1->Day() : 0;
    report["collapse"] = phase1 ? phase1->CollapseLevel() : 0.0f;
    report["gameSeconds"] = host.time.time;

    Grid::GridData* grid = FindGrid(scene);
    auto* sim = scene.FindComponent<Sim::ShipSimBootstrap>();
    report["hull"] = grid && Grid::ShipEnclosureChecker::IsFullyEnclosed(*grid) ? "SEALED" : "LEAKING";
    report["rooms"] = sim ? static_cast<int>(sim->Rooms().size()) : 0;
    int blueprints = 0;
    report["cells"] = grid ? CellCounts(*grid, blueprints) : Json::object();
    report["objects"] = grid ? ObjectCounts(*grid) : Json::object();
    report["blueprintsPending"] = blueprints;

    auto* crew = scene.FindComponent<Agents::CrewManager>();
    report["crew"] = crew ? CrewReport(*crew) : Json{{"alive", 0}, {"dead", 0}, {"members", Json::array()}};
    auto* world = scene.FindComponent<Core::Resources::ResourceWorld>();
    report["resources"] = world ? ResourceTotals(*world) : Json::object();
    auto* bank = scene.FindComponent<Core::ResourceBank>();
    report["bank"] = bank ? BankReport(*bank) : Json::object();
    auto* jobs = scene.FindComponent<Jobs::JobManager>();
    report["tasks"] = jobs ? static_cast<int>(jobs->Tasks().size()) : 0;
    if (auto* missions = scene.FindComponent<Sim::Missions::MissionManager>()) report["missions"] = MissionsReport(*missions);
    auto* launch = scene.FindComponent<Sim::Launch::LaunchController>();
    if (launch && launch->Launched()) report["launch"] = LaunchReport(launch->Summary());
    report["stateHash"] = ComputeStateHash(host, scene);
    return report;
}

std::string ComputeStateHash(Engine::Host& host, Engine::Scene& scene) {
    StateHasher h;
    h.AddInt(host.time.frameCount);
    h.AddDouble(host.time.time);
    h.AddInt(static_cast<std::int64_t>(host.random.State()));
    if (auto* phase1 = scene.FindComponent<Sim::Phase1Manager>()) {
        h.AddInt(phase1->Day());
        h.AddFloat(phase1->CollapseLevel());
    }
    if (Grid::GridData* grid = FindGrid(scene)) {
        for (Engine::CellCoord c : grid->AllCellsInBounds()) {
            if (!grid->HasEntry(c)) continue;
            h.AddInt(c.x);
            h.AddInt(c.y);
            Json cell = grid->PeekCell(c);
            h.Add(cell.dump());
        }
    }
    if (auto* world = scene.FindComponent<Core::Resources::ResourceWorld>()) {
        for (auto* stack : world->AllStacks()) {
            h.AddInt(stack->Cell().x);
            h.AddInt(stack->Cell().y);
            h.AddInt(stack->Def() ? static_cast<int>(stack->Def()->resourceType) : -1);
            h.AddInt(stack->Amount());
            h.AddInt(stack->ReservedUnits());
        }
    }
    if (auto* crew = scene.FindComponent<Agents::CrewManager>()) {
        for (const auto& m : crew->Crew()) {
            h.Add(m->Name);
            for (float f : {m->Hunger, m->Sleep, m->Morale, m->Breath, m->SuitOxygen, m->BreakUntil, m->WorkSpeedMultiplier})
                h.AddFloat(f);
            for (int i : {m->Construction, m->ConstructionXP, m->Engineering, m->Agriculture, m->AgricultureXP,
                          m->Medical, m->Social, static_cast<int>(m->IsAlive), static_cast<int>(m->IsOnMission),
                          m->AssignedBedCell.x, m->AssignedBedCell.y})
                h.AddInt(i);
            if (auto* pawn = crew->GetPawnFor(m.get())) {
                h.AddFloat(pawn->Object().position.x);
                h.AddFloat(pawn->Object().position.y);
            }
        }
    }
    if (auto* jobs = scene.FindComponent<Jobs::JobManager>()) {
        float now = static_cast<float>(host.time.time);
        for (const auto& task : jobs->Tasks()) h.Add(task->DebugString(now));
    }
    if (auto* bank = scene.FindComponent<Core::ResourceBank>()) h.Add(bank->ToString());
    if (auto* missions = scene.FindComponent<Sim::Missions::MissionManager>()) {
        Sim::Missions::MissionSaveState state;
        missions->CaptureSaveState(state);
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
    if (auto* launch = scene.FindComponent<Sim::Launch::LaunchController>()) h.AddInt(launch->Launched() ? 1 : 0);
    return h.Hex();
}

std::string DaySummaryLine(const Json& report) {
    int structures = 0;
    for (auto& [type, count] : report["cells"].items()) {
        (void)type;
        structures += count.get<int>();
    }
    return Engine::Format("day {0} | collapse {1:0.0}% | crew {2} alive | hull {3} | blueprints {4} | structures {5}",
                          {report["day"].get<int>(), report["collapse"].get<float>() * 100.0f,
                           report["crew"]["alive"].get<int>(), report["hull"].get<std::string>(),
                           report["blueprintsPending"].get<int>(), structures});
}

}  // namespace Tolvaran::Headless
