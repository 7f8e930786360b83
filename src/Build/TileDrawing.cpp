/*
 * Puts pictures on a tile layer and derives ghost picture names; a missing layer is ignored, and
 * an empty picture clears the cell.
 */
#include "Build/TileDrawing.h"

#include "Engine/TileLayer.h"

namespace Tolvaran::Build {

// Steps 0 to 3 give 0, 90, 180 and 270 degrees; others, such as 4 or -1, give 0.
int StepDegrees(int rotationStep) { return rotationStep >= 0 && rotationStep <= 3 ? rotationStep * 90 : 0; }

void DrawTile(Engine::TileLayer* layer, Engine::CellCoord cell, const std::string& picture, Engine::Color tint,
              int rotationStep) {
    if (!layer) return;
    if (picture.empty()) {
        layer->ClearTile(cell);
        return;
    }
    layer->SetTile(cell, Engine::Tile{picture, tint, StepDegrees(rotationStep)});
}

void ClearTile(Engine::TileLayer* layer, Engine::CellCoord cell) {
    if (layer) layer->ClearTile(cell);
}

std::string GhostOf(const std::string& picture) {
    // Searching backwards from position 0 tests only the prefix, so applying this twice adds
    // "ghost/" once.
    if (picture.empty() || picture == "ghost" || picture.rfind("ghost/", 0) == 0) return picture;
    return "ghost/" + picture;
}

}  // namespace Tolvaran::Build
