/*
 * Turns the state of fires, hull breaches and collapse losses into one JSON object and back, and
 * feeds it to the state hash, the run report and a consistency check. Restoring goes in two
 * stages: the helpers read each section into local values and stop at the first problem with a
 * reason, and only then are the three systems changed. The key names and the order of the lost
 * units are shared between capturing and restoring, so they must change together. The fires' day
 * serves as the current day for the report's line about today.
 */
#include "Sim/Hazards/HazardsRunState.h"

#include <algorithm>

#include "Construction/BuildController.h"
#include "Core/ResourceType.h"
#include "Engine/CellText.h"
#include "Engine/Format.h"
#include "Engine/JsonRead.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Run/StateHasher.h"
#include "Sim/Hazards/CollapseEventManager.h"
#include "Sim/Hazards/FireSystem.h"
#include "Sim/Hazards/HullBreachEvent.h"

namespace Tolvaran::Sim::Hazards {

using Engine::CellCoord;
using Engine::Json;
using Engine::ReadMember;

namespace {

using Engine::CellText;

// Returns a pointer into the given object, so it is valid only while that object lives. On failure
// the reason names the key, as in "fires" is missing.
const Json* Member(const Json& object, const char* name, std::string& reason) {
    if (object.is_object() && object.contains(name)) return &object[name];
    reason = std::string("\"") + name + "\" is missing";
    return nullptr;
}

// On failure out may already hold the earlier records, so the caller must discard it. Whether a
// cell can burn is not checked here; RestoreFires skips those that cannot.
bool ReadFires(const Json& list, std::vector<FireSystem::SavedFire>& out, std::string& reason) {
    if (!list.is_array()) {
        reason = "\"fires\" is not a list";
        return false;
    }
    for (const Json& record : list) {
        // A record has no z, so the cell keeps its default level.
        FireSystem::SavedFire fire;
        if (!ReadMember(record, "x", fire.cell.x, reason) || !ReadMember(record, "y", fire.cell.y, reason) ||
            !ReadMember(record, "strength", fire.strength, reason))
            return false;
        out.push_back(fire);
    }
    return true;
}

// The chain stops at the first member that fails, so the reason is not overwritten by a later one.
bool ReadFireStats(const Json& s, FireSystem::Stats& out, std::string& reason) {
    return ReadMember(s, "outbreaks", out.outbreaks, reason) && ReadMember(s, "cellsCaught", out.cellsCaught, reason) &&
           ReadMember(s, "putOut", out.putOut, reason) && ReadMember(s, "burntOut", out.burntOut, reason) &&
           ReadMember(s, "lastOutbreakDay", out.lastOutbreakDay, reason);
}

bool ReadBreached(const Json& list, std::vector<CellCoord>& out, std::string& reason) {
    if (!list.is_array()) {
        reason = "\"breached\" is not a list";
        return false;
    }
    for (const Json& record : list) {
        CellCoord cell;
        if (!ReadMember(record, "x", cell.x, reason) || !ReadMember(record, "y", cell.y, reason)) return false;
        out.push_back(cell);
    }
    return true;
}

bool ReadCollapseStats(const Json& c, CollapseEventManager::Stats& out, std::string& reason) {
    // Read into a vector first, because the number of entries has to be checked before they are
    // copied into the fixed array of three.
    std::vector<int> lost;
    if (!ReadMember(c, "events", out.events, reason) || !ReadMember(c, "lost", lost, reason) ||
        !ReadMember(c, "lastLossDay", out.lastLossDay, reason) || !ReadMember(c, "lastLossKind", out.lastLossKind, reason) ||
        !ReadMember(c, "lastLossUnits", out.lastLossUnits, reason))
        return false;
    if (lost.size() != out.lost.size()) {
        reason = "\"lost\" must hold three counts";
        return false;
    }
    // Units lost and events are counts: a negative one would be reported as a loss of less than nothing.
    const bool negative = out.events < 0 || out.lastLossUnits < 0 ||
                          std::any_of(lost.begin(), lost.end(), [](int units) { return units < 0; });
    if (negative) {
        reason = "the collapse's counts of events and units lost must not be negative";
        return false;
    }
    for (std::size_t i = 0; i < lost.size(); ++i) out.lost[i] = lost[i];
    return true;
}

}  // namespace

// Fires are written oldest first, and RestoreFires adds them in list order, so the order in which
// they spread and burn survives a save. Tasks are left out, since the next tick posts them again.
Json HazardsRunState::CaptureState() const {
    Json fires = Json::array();
    for (const FireSystem::SavedFire& f : _fire.SavedFires())
        fires.push_back({{"x", f.cell.x}, {"y", f.cell.y}, {"strength", f.strength}});
    Json breached = Json::array();
    for (CellCoord c : _breach.Breached()) breached.push_back({{"x", c.x}, {"y", c.y}});
    const FireSystem::Stats& fs = _fire.GetStats();
    const CollapseEventManager::Stats& cs = _collapse.GetStats();
    // The three lost counts go in the order alloys, electronics, raw food, which are kinds 0, 1
    // and 2 of the collapse events.
    return {
        {"fire",
         {{"day", _fire.currentDay},
          {"timer", _fire.TimerSeconds()},
          {"fires", fires},
          {"stats",
           {{"outbreaks", fs.outbreaks}, {"cellsCaught", fs.cellsCaught}, {"putOut", fs.putOut},
            {"burntOut", fs.burntOut}, {"lastOutbreakDay", fs.lastOutbreakDay}}}}},
        {"breach",
         {{"day", _breach.currentDay}, {"breached", breached}, {"breaches", _breach.GetStats().breaches},
          {"lastBreachDay", _breach.GetStats().lastBreachDay}}},
        {"collapse",
         {{"events", cs.events}, {"lost", {cs.lost[0], cs.lost[1], cs.lost[2]}}, {"lastLossDay", cs.lastLossDay},
          {"lastLossKind", cs.lastLossKind}, {"lastLossUnits", cs.lastLossUnits}}},
    };
}

bool HazardsRunState::RestoreState(const Json& state, std::string& reason) {
    // Each lookup runs only if the one before it succeeded. A null collapse therefore means that
    // some section is missing, and the reason names the first of them.
    const Json* fire = Member(state, "fire", reason);
    const Json* breach = fire ? Member(state, "breach", reason) : nullptr;
    const Json* collapse = breach ? Member(state, "collapse", reason) : nullptr;
    if (!collapse) return false;

    // All values go into locals until the last check has passed. Writing straight into the systems
    // would leave them half restored when a later section is refused.
    int fireDay = 0, breachDay = 0;
    float timer = 0.0f;
    std::vector<FireSystem::SavedFire> fires;
    FireSystem::Stats fireStats;
    const Json* fireList = Member(*fire, "fires", reason);
    const Json* fireStatsJson = fireList ? Member(*fire, "stats", reason) : nullptr;
    // The two pointers are tested first because the readers behind them dereference both.
    if (!fireStatsJson || !ReadMember(*fire, "day", fireDay, reason) || !ReadMember(*fire, "timer", timer, reason) ||
        !ReadFires(*fireList, fires, reason) || !ReadFireStats(*fireStatsJson, fireStats, reason))
        return false;

    std::vector<CellCoord> breached;
    HullBreachEvent::Stats breachStats;
    const Json* breachedList = Member(*breach, "breached", reason);
    if (!breachedList || !ReadMember(*breach, "day", breachDay, reason) || !ReadBreached(*breachedList, breached, reason) ||
        !ReadMember(*breach, "breaches", breachStats.breaches, reason) ||
        !ReadMember(*breach, "lastBreachDay", breachStats.lastBreachDay, reason))
        return false;

    CollapseEventManager::Stats collapseStats;
    if (!ReadCollapseStats(*collapse, collapseStats, reason)) return false;
    // The kind selects the resource named in TodayText, so a value outside the three known kinds
    // is refused here. The default of 0 passes even if nothing was ever lost.
    if (collapseStats.lastLossKind < 0 || collapseStats.lastLossKind > 2) {
        reason = "\"lastLossKind\" must be 0, 1 or 2";
        return false;
    }

    // Everything is read: only now change the systems, so a refused restore changes nothing.
    _fire.currentDay = fireDay;
    // Withdraws the tasks of the present fires before it sets the saved ones alight, and replaces
    // the tick timer and the figures as well.
    _fire.RestoreFires(fires, timer, fireStats);
    _breach.currentDay = breachDay;
    _breach.Restore(std::move(breached), breachStats);
    _collapse.RestoreStats(collapseStats);
    return true;
}

// Covers the values that steer later ticks, such as the day, the timer and each fire's strength,
// together with running totals. Fires go in the order they caught, which is also the order in
// which a tick walks them. Tasks, overlay and alerts are not hashed.
void HazardsRunState::AddToStateHash(Run::StateHasher& hash) const {
    const FireSystem::Stats& fs = _fire.GetStats();
    for (int figure : {_fire.currentDay, fs.outbreaks, fs.cellsCaught, fs.putOut, fs.burntOut}) hash.AddInt(figure);
    hash.AddFloat(_fire.TimerSeconds());
    for (const FireSystem::SavedFire& f : _fire.SavedFires()) {
        hash.AddInt(f.cell.x);
        hash.AddInt(f.cell.y);
        hash.AddFloat(f.strength);
    }
    hash.AddInt(_breach.currentDay);
    for (CellCoord c : _breach.Breached()) {
        hash.AddInt(c.x);
        hash.AddInt(c.y);
    }
    hash.AddInt(_collapse.GetStats().events);
    for (int units : _collapse.GetStats().lost) hash.AddInt(units);
}

void HazardsRunState::AddToRunReport(Json& report) const {
    const FireSystem::Stats& fire = _fire.GetStats();
    const auto& lost = _collapse.GetStats().lost;
    // burningNow and rebuildsPending describe the moment of the report, while the other numbers
    // are totals of the run so far.
    report["hazards"] = {
        {"firesStarted", fire.outbreaks},
        {"cellsCaught", fire.cellsCaught},
        {"burningNow", _fire.BurningCount()},
        {"putOut", fire.putOut},
        {"burntOut", fire.burntOut},
        {"breaches", _breach.GetStats().breaches},
        {"rebuildsPending", static_cast<int>(_breach.PendingRebuilds().size())},
        {"collapseEvents", _collapse.GetStats().events},
        {"unitsLost",
         {{Core::ResourceTypeName(Core::ResourceType::Alloys), lost[0]},
          {Core::ResourceTypeName(Core::ResourceType::Electronics), lost[1]},
          {Core::ResourceTypeName(Core::ResourceType::RawFood), lost[2]}}},
        {"today", TodayText()},
    };
}

// Joins what happened on the current day with commas: a fire and a breach on the same day give
// "fire, hull breach". An empty text means there is nothing to tell.
std::string HazardsRunState::TodayText() const {
    const int day = _fire.currentDay;
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    // Day 0 is the value before any daily roll has been seen, so no event can belong to it.
    if (day <= 0) return text;
    if (_fire.GetStats().lastOutbreakDay == day) add("fire");
    if (_breach.GetStats().lastBreachDay == day) add("hull breach");
    const CollapseEventManager::Stats& c = _collapse.GetStats();
    // The units are tested too, so an event that found nothing to destroy is not mentioned.
    if (c.lastLossDay == day && c.lastLossUnits > 0)
        add(Engine::Format("lost {0} {1}", {c.lastLossUnits,
                                            std::string(Core::ResourceTypeName(CollapseEventManager::KindResource(c.lastLossKind)))}));
    return text;
}

// Appends one line per broken rule and leaves earlier entries in the list alone. Without a grid
// there is nothing to compare with, so nothing is reported.
void HazardsRunState::CheckInvariants(std::vector<std::string>& broken) {
    const Grid::GridData* grid = _build.Grid();
    if (!grid) return;
    for (const FireSystem::SavedFire& f : _fire.SavedFires()) {
        const Grid::CellType type = grid->PeekCell(f.cell).Type;
        if (type != Grid::CellType::Floor && type != Grid::CellType::Scaffold)
            broken.push_back("fire on a void or wall cell at " + CellText(f.cell));
    }
    // Only open tasks count: a cancelled or completed one may outlast its fire on the board. An
    // open one without a fire would send crew to a cell that is not burning.
    for (const Jobs::JobTaskPtr& task : _jobs.Tasks())
        if (task && task->Type == Jobs::TaskType::ExtinguishFire && !task->Cancelled && !task->IsComplete &&
            !_fire.IsBurning(task->Cell))
            broken.push_back("extinguishing task without its fire at " + CellText(task->Cell));
    // Without a wall in the catalogue a rebuild is ordered without materials, so it has no record.
    if (!_build.FindBuildItemFallback(Jobs::TaskType::BuildWall)) return;
    // Each pending rebuild needs a supply record at its cell, looked up by the breached cell
    // itself.
    for (CellCoord c : _breach.PendingRebuilds())
        if (!_build.FindSupply(c)) broken.push_back("breach rebuild blueprint without its supply record at " + CellText(c));
}

}  // namespace Tolvaran::Sim::Hazards
