/*
 * Brings the construction controller to life and answers item lookups for it. Awake creates the
 * grids, fills the catalogue, resolves references by id and then logs what is still missing; each
 * step relies on the ones before it. Update checks door power and revalidates blueprints when the
 * supplier asks for it.
 */
#include "Construction/BuildController.h"

#include <algorithm>

#include "Construction/BuildRotation.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"

namespace Tolvaran::Construction {

namespace {

constexpr float kMinWorkSeconds = 0.1f;
constexpr float kWorkWithoutItem = 2.0f;

}  // namespace

void BuildController::Awake() {
    InitialiseGrids();
    if (autoLoadBuildItems) LoadCatalogue();
    ResolveCatalogueReferences();
    ReportMissingPieces();
}

void BuildController::InitialiseGrids() {
    // Existing grids are kept, so pointers handed out by an earlier call stay valid when Awake
    // calls this again.
    if (!_gridData) _gridData = std::make_unique<Grid::GridData>(gridSize, originCell);
    if (!_utilityGridData) _utilityGridData = std::make_unique<Grid::UtilityGridData>(gridSize, originCell);
}

void BuildController::LoadCatalogue() {
    // Loading appends, so without this a second load would list every item twice. Items set before
    // Awake are dropped here too.
    _catalogue.Clear();
    _catalogue.LoadFromAssets(GetHost().assets, GetHost().log, resourcesBuildPath, visualsPath);
}

void BuildController::ResolveCatalogueReferences() {
    if (!tileSet && !tileSetId.empty()) {
        // Only a raw pointer is kept, so the set lives as long as the catalogue or another owner
        // holds it. An unknown id leaves tileSet null.
        if (auto set = _catalogue.Visuals().FindTileSet(tileSetId)) tileSet = set.get();
    }
    if (!buildCosts && !buildCostsId.empty()) {
        if (auto costs = _catalogue.FindBuildCosts(buildCostsId)) buildCosts = costs.get();
    }
}

void BuildController::ReportMissingPieces() {
    Engine::Log& log = GetHost().log;
    if (!_tiles.floorLayer) log.Error("BuildController: floorLayer is not assigned.");
    if (!_tiles.wallLayer) log.Error("BuildController: wallLayer is not assigned.");
    if (!tileSet) log.Error("BuildController: tileSet is not assigned.");
}

void BuildController::Update() {
    TickDoorPowerState();
    if (_supplier.HaulsNeedRecheck()) ValidateBlueprintJobs();
}

const BuildItemSO* BuildController::FindBuildItemById(const std::string& id) const {
    return _catalogue.FindBuildItemById(id);
}

const BuildItemSO* BuildController::FindBuildItemFallback(Jobs::TaskType taskType) const {
    return _catalogue.FindBuildItemFallback(taskType);
}

const BuildItemSO* BuildController::FindBlueprintItem(const Grid::CellData& cd, Jobs::TaskType taskType) const {
    if (const BuildItemSO* item = FindBuildItemById(cd.BlueprintItemId)) return item;
    return FindBuildItemFallback(taskType);
}

float BuildController::GetWorkLeftForBlueprint(Engine::CellCoord cell, Jobs::TaskType taskType, bool deconstruct) const {
    const Grid::CellData cd = _gridData ? _gridData->GetCell(cell) : Grid::CellData{};
    const BuildItemSO* item = FindBlueprintItem(cd, taskType);
    if (!item) return kWorkWithoutItem;
    // An item with 0.05 seconds of work gives 0.1, one with 3 gives 3; with no item at all the
    // result is 2.
    return std::max(kMinWorkSeconds, deconstruct ? item->deconstructWorkSeconds : item->buildWorkSeconds);
}

// The namespace qualifier is needed: a plain RotRight(r) would find this member and call itself
// forever.
Rot4 BuildController::RotRight(Rot4 r) { return Construction::RotRight(r); }

Rot4 BuildController::RotLeft(Rot4 r) { return Construction::RotLeft(r); }

}  // namespace Tolvaran::Construction
