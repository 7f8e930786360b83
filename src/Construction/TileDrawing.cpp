/*
 * Puts pictures on a tile layer. DrawItemTile first draws the anchor through DrawTile and then,
 * for items larger than one cell, stretches that same tile over the footprint, so a large item is
 * still one tile.
 */
#include "Construction/TileDrawing.h"

#include "Construction/BuildFootprint.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Construction {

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

void DrawItemTile(Engine::TileLayer* layer, Engine::CellCoord anchor, const BuildItemSO& item, const std::string& picture,
                  Engine::Color tint, int rotationStep) {
    DrawTile(layer, anchor, picture, tint, rotationStep);
    if (!layer || picture.empty()) return;
    // A step outside 0..3 counts as 0, as in StepDegrees, so that footprint and picture turn
    // alike.
    const FootprintRect rect = FootprintBounds(anchor, item, static_cast<Rot4>(rotationStep >= 0 && rotationStep <= 3 ? rotationStep : 0));
    if (rect.width <= 1 && rect.height <= 1) return;
    // The dereference relies on DrawTile having just set a tile on the anchor.
    Engine::Tile tile = *layer->GetTile(anchor);
    tile.offsetX = rect.lowest.x - anchor.x;
    tile.offsetY = rect.lowest.y - anchor.y;
    tile.spanX = rect.width;
    tile.spanY = rect.height;
    layer->SetTile(anchor, tile);
}

void ClearTile(Engine::TileLayer* layer, Engine::CellCoord cell) {
    if (layer) layer->ClearTile(cell);
}

std::string GhostOf(const std::string& picture) {
    // Pictures that are already ghosts come back unchanged, so applying this twice adds only one
    // prefix.
    if (picture.empty() || picture == "ghost" || picture.rfind("ghost/", 0) == 0) return picture;
    return "ghost/" + picture;
}

}  // namespace Tolvaran::Construction
