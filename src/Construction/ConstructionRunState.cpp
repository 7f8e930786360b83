#include "Construction/ConstructionRunState.h"

#include <map>
#include <string>

#include "Construction/BuildController.h"
#include "Construction/CrewReachability.h"
#include "Construction/SavedBuildCells.h"
#include "Core/ResourceType.h"
#include "Engine/CellText.h"
#include "Engine/JsonRead.h"
#include "Grid/CellDataJson.h"
#include "Grid/CellType.h"
#include "Grid/GridData.h"
#include "Grid/ShipEnclosureChecker.h"
#include "Jobs/JobTask.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Construction {

using Engine::Json;

namespace {

using Engine::CellText;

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

}  // namespace

namespace {

// More blueprints than the largest ship has cells: a longer list is a damaged record.
constexpr std::size_t kMaxSupplyRecords = 512 * 512;
constexpr int kMaxSupplyAmount = 1000000;

// One blueprint's supply as [x, y, z, four needs, four received] (alloys, electronics,
// substrate, fuel): a big ship has thousands, so the record is a flat list of numbers.
Json SupplyRecord(Engine::CellCoord cell, const BlueprintSupply& s) {
    Json record = Json::array();
    auto& values = record.get_ref<Json::array_t&>();
    values.reserve(11);
    for (int v : {cell.x, cell.y, cell.z, s.needAlloys, s.needElec, s.needSub, s.needFuel, s.gotAlloys, s.gotElec,
                  s.gotSub, s.gotFuel})
        values.emplace_back(v);
    return record;
}

bool ReadSupplyRecord(const Json& r, Engine::CellCoord& cell, BlueprintSupply& s, std::string& reason) {
    if (!r.is_array() || r.size() != 11) {
        reason = "a supply record is a list of a cell and eight amounts";
        return false;
    }
    int v[11];
    for (std::size_t i = 0; i < 11; ++i) {
        if (!Engine::ReadInt(r[i], v[i], reason)) return false;
        // Needs and deliveries are summed and compared: far above any cost, far below an overflow.
        if (i >= 3 && (v[i] < 0 || v[i] > kMaxSupplyAmount)) {
            reason = v[i] < 0 ? "a negative amount in a supply record"
                              : "an amount above " + std::to_string(kMaxSupplyAmount) + " in a supply record";
            return false;
        }
    }
    cell = {v[0], v[1], v[2]};
    s = {v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
    return true;
}

}  // namespace

Json ConstructionRunState::CaptureState() const {
    const ConstructionFlightState flight = _build.CaptureFlight();
    Json supply = Json::array();
    for (const auto& [cell, record] : flight.supply) supply.push_back(SupplyRecord(cell, record));
    return {{"supply", std::move(supply)},
            {"validationPending", flight.validationPending},
            {"crewAboardAtLastCheck", flight.crewAboardAtLastCheck},
            {"doorPowerCheckTimer", flight.doorPowerCheckTimer}};
}

bool ConstructionRunState::ReadFlight(const Json& state, ConstructionFlightState& flight, std::string& reason) {
    const Json* supply = state.is_object() && state.contains("supply") ? &state.at("supply") : nullptr;
    if (!supply || !supply->is_array() || supply->size() > kMaxSupplyRecords) {
        reason = "field \"supply\" is missing, not a list or too long";
        return false;
    }
    for (std::size_t i = 0; i < supply->size(); ++i) {
        Engine::CellCoord cell;
        BlueprintSupply record;
        if (!ReadSupplyRecord((*supply)[i], cell, record, reason)) {
            reason = "supply[" + std::to_string(i) + "]: " + reason;
            return false;
        }
        flight.supply.emplace_back(cell, record);
    }
    if (!Engine::ReadMember(state, "validationPending", flight.validationPending, reason) ||
        !Engine::ReadMember(state, "crewAboardAtLastCheck", flight.crewAboardAtLastCheck, reason) ||
        !Engine::ReadMember(state, "doorPowerCheckTimer", flight.doorPowerCheckTimer, reason))
        return false;
    return true;
}

bool ConstructionRunState::RestoreState(const Json& state, std::string& reason) {
    ConstructionFlightState flight;
    if (!ReadFlight(state, flight, reason)) return false;
    _build.ApplyFlight(flight);
    return true;
}

void ConstructionRunState::CaptureFileRecords(Run::SaveFileRecords& file) const {
    if (auto* layout = file.Find<SavedShipLayout>()) _build.CaptureSaveState(layout->cells, layout->utilityCells);
}

void ConstructionRunState::RestoreFileRecords(const Run::SaveFileRecords& file) {
    if (const auto* layout = file.Find<SavedShipLayout>()) _build.ApplySaveState(layout->cells, layout->utilityCells);
}

void ConstructionRunState::SettleAfterRecords() { _build.NotifyGridChanged(); }

void ConstructionRunState::AddToStateHash(Run::StateHasher& hash) const {
    const Grid::GridData* grid = _build.Grid();
    if (!grid) return;
    for (Engine::CellCoord c : grid->AllCellsInBounds()) {
        if (!grid->HasEntry(c)) continue;
        hash.AddInt(c.x);
        hash.AddInt(c.y);
        Json cell = grid->PeekCell(c);
        hash.Add(cell.dump());
    }
}

void ConstructionRunState::AddToRunReport(Json& report) const {
    const Grid::GridData* grid = _build.Grid();
    report["hull"] = grid && Grid::ShipEnclosureChecker::IsFullyEnclosed(*grid) ? "SEALED" : "LEAKING";
    int blueprints = 0;
    report["cells"] = grid ? CellCounts(*grid, blueprints) : Json::object();
    report["objects"] = grid ? ObjectCounts(*grid) : Json::object();
    report["blueprintsPending"] = blueprints;
}

void ConstructionRunState::CheckInvariants(std::vector<std::string>& broken) {
    const Grid::GridData* grid = _build.Grid();
    if (!grid) return;
    for (Engine::CellCoord c : grid->AllCellsInBounds()) {
        if (!_build.FindSupply(c)) continue;
        if (!BuildController::IsRealBlueprint(grid->PeekCell(c)))
            broken.push_back("supply record without a blueprint at " + CellText(c));
    }
    // A haul that no crew member aboard can walk to (its stack or every cell beside its target)
    // can never be taken: construction cancels such hauls whenever the grid or the crew aboard
    // changes, so one still posted is a fault.
    if (!_build.HasWaitingHauls()) return;  // the walk over the crew's reach is needed only then
    CrewReachability scratch;
    const CrewReachability* reach = _build.CurrentCrewReach(scratch);
    if (!reach || _build.IsValidationPending() || _build.IsHaulRecheckPending()) return;
    for (const Jobs::JobTaskPtr& task : _build.FindUnreachableHauls(*reach))
        broken.push_back("haul of " + std::to_string(task->HaulRemaining) + " " +
                         Core::ResourceTypeName(task->HaulType) + " to " + CellText(task->Cell) + " from " +
                         CellText(task->PickupCell) + " that no crew member can reach");
}

}  // namespace Tolvaran::Construction
