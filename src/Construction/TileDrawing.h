#pragma once
#include <array>
#include <string>

#include "Engine/CellCoord.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class TileLayer;
}

namespace Tolvaran::Construction {

struct BuildItemSO;

// Draws a picture on a layer cell with a tint and a quarter-turn step (counter-clockwise with
// +y up). Steps outside 0..3 draw unturned; an empty picture clears the cell; a missing layer
// draws nothing.
void DrawTile(Engine::TileLayer* layer, Engine::CellCoord cell, const std::string& picture,
              Engine::Color tint = Engine::Color::White(), int rotationStep = 0);
// An item's picture on its anchor, drawn over the item's whole footprint turned as placed.
void DrawItemTile(Engine::TileLayer* layer, Engine::CellCoord anchor, const BuildItemSO& item, const std::string& picture,
                  Engine::Color tint, int rotationStep);
void ClearTile(Engine::TileLayer* layer, Engine::CellCoord cell);
// A cell, then north, east, south and west of it: the order every neighbourhood refresh visits.
inline std::array<Engine::CellCoord, 5> CellThenNeighboursNESW(Engine::CellCoord c) {
    return {c, Engine::CellCoord{c.x, c.y + 1, c.z}, Engine::CellCoord{c.x + 1, c.y, c.z},
            Engine::CellCoord{c.x, c.y - 1, c.z}, Engine::CellCoord{c.x - 1, c.y, c.z}};
}

// The blueprint look of a picture: "ghost/<picture>" (see-through with an outline); the plain
// marker itself, or nothing, stays as it is.
std::string GhostOf(const std::string& picture);

// Degrees of a rotation step: r * 90 for 0..3, 0 otherwise.
int StepDegrees(int rotationStep);

}  // namespace Tolvaran::Construction
