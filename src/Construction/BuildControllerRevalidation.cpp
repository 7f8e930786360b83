// Which blueprints a revalidation pass looks at. A blueprint's pass reads its own record, the
// walkability of its eight neighbours and whether the crew can reach them, its supply record,
// the board's tasks at its cell and, for a material no haul brings yet, whether some stack of
// it can be fetched. A blueprint that a pass settled stays settled until one of those changes,
// so the next pass looks again only at the blueprints where one did, in the same row order a
// pass over every blueprint would take; the rest would change nothing.
#include <algorithm>
#include <span>

#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;

// The blueprint cells among `index` and its eight neighbours.
void AddBlueprintsAround(const Grid::GridData& grid, int index, std::vector<int>& out) {
    const int width = grid.Size().x;
    const int count = grid.Size().x * grid.Size().y;
    const int column = index % width;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (column + dx < 0 || column + dx >= width) continue;
            const int neighbour = index + dy * width + dx;
            if (neighbour < 0 || neighbour >= count) continue;
            if (grid.TraitsAt(neighbour) & Grid::CellTraits::kBlueprint) out.push_back(neighbour);
        }
    }
}

bool TryIndexOf(const Grid::GridData& grid, CellCoord cell, int& index) {
    return Grid::DenseGridShape(grid.Size(), grid.OriginCell()).TryIndex(cell, index);
}

void AddBlueprintAt(const Grid::GridData& grid, CellCoord cell, std::vector<int>& out) {
    int index = 0;
    if (TryIndexOf(grid, cell, index) && (grid.TraitsAt(index) & Grid::CellTraits::kBlueprint)) out.push_back(index);
}

}  // namespace

bool BuildController::TryListWritesSinceLastPass(std::vector<int>& written) const {
    if (validateEveryBlueprint || _ledger.fullPassNeeded || !jobManager) return false;
    std::span<const int> since;
    if (!_gridData->RecordWrites().TrySince(_ledger.gridWritesSeen, since)) return false;
    written.assign(since.begin(), since.end());
    return true;
}

// A supply record goes stale only when its cell stops being a blueprint, which writes the cell.
// False when the pass must look at every blueprint: the board's removals or the crew's reach
// since the last pass are not known.
bool BuildController::CollectAffectedBlueprints(const std::vector<int>& written, std::vector<int>& blueprints) const {
    std::span<const CellCoord> removed;
    if (!jobManager->Removals().TrySince(_ledger.boardRemovalsSeen, removed)) return false;
    if (_ledger.crewReachActive != _ledger.lastPassReachKept) return false;
    std::vector<int> reachChanged;
    if (_ledger.crewReachActive && !_ledger.crewReach.TryListChanges(_ledger.lastPassReach, reachChanged)) return false;

    const Grid::GridData& grid = *_gridData;
    for (int index : written) AddBlueprintsAround(grid, index, blueprints);
    for (int index : reachChanged) AddBlueprintsAround(grid, index, blueprints);
    for (CellCoord cell : removed) AddBlueprintAt(grid, cell, blueprints);
    for (CellCoord cell : _ledger.deliveredTo) AddBlueprintAt(grid, cell, blueprints);
    // A material that still cannot be fetched would fail again: its waiting blueprints rest.
    if (const std::uint8_t fetchable = _supplier.FetchableMaterials())
        for (const auto& [cell, waiting] : _ledger.waitingForMaterials)
            if (waiting & fetchable) AddBlueprintAt(grid, cell, blueprints);
    std::sort(blueprints.begin(), blueprints.end());
    blueprints.erase(std::unique(blueprints.begin(), blueprints.end()), blueprints.end());
    return true;
}

// The trait bytes pick out the blueprint cells without reading every record.
void BuildController::ListEveryBlueprint(std::vector<int>& blueprints) const {
    blueprints.clear();
    const int cellCount = _gridData->Size().x * _gridData->Size().y;
    for (int index = 0; index < cellCount; ++index)
        if (_gridData->TraitsAt(index) & Grid::CellTraits::kBlueprint) blueprints.push_back(index);
}

// The board's tasks at the cells the pass looks at, as they stand before it.
void BuildController::IndexPassTasks(const std::vector<int>& blueprints, bool everyBlueprint) {
    if (everyBlueprint) {
        _ledger.passTasks.Rebuild(jobManager->Tasks());
        return;
    }
    const Grid::GridData& grid = *_gridData;
    _ledger.passTasks.Rebuild(jobManager->Tasks(), [&](CellCoord cell) {
        int index = 0;
        return TryIndexOf(grid, cell, index) && std::binary_search(blueprints.begin(), blueprints.end(), index);
    });
}

// What the next pass compares against. Changes made by the pass itself are at the cells it just
// settled, so the board's removals count from before its loop.
void BuildController::KeepPassState(std::uint64_t writesAtStart, std::uint64_t removalsBeforeLoop) {
    _ledger.gridWritesSeen = writesAtStart;
    _ledger.boardRemovalsSeen = removalsBeforeLoop;
    std::swap(_ledger.lastPassReach, _ledger.crewReach);
    _ledger.lastPassReachKept = _ledger.crewReachActive;
    _ledger.crewReachActive = false;
    _ledger.deliveredTo.clear();
    _ledger.fullPassNeeded = false;
}

}  // namespace Tolvaran::Construction
