#pragma once
#include <array>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Grid/CellCoord.h"
#include "Grid/GridCellMask.h"
#include "Grid/UtilityCell.h"
#include "Grid/UtilityGridData.h"

namespace Tolvaran::Sim {

// When cells of the utility layer belong to a power, water-supply or waste-water network,
// when two neighbours are joined, and how one connected piece is collected. Conduits of one
// kind join every neighbour with the same kind; devices join through the ports their build
// item declares, turned by the device's rotation. The build lookup may be null (no
// catalogue): devices then have no ports.
class UtilityNetworkUtil {
public:
    // Numbered apart from Grid::UtilityType, which has None first.
    enum class NetKind : int { Power = 0, WaterSupply = 1, WaterWaste = 2 };

    static bool HasConduit(const Grid::UtilityCell& uc, NetKind k);
    // The item's unrotated port mask of kind k; 0 without an item.
    static int GetDevicePorts(const Construction::BuildItemSO* item, NetKind k);
    // Turns a four-side mask by whole quarter turns (N -> E -> S -> W); only angles that are
    // exactly 90, 180 or 270 after reduction turn it.
    static int RotateMask(int m, int rotationDegrees);
    static int DirToMask(Grid::CellCoord delta);
    static int Opposite(int d);
    // N, E, S, W: (x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y), keeping c's z.
    static std::array<Grid::CellCoord, 4> CardinalNeighbours(Grid::CellCoord c);

    static bool IsNode(const Grid::UtilityGridData* ug, const Construction::IBuildItemLookup* build,
                       Grid::CellCoord c, NetKind k);
    static bool AreConnected(const Grid::UtilityGridData* ug, const Construction::IBuildItemLookup* build,
                             Grid::CellCoord a, Grid::CellCoord b, NetKind k);
    // Fills outCells with the component around `start` (a node), breadth first, and marks its
    // cells in `visited`, which callers share across calls.
    static void CollectComponent(const Grid::UtilityGridData* ug, const Construction::IBuildItemLookup* build,
                                 Grid::CellCoord start, NetKind k, Grid::GridCellMask& visited,
                                 std::vector<Grid::CellCoord>& outCells);

private:
    // A device on the cell offers a port of kind k on `side`. Conduit cells are never asked.
    static bool HasPort(const Grid::UtilityCell& uc, const Construction::IBuildItemLookup* build, int side,
                        NetKind k);
};

}  // namespace Tolvaran::Sim
