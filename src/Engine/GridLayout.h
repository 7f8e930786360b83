#pragma once
#include <cmath>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// The cell geometry shared by every tile layer: cell (x, y) covers the world square from
// origin + (x, y) * cellSize to origin + (x + 1, y + 1) * cellSize.
class GridLayout : public Component {
public:
    float cellSize = 1.0f;
    Vec2 origin;

    Vec2 CellToWorld(CellCoord cell) const { return {origin.x + cell.x * cellSize, origin.y + cell.y * cellSize}; }
    Vec2 CellCenterWorld(CellCoord cell) const {
        return {origin.x + (cell.x + 0.5f) * cellSize, origin.y + (cell.y + 0.5f) * cellSize};
    }
    CellCoord WorldToCell(Vec2 world) const {
        return {static_cast<int>(std::floor((world.x - origin.x) / cellSize)),
                static_cast<int>(std::floor((world.y - origin.y) / cellSize)), 0};
    }
};

}  // namespace Tolvaran::Engine
