#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Grid/GridData.h"

namespace Tolvaran::Grid::Testing {

// Builds small ship grids from ASCII maps. The first text row is the TOP row (highest y), so
// maps read the way they look on screen; column i is x = origin.x + i.
//   '#' wall            '.' floor            ',' scaffold          ' ' or '_' void
//   'D' open door       'S' sealed door      'A' air-tight door (open)
// Doors stand on floor cells.
inline CellData CellFromChar(char c) {
    CellData d;
    d.RoomId = -1;
    switch (c) {
        case '#': d.Type = CellType::Wall; break;
        case '.': d.Type = CellType::Floor; break;
        case ',': d.Type = CellType::Scaffold; break;
        case 'D':
            d.Type = CellType::Floor;
            d.Object = ObjectType::Door;
            break;
        case 'S':
            d.Type = CellType::Floor;
            d.Object = ObjectType::Door;
            d.DoorSealed = true;
            break;
        case 'A':
            d.Type = CellType::Floor;
            d.Object = ObjectType::Door;
            d.DoorAirTight = true;
            break;
        default: break;  // void
    }
    return d;
}

// Writes the map into the grid with its lower-left character at `origin`.
inline void PaintGrid(GridData& grid, const std::vector<std::string>& rows, CellCoord origin) {
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row) {
        const int y = origin.y + (height - 1 - row);
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
            grid.OverwriteCellData({origin.x + col, y, 0}, CellFromChar(rows[row][col]));
        }
    }
}

// A grid exactly the size of the map (the widest row), origin (0, 0) unless given.
inline GridData GridFromMap(const std::vector<std::string>& rows, CellCoord origin = {0, 0, 0}) {
    int width = 0;
    for (const auto& r : rows) width = std::max(width, static_cast<int>(r.size()));
    GridData grid({width, static_cast<int>(rows.size())}, origin);
    PaintGrid(grid, rows, origin);
    return grid;
}

// The cell under map column `col`, text row `row` (0 = top), for a map of `height` rows.
inline CellCoord MapCell(int col, int row, int height, CellCoord origin = {0, 0, 0}) {
    return {origin.x + col, origin.y + (height - 1 - row), 0};
}

}  // namespace Tolvaran::Grid::Testing
