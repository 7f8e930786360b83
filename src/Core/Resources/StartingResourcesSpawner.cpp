/*
 * Lays the starting resources in piles on random floor and scaffold cells. Spawn collects the
 * candidate cells once, works out each amount from the run's difficulty and hands them to Scatter
 * one kind after another, so later kinds find fewer empty cells. ResourceWorld has the last word
 * on every cell, and the number of tries is bounded, so a crowded ship may receive less than the
 * full amount.
 */
#include "Core/Resources/StartingResourcesSpawner.h"

#include <algorithm>

#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Core::Resources {

namespace {
constexpr int kTriesPerPile = 50;
constexpr int kExtraTries = 500;
}  // namespace

void StartingResourcesSpawner::Spawn() {
    if (!grid || !resourceWorld) {
        GetHost().log.Error(!grid ? "StartingResourcesSpawner: grid is not assigned."
                                  : "StartingResourcesSpawner: resourceWorld is not assigned.");
        return;
    }
    std::vector<Engine::CellCoord> floorCells = CollectFloorCells();
    if (floorCells.empty()) return;

    DifficultyTuning tuning = RunDifficulty::Current(GetHost());
    const float m = tuning.StartingResourceMultiplier;
    auto scaled = [m](int base) { return Engine::RoundToEven(m * static_cast<float>(base)); };
    Scatter(alloys, scaled(startAlloys), floorCells);
    Scatter(electronics, scaled(startElectronics), floorCells);
    Scatter(substrate, scaled(startSubstrate), floorCells);
    // The flat change comes after scaling and may be negative: a base of 20 at 0.5 with -15 gives
    // -5, held at 0. Food below is not scaled at all.
    Scatter(fuel, std::max(0, scaled(startFuel) + tuning.StartingFuelFlatDelta), floorCells);
    Scatter(food, startFood, floorCells);
}

std::vector<Engine::CellCoord> StartingResourcesSpawner::CollectFloorCells() const {
    std::vector<Engine::CellCoord> cells;
    for (Engine::CellCoord cell : grid->AllCellsInBounds()) {
        Grid::CellType type = grid->PeekCell(cell).Type;
        // Cells under blocking objects are listed too; TrySpawn refuses them later, which costs a
        // try.
        if (type == Grid::CellType::Floor || type == Grid::CellType::Scaffold) cells.push_back(cell);
    }
    return cells;
}

// The list must not be empty; Spawn returns early in that case.
Engine::CellCoord StartingResourcesSpawner::PickCell(const std::vector<Engine::CellCoord>& floorCells) {
    return floorCells[static_cast<std::size_t>(GetHost().random.Range(0, static_cast<int>(floorCells.size())))];
}

void StartingResourcesSpawner::Scatter(const std::shared_ptr<const ResourceDefSO>& def, int total,
                                       const std::vector<Engine::CellCoord>& floorCells) {
    if (total <= 0 || !def) return;
    const int piles = std::max(1, pilesPerResource);
    const int limit = def->StackLimit();
    for (int i = 0; i < piles && total > 0; ++i) {
        // Shares what is left among the piles still to come: 10 units in 3 piles give 3, 3 and 4.
        // If a pile finds no cell or is cut by the limit, its units stay in total for the later
        // ones.
        int size = i == piles - 1 ? total : std::max(1, total / (piles - i));
        for (int attempt = 0; attempt < kTriesPerPile; ++attempt) {
            Engine::CellCoord cell = PickCell(floorCells);
            // Without this, TrySpawn could merge into an existing stack and two piles would become
            // one.
            if (resourceWorld->HasStack(cell)) continue;
            int accepted = 0;
            if (resourceWorld->TrySpawn(def, std::min(size, limit), cell, accepted) && accepted > 0) {
                total -= accepted;
                break;
            }
        }
    }
    // Places what the piles could not hold, in stacks as large as the limit allows. A refused try
    // leaves accepted at 0 and total unchanged.
    for (int attempt = 0; attempt < kExtraTries && total > 0; ++attempt) {
        Engine::CellCoord cell = PickCell(floorCells);
        if (resourceWorld->HasStack(cell)) continue;
        int accepted = 0;
        resourceWorld->TrySpawn(def, std::min(total, limit), cell, accepted);
        total -= accepted;
    }
}

}  // namespace Tolvaran::Core::Resources
