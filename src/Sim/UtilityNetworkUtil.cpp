/*
 * Decides which cells belong to a network and which neighbours are joined, then walks outward from
 * one cell to collect a whole component. A cell counts through its conduit or through a device
 * with ports of the asked kind; ports are stored unrotated and turned by the cell's rotation when
 * a side is tested. The functions keep no state of their own: the visited mask handed to
 * CollectComponent carries over from one component to the next.
 */
#include "Sim/UtilityNetworkUtil.h"

#include "Grid/DirMask4.h"

namespace Tolvaran::Sim {

using Grid::CellCoord;
using Grid::DirMask4;

bool UtilityNetworkUtil::HasConduit(const Grid::UtilityCell& uc, NetKind k) {
    switch (k) {
        case NetKind::Power: return uc.hasWire;
        case NetKind::WaterSupply: return uc.hasSupplyPipe;
        case NetKind::WaterWaste: return uc.hasWastePipe;
    }
    return false;
}

int UtilityNetworkUtil::GetDevicePorts(const Construction::BuildItemSO* item, NetKind k) {
    if (item == nullptr) return 0;
    switch (k) {
        case NetKind::Power: return item->powerPorts;
        case NetKind::WaterSupply: return item->waterPorts;
        case NetKind::WaterWaste: return item->wastePorts;
    }
    return 0;
}

int UtilityNetworkUtil::RotateMask(int m, int rotationDegrees) {
    // A remainder of a negative number is negative or zero in C++, so -90 is lifted to 270, three
    // turns. 450 becomes 90, one turn; an angle that is no multiple of 90, such as 45, counts as
    // no turn.
    int d = rotationDegrees % 360;
    if (d < 0) d += 360;
    const int turns = d == 90 ? 1 : d == 180 ? 2 : d == 270 ? 3 : 0;
    for (int i = 0; i < turns; ++i) {
        // One quarter turn: the bits move up one place, and W, which the mask would cut off, comes
        // back three places lower.
        m = ((m << 1) & DirMask4::All) | ((m & DirMask4::W) >> 3);
    }
    return m;
}

// Only a single step along x or y has a direction. A diagonal, a longer step or no step gives
// None, which AreConnected takes as not joined.
int UtilityNetworkUtil::DirToMask(CellCoord delta) {
    if (delta.x == 0 && delta.y == 1) return DirMask4::N;
    if (delta.x == 1 && delta.y == 0) return DirMask4::E;
    if (delta.x == 0 && delta.y == -1) return DirMask4::S;
    if (delta.x == -1 && delta.y == 0) return DirMask4::W;
    return DirMask4::None;
}

int UtilityNetworkUtil::Opposite(int d) {
    switch (d) {
        case DirMask4::N: return DirMask4::S;
        case DirMask4::S: return DirMask4::N;
        case DirMask4::E: return DirMask4::W;
        case DirMask4::W: return DirMask4::E;
        default: return DirMask4::None;
    }
}

// This order settles the order in which CollectComponent lists cells. Results may lie outside the
// layer, so callers must check bounds.
std::array<CellCoord, 4> UtilityNetworkUtil::CardinalNeighbours(CellCoord c) {
    return {CellCoord{c.x, c.y + 1, c.z}, CellCoord{c.x + 1, c.y, c.z}, CellCoord{c.x, c.y - 1, c.z},
            CellCoord{c.x - 1, c.y, c.z}};
}

namespace {

const Construction::BuildItemSO* DeviceItem(const Grid::UtilityCell& uc, const Construction::IBuildItemLookup* build) {
    if (!uc.hasDevice || uc.deviceItemId.empty() || build == nullptr) return nullptr;
    return build->FindBuildItemById(uc.deviceItemId);
}

}  // namespace

bool UtilityNetworkUtil::HasPort(const Grid::UtilityCell& uc, const Construction::IBuildItemLookup* build,
                                 int side, NetKind k) {
    const int mask = GetDevicePorts(DeviceItem(uc, build), k);
    if (mask == 0) return false;
    return (side & RotateMask(mask, uc.rotation)) != 0;
}

bool UtilityNetworkUtil::IsNode(const Grid::UtilityGridData* ug, const Construction::IBuildItemLookup* build,
                                CellCoord c, NetKind k) {
    if (ug == nullptr || !ug->IsInsideBounds(c)) return false;
    const Grid::UtilityCell& uc = ug->PeekCell(c);
    if (HasConduit(uc, k)) return true;
    return GetDevicePorts(DeviceItem(uc, build), k) != 0;
}

bool UtilityNetworkUtil::AreConnected(const Grid::UtilityGridData* ug,
                                      const Construction::IBuildItemLookup* build, CellCoord a, CellCoord b,
                                      NetKind k) {
    if (ug == nullptr || !ug->IsInsideBounds(a) || !ug->IsInsideBounds(b)) return false;
    const int sideA = DirToMask(b - a);
    if (sideA == DirMask4::None) return false;
    const int sideB = Opposite(sideA);

    const Grid::UtilityCell& cellA = ug->PeekCell(a);
    const Grid::UtilityCell& cellB = ug->PeekCell(b);
    const bool conduitA = HasConduit(cellA, k);
    const bool conduitB = HasConduit(cellB, k);
    // A conduit joins on all four sides, so a port is asked for only where a cell has no conduit.
    // For a (2, 3) and b (3, 3), a's side is E and b's is W: a device at b beside a conduit at a
    // needs a W port after rotation.
    if (conduitA && conduitB) return true;
    if (conduitA) return HasPort(cellB, build, sideB, k);
    if (conduitB) return HasPort(cellA, build, sideA, k);
    return HasPort(cellA, build, sideA, k) && HasPort(cellB, build, sideB, k);
}

void UtilityNetworkUtil::CollectComponent(const Grid::UtilityGridData* ug,
                                          const Construction::IBuildItemLookup* build, CellCoord start,
                                          NetKind k, Grid::GridCellMask& visited,
                                          std::vector<CellCoord>& outCells) {
    // Breadth first: cells leave the queue in the order they joined it, so the output list
    // itself serves as the queue.
    outCells.clear();
    outCells.push_back(start);
    // Marked on joining the list, not on leaving it, so a cell reachable by two paths is listed
    // once. The mark outlasts the call, which lets RebuildComponents skip the cell later.
    visited.Insert(start);
    for (std::size_t head = 0; head < outCells.size(); ++head) {
        // A copy, since push_back below may move the list's storage.
        const CellCoord c = outCells[head];
        for (CellCoord n : CardinalNeighbours(c)) {
            if (ug == nullptr || !ug->IsInsideBounds(n) || visited.Contains(n)) continue;
            if (!IsNode(ug, build, n, k)) continue;
            // A node that is not linked here stays unmarked; another path may still reach it.
            if (!AreConnected(ug, build, c, n, k)) continue;
            visited.Insert(n);
            outCells.push_back(n);
        }
    }
}

}  // namespace Tolvaran::Sim
