/*
 * Saves, restores, hashes, reports and checks the air and food systems as part of a run's state.
 * Capture writes JSON under the same keys that restore reads back, so a renamed key must change on
 * both sides. Each restore reads and checks its values into locals first and touches the live
 * systems only at the end, so a refused save leaves them unchanged. The hash, report and invariant
 * checks read the live systems and do not depend on a capture. Nothing is owned here: the systems
 * are held by reference and must outlive these objects.
 */
#include "Sim/LifeSupport/LifeSupportRunState.h"

#include <cmath>

#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"
#include "Sim/LifeSupport/AirlockController.h"
#include "Sim/LifeSupport/Airlocks.h"
#include "Sim/LifeSupport/CropDefSO.h"
#include "Sim/LifeSupport/FoodSim.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/LifeSupport/OxygenSim.h"

namespace Tolvaran::Sim::LifeSupport {

using Engine::Json;

namespace {

// Only x and y are stored; ReadCycle puts 0 back as the third coordinate.
Json CellJson(Engine::CellCoord c) { return Json::array({c.x, c.y}); }

// Holds one airlock's values between reading and applying, so that a bad entry later in the list
// can still refuse the whole save.
struct SavedCycle {
    Engine::CellCoord outer;
    bool cycling = false;
    bool towardsEVA = false;
    float secondsLeft = 0.0f;
};

// One airlock's cycle as captured; refuses a cell that is not two whole numbers or a broken timer.
bool ReadCycle(const Json& entry, SavedCycle& out, std::string& reason) {
    std::vector<int> cell;
    if (!Engine::ReadMember(entry, "outer", cell, reason) || !Engine::ReadMember(entry, "cycling", out.cycling, reason) ||
        !Engine::ReadMember(entry, "towardsEVA", out.towardsEVA, reason) ||
        !Engine::ReadMember(entry, "secondsLeft", out.secondsLeft, reason))
        return false;
    if (cell.size() != 2) {
        reason = "airlock cell must be [x, y]";
        return false;
    }
    // The finite test is needed beside the range test, because NaN < 0 is false and NaN would
    // otherwise pass as a valid timer.
    if (!std::isfinite(out.secondsLeft) || out.secondsLeft < 0.0f) {
        reason = "airlock cycle time out of range";
        return false;
    }
    out.outer = Engine::CellCoord{cell[0], cell[1], 0};
    return true;
}

// An empty list is valid and means nobody was lost. On a bad entry `out` may already hold earlier
// ones, so the caller must drop it when this returns false.
bool ReadLosses(const Json& state, std::vector<LifeSupportRecord::Loss>& out, std::string& reason) {
    if (!state.contains("losses") || !state["losses"].is_array()) {
        reason = "\"losses\" must be a list";
        return false;
    }
    for (const Json& entry : state["losses"]) {
        LifeSupportRecord::Loss loss;
        if (!Engine::ReadMember(entry, "name", loss.name, reason) || !Engine::ReadMember(entry, "day", loss.day, reason) ||
            !Engine::ReadMember(entry, "cause", loss.cause, reason))
            return false;
        out.push_back(loss);
    }
    return true;
}

}  // namespace

// --- oxygen -------------------------------------------------------------------------------

Json OxygenRunState::CaptureState() const {
    Json airlocks = Json::array();
    for (const AirlockController* a : _airlocks.Controllers())
        airlocks.push_back({{"outer", CellJson(a->outerDoorCell)},
                            {"cycling", a->IsCycling()},
                            {"towardsEVA", a->TowardsEVA()},
                            {"secondsLeft", a->SecondsLeft()}});
    Json losses = Json::array();
    for (const auto& loss : _record.Losses()) losses.push_back({{"name", loss.name}, {"day", loss.day}, {"cause", loss.cause}});
    // The key "lowestAverageFromDay5" is fixed text; the first watched day itself is the record's
    // watchFromDay, which is not saved here.
    return {{"secondsSinceTick", _oxygen.SecondsSinceTick()},
            {"average", _oxygen.AverageOxygenPerTile()},
            {"maxAverage", _oxygen.MaxAverageOxygenPerTile()},
            {"lowestAverageFromDay5", _record.LowestAverageSinceWatch()},
            {"lowestAverageDay", _record.LowestAverageDay()},
            {"losses", losses},
            {"airlocks", airlocks}};
}

// Every key except "lowestAverageDay" is required, and one bad value refuses the whole save.
bool OxygenRunState::RestoreState(const Json& state, std::string& reason) {
    float timer = 0.0f, average = 0.0f, maxAverage = 0.0f, lowest = 0.0f;
    if (!Engine::ReadMember(state, "secondsSinceTick", timer, reason) || !Engine::ReadMember(state, "average", average, reason) ||
        !Engine::ReadMember(state, "maxAverage", maxAverage, reason) ||
        !Engine::ReadMember(state, "lowestAverageFromDay5", lowest, reason))
        return false;
    // A highest average below the current one is refused, for example 0.7 against 0.8, since
    // CheckInvariants would report that state as broken. The lowest average needs only to be
    // finite, because -1 is its value before the watch starts.
    if (!std::isfinite(timer) || !std::isfinite(average) || !std::isfinite(maxAverage) || !std::isfinite(lowest) ||
        timer < 0.0f || average < 0.0f || maxAverage < average) {
        reason = "oxygen averages out of range";
        return false;
    }
    // Saves written before the day was recorded lack it: the day is then unknown (-1).
    int lowestDay = -1;
    // A missing key is accepted, but a key that is present and cannot be read still fails the
    // restore.
    if (state.contains("lowestAverageDay") && !Engine::ReadMember(state, "lowestAverageDay", lowestDay, reason))
        return false;
    if (lowestDay < -1) {
        reason = "lowest oxygen day out of range";
        return false;
    }
    std::vector<LifeSupportRecord::Loss> losses;
    if (!ReadLosses(state, losses, reason)) return false;
    std::vector<SavedCycle> cycles;
    if (!state.contains("airlocks") || !state["airlocks"].is_array()) {
        reason = "\"airlocks\" must be a list";
        return false;
    }
    for (const Json& entry : state["airlocks"]) {
        SavedCycle cycle;
        if (!ReadCycle(entry, cycle, reason)) return false;
        cycles.push_back(cycle);
    }

    // Everything read: only now change the systems.
    _oxygen.RestoreClock(timer, average, maxAverage);
    _record.Restore(lowest, lowestDay, std::move(losses));
    // The outer door cell is what ties a saved cycle to its airlock. A cycle for which no
    // controller is found is dropped, and the restore still succeeds.
    for (const SavedCycle& cycle : cycles)
        if (AirlockController* controller = _airlocks.ControllerFor(cycle.outer))
            controller->RestoreCycle(cycle.cycling, cycle.towardsEVA, cycle.secondsLeft);
    return true;
}

// Two runs compare equal only if the values are added in the same order, so reordering these calls
// changes the hash of an unchanged state.
void OxygenRunState::AddToStateHash(Run::StateHasher& hash) const {
    hash.AddFloat(_oxygen.SecondsSinceTick());
    hash.AddFloat(_oxygen.AverageOxygenPerTile());
    hash.AddFloat(_oxygen.MaxAverageOxygenPerTile());
    if (const Grid::RoomMap* rooms = _oxygen.Rooms())
        for (const auto& [id, room] : *rooms) {
            hash.AddInt(id);
            hash.AddFloat(room.Oxygen);
        }
    for (const AirlockController* a : _airlocks.Controllers()) {
        hash.AddInt(a->IsCycling());
        hash.AddFloat(a->SecondsLeft());
    }
    // Losses enter as a count only; names, days and causes do not affect the hash.
    hash.AddInt(static_cast<std::int64_t>(_record.Losses().size()));
}

// Room figures are taken from the room map at the time of the call; without a map the room list is
// empty, and the averages are still reported.
void OxygenRunState::AddToRunReport(Json& report) const {
    Json rooms = Json::array();
    if (const Grid::RoomMap* map = _oxygen.Rooms())
        for (const auto& [id, room] : *map)
            rooms.push_back({{"id", id},
                             {"cells", room.Volume()},
                             {"oxygen", room.Oxygen},
                             {"perCell", room.OxygenPerTile()},
                             {"leakEdges", room.LeakEdges}});
    Json losses = Json::array();
    for (const auto& loss : _record.Losses())
        losses.push_back({{"name", loss.name}, {"day", loss.day}, {"cause", loss.cause}});
    report["oxygen"] = {{"averagePerCell", _oxygen.AverageOxygenPerTile()},
                        {"maxAveragePerCell", _oxygen.MaxAverageOxygenPerTile()},
                        {"lowestAveragePerCellFromDay5", _record.LowestAverageSinceWatch()},
                        {"lowestAverageDay", _record.LowestAverageDay()},
                        {"rooms", rooms}};
    report["crewLosses"] = losses;
}

void OxygenRunState::CheckInvariants(std::vector<std::string>& broken) {
    const Grid::RoomMap* rooms = _oxygen.Rooms();
    // Without a room map the comparison of the averages below is skipped as well.
    if (!rooms) return;
    for (const auto& [id, room] : *rooms)
        if (!std::isfinite(room.Oxygen) || room.Oxygen < 0.0f)
            broken.push_back("room " + std::to_string(id) + " holds a negative or broken amount of oxygen");
    // An average equal to the highest one is normal: it is what a new peak looks like.
    if (_oxygen.AverageOxygenPerTile() > _oxygen.MaxAverageOxygenPerTile())
        broken.push_back("the oxygen average is above the highest average seen");
}

// --- food ---------------------------------------------------------------------------------

Json FoodRunState::CaptureState() const {
    // Takes the stored low and not the one from Figures, so the -1 of a run without a sampled day
    // survives the save, and the first TickDay after a restore can still set the low.
    return {{"harvests", _food.Harvests()},
            {"harvestedFood", _food.HarvestedFood()},
            {"lowestRawFood", _food.LowestRawFood()},
            {"daysWithoutFood", _food.DaysWithoutFood()}};
}

bool FoodRunState::RestoreState(const Json& state, std::string& reason) {
    int harvests = 0, harvested = 0, lowest = 0, days = 0;
    if (!Engine::ReadMember(state, "harvests", harvests, reason) ||
        !Engine::ReadMember(state, "harvestedFood", harvested, reason) ||
        !Engine::ReadMember(state, "lowestRawFood", lowest, reason) ||
        !Engine::ReadMember(state, "daysWithoutFood", days, reason))
        return false;
    // The low may be -1, the mark for no sampled day, so only values from -2 down are refused; the
    // other three are counts and start at 0.
    if (harvests < 0 || harvested < 0 || days < 0 || lowest < -1) {
        reason = "food record out of range";
        return false;
    }
    _food.Restore(harvests, harvested, lowest, days);
    return true;
}

// Only the stored record is hashed. Current stock and tray stages are left out, as they are read
// from other systems.
void FoodRunState::AddToStateHash(Run::StateHasher& hash) const {
    hash.AddInt(_food.Harvests());
    hash.AddInt(_food.HarvestedFood());
    hash.AddInt(_food.LowestRawFood());
    hash.AddInt(_food.DaysWithoutFood());
}

// Uses Figures, so before the first sampled day the reported low is the current stock and not -1.
void FoodRunState::AddToRunReport(Json& report) const {
    FoodFigures f = _food.Figures();
    Json byStage = Json::object();
    // The array index is the growth stage's numeric value, so the array and the enum must keep the
    // same order. Stages without trays are still listed, with 0.
    for (int s = 0; s < static_cast<int>(f.traysByStage.size()); ++s)
        byStage[GrowthStageName(static_cast<GrowthStage>(s))] = f.traysByStage[s];
    report["food"] = {{"rawFood", f.rawFood},
                      {"traysPlanted", f.traysPlanted},
                      {"byStage", byStage},
                      {"harvests", f.harvests},
                      {"harvestedFood", f.harvestedFood},
                      {"lowestRawFood", f.lowestRawFood},
                      {"daysWithoutFood", f.daysWithoutFood}};
}

// Figures walks the whole grid when one is set, so each check costs a full pass over the cells.
// Stock of exactly 0 is valid.
void FoodRunState::CheckInvariants(std::vector<std::string>& broken) {
    FoodFigures f = _food.Figures();
    if (f.rawFood < 0) broken.push_back("negative raw food on the ship");
    if (f.harvestedFood < 0 || f.harvests < 0) broken.push_back("negative harvest record");
}

}  // namespace Tolvaran::Sim::LifeSupport
