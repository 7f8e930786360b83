#pragma once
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

}  // namespace Tolvaran::Construction
