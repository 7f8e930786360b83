/*
 * Works out which doors belong together and keeps a controller for each pair that was asked for.
 * ControllerFor derives the pair from the present grid on every call and creates a controller only
 * when none holds those same two doors. ExistingControllerFor reads no grid and matches on either
 * door.
 */
#include "Sim/LifeSupport/Airlocks.h"

#include "Construction/BuildController.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Grid/GridData.h"
#include "Sim/LifeSupport/AirlockController.h"

namespace Tolvaran::Sim::LifeSupport {

namespace {

using Engine::CellCoord;

// FindPair takes the first side that fits, so a door with partners towards both +x and -y pairs
// along +x.
constexpr CellCoord kSides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

bool IsDoor(const Grid::GridData& grid, CellCoord c) {
    return grid.IsInsideBounds(c) && grid.PeekCell(c).Object == Grid::ObjectType::Door;
}

// The far side of a door (away from the chamber) is space when it is no room's floor.
bool OpensToSpace(const Grid::GridData& grid, CellCoord beyond) {
    // The bounds test comes before the cell is read, and lets a door at the grid's edge count as
    // opening to space.
    if (!grid.IsInsideBounds(beyond)) return true;
    const Grid::CellData& cd = grid.PeekCell(beyond);
    return cd.Type != Grid::CellType::Floor || cd.RoomId < 0;
}

}  // namespace

bool Airlocks::FindPair(const Grid::GridData& grid, CellCoord door, CellCoord& inner, CellCoord& outer) {
    if (!IsDoor(grid, door)) return false;
    for (CellCoord side : kSides) {
        // For a door at (4,2) and side +x, the chamber is (5,2), the other door (6,2), and the far
        // sides are (3,2) and (7,2). If only (7,2) is space, the door at (6,2) is the outer one.
        const CellCoord chamber = door + side;
        const CellCoord other = chamber + side;
        if (!grid.IsInsideBounds(chamber) || grid.PeekCell(chamber).Type != Grid::CellType::Floor ||
            grid.PeekCell(chamber).Object != Grid::ObjectType::None || !IsDoor(grid, other))
            continue;
        // `door` faces away from the chamber at door - side, `other` at other + side.
        const bool doorOuter = OpensToSpace(grid, door - side);
        const bool otherOuter = OpensToSpace(grid, other + side);
        if (otherOuter && !doorOuter) {
            inner = door;
            outer = other;
        } else if (doorOuter && !otherOuter) {
            inner = other;
            outer = door;
        } else {
            // No side tells: the first in row order is the inner door.
            const bool doorFirst = door.y < other.y || (door.y == other.y && door.x < other.x);
            inner = doorFirst ? door : other;
            outer = doorFirst ? other : door;
        }
        return true;
    }
    inner = CellCoord::None();
    outer = door;
    return true;
}

AirlockController* Airlocks::ExistingControllerFor(CellCoord door) const {
    for (AirlockController* c : _controllers)
        if (c->innerDoorCell == door || c->outerDoorCell == door) return c;
    return nullptr;
}

AirlockController* Airlocks::ControllerFor(CellCoord door) {
    if (!build || !build->Grid()) return nullptr;
    CellCoord inner, outer;
    if (!FindPair(*build->Grid(), door, inner, outer)) return nullptr;
    // Both doors must match in their roles, so either door of a pair leads to one controller as
    // long as FindPair gives the same result for both.
    for (AirlockController* c : _controllers)
        if (c->innerDoorCell == inner && c->outerDoorCell == outer) return c;
    auto& controller = GetScene().CreateObject("Airlock", &Object()).AddComponent<AirlockController>();
    controller.build = build;
    controller.innerDoorCell = inner;
    controller.outerDoorCell = outer;
    controller.cycleSeconds = cycleSeconds;
    _controllers.push_back(&controller);
    return &controller;
}

}  // namespace Tolvaran::Sim::LifeSupport
