#pragma once
#include <string>
#include <unordered_map>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

class GridLayout;

// One tile: a named picture (made by the back end's art code), a tint and a quarter-turn rotation.
// A tile usually covers its own cell; the picture of an object several cells large covers the
// object's whole rectangle instead: `span` cells wide and high from its lowest corner, which
// lies `offset` cells from the tile's cell.
struct Tile {
    std::string picture;
    Color color = Color::White();
    int rotationDegrees = 0;  // counter-clockwise, multiples of 90
    int offsetX = 0, offsetY = 0;
    int spanX = 1, spanY = 1;
};

// How far (in cells) a tile's picture may reach beyond its own cell: drawing looks this far
// outside the view for tiles whose pictures reach into it.
inline constexpr int kMaxTileReach = 4;

// A layer of tiles over the shared grid layout. Layers draw in ascending sortingOrder.
class TileLayer : public Component {
public:
    GridLayout* layout = nullptr;
    int sortingOrder = 0;
    Color color = Color::White();  // multiplies every tile's colour
    bool visible = true;

    void SetTile(CellCoord cell, const std::string& picture);
    void SetTile(CellCoord cell, const Tile& tile) { _tiles[cell] = tile; }
    void ClearTile(CellCoord cell) { _tiles.erase(cell); }
    void ClearAllTiles() { _tiles.clear(); }
    bool HasTile(CellCoord cell) const { return _tiles.count(cell) > 0; }
    // The tile at a cell, or nullptr.
    const Tile* GetTile(CellCoord cell) const;
    void SetTileColor(CellCoord cell, Color c);
    void SetTileRotation(CellCoord cell, int degrees);

    const std::unordered_map<CellCoord, Tile>& Tiles() const { return _tiles; }

private:
    std::unordered_map<CellCoord, Tile> _tiles;
};

}  // namespace Tolvaran::Engine
