/*
 * Stores tiles sparsely by cell: an empty picture removes the entry, and tinting or rotating a
 * cell without a tile does nothing.
 */
#include "Engine/TileLayer.h"

namespace Tolvaran::Engine {

void TileLayer::SetTile(CellCoord cell, const std::string& picture) {
    if (picture.empty()) {
        _tiles.erase(cell);
        return;
    }
    // An existing tile keeps its colour and rotation when only its picture changes.
    Tile& t = _tiles[cell];
    t.picture = picture;
}

const Tile* TileLayer::GetTile(CellCoord cell) const {
    auto it = _tiles.find(cell);
    return it == _tiles.end() ? nullptr : &it->second;
}

void TileLayer::SetTileColor(CellCoord cell, Color c) {
    auto it = _tiles.find(cell);
    if (it != _tiles.end()) it->second.color = c;
}

void TileLayer::SetTileRotation(CellCoord cell, int degrees) {
    auto it = _tiles.find(cell);
    // Wraps into 0 to 359: -90 becomes 270 and 450 becomes 90.
    if (it != _tiles.end()) it->second.rotationDegrees = ((degrees % 360) + 360) % 360;
}

}  // namespace Tolvaran::Engine
