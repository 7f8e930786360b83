#include "Agents/CrewRunState.h"

#include <cmath>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Engine/GridLayout.h"
#include "Engine/SceneObject.h"
#include "Grid/GridData.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Agents {

namespace {

std::string CellText(Engine::CellCoord c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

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

bool CrewRunState::RestoreState(const Engine::Json&, std::string& reason) {
    reason = "the crew is not saved yet";
    return false;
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
        if (auto* pawn = _crew.GetPawnFor(m.get())) {
            h.AddFloat(pawn->Object().position.x);
            h.AddFloat(pawn->Object().position.y);
        }
    }
}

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
                break;
            }
        PawnAgent* pawn = _crew.GetPawnFor(m.get());
        if (!m->IsAlive) {
            if (pawn && pawn->IsActiveAndEnabled()) broken.push_back("dead crew member " + m->Name + " has an active pawn");
            continue;
        }
        if (!pawn || !pawn->IsActiveAndEnabled()) continue;
        Engine::CellCoord cell = pawn->Cell();
        if (!_grid.IsInsideBounds(cell)) broken.push_back("pawn of " + m->Name + " outside the grid at " + CellText(cell));
        // A pawn stands on its recorded cell or is stepping to a neighbour of it.
        Engine::Vec2 p = pawn->Object().position;
        Engine::Vec2 c = _layout.CellCenterWorld(cell);
        if (std::fabs(p.x - c.x) > 1.01f || std::fabs(p.y - c.y) > 1.01f)
            broken.push_back("pawn of " + m->Name + " is away from its cell " + CellText(cell));
    }
}

}  // namespace Tolvaran::Agents
