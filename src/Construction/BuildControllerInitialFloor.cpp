// The starting floor rectangle of a new run.
#include "Construction/BuildController.h"
#include "Construction/TileDrawing.h"
#include "Engine/Host.h"

namespace Tolvaran::Construction {

void BuildController::PlaceInitialFloorRect(Engine::CellCoord bottomLeft, int width, int height) {
    Engine::Log& log = GetHost().log;
    if (!_gridData) {
        log.Error("PlaceInitialFloorRect: _gridData is null. BuildController not initialised yet.");
        return;
    }
    if (!_tiles.floorLayer) {
        log.Error("PlaceInitialFloorRect: floorLayer is null. Floor tile layer not assigned.");
        return;
    }
    if (!tileSet || tileSet->FloorTile.empty()) {
        log.Error("PlaceInitialFloorRect: tileSet/FloorTile not assigned.");
        return;
    }

    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const Engine::CellCoord cell{bottomLeft.x + j, bottomLeft.y + i, 0};
            if (!IsInsideGrid(cell) || _gridData->PeekCell(cell).Type == Grid::CellType::Wall) continue;
            _gridData->SetCell(cell, Grid::CellType::Floor);
            DrawTile(_tiles.floorLayer, cell, tileSet->FloorTile);
            // No wall visuals here: walls beside the floor are drawn with the tile set's wall.
            _tiles.RefreshWallAndNeighbours(cell, nullptr);
        }
    }
    AnnounceGridChange();
}

}  // namespace Tolvaran::Construction
