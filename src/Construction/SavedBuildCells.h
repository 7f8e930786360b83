#pragma once
#include <vector>

#include "Engine/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/UtilityCell.h"

namespace Tolvaran::Construction {

// One grid cell as the save file keeps it: its coordinates and its whole record.
struct SavedCell {
    Engine::CellCoord cell;
    Grid::CellData data;
    bool operator==(const SavedCell&) const = default;
};

// One occupied utility cell as the save file keeps it.
struct SavedUtilityCell {
    Engine::CellCoord cell;
    Grid::UtilityCell data;
    bool operator==(const SavedUtilityCell&) const = default;
};

// Construction's part of the save file: the grid's cells and the occupied utility cells.
struct SavedShipLayout {
    std::vector<SavedCell> cells;
    std::vector<SavedUtilityCell> utilityCells;
};

}  // namespace Tolvaran::Construction
