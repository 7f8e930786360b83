#pragma once
#include <array>

#include "Grid/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/GridCellMask.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Grid {

// Finds the rooms of the ship grid by flood fill, rewrites every cell's room id, carries the
// previous layout's oxygen over cell by cell and counts each room's leak edges.
class RoomDetector {
public:
    // Rebuilds every room. `oldRooms` may be null (first build). Every cell's RoomId becomes -1
    // or the id of its new room; ids are 0, 1, 2, ... in row-order seed order.
    static RoomMap RebuildRooms(GridData& grid, const RoomMap* oldRooms);

private:
    static constexpr std::array<CellCoord, 4> Neighbours{
        CellCoord{1, 0, 0}, CellCoord{-1, 0, 0}, CellCoord{0, 1, 0}, CellCoord{0, -1, 0}};

    // Walls, air-tight doors and closed doors stop air and the flood fills.
    static bool IsTraversalBlocked(const CellData& cd) {
        return cd.Type == CellType::Wall || cd.DoorAirTight ||
               (cd.Object == ObjectType::Door && cd.DoorSealed);
    }

    // Floor cells that air from the grid's rim reaches.
    static GridCellMask FindExposedFloors(const GridData& grid);
    static int ComputeLeakEdges(const GridData& grid, const RoomData& room,
                                const GridCellMask& exposedFloors);
    // Whether the cell behind an open door next to a room lets air out: outside the grid,
    // void, or exposed floor.
    static bool DoorLeadsToSpace(const GridData& grid, CellCoord beyond,
                                 const GridCellMask& exposedFloors);
};

}  // namespace Tolvaran::Grid
