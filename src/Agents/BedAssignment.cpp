/*
 * Keeps two records of who owns a bed in step: the root cell held by the crew member and the crew
 * id written into the grid's cells. Both AssignCrewToBed and FreeBed check their input before the
 * first write, so a refused call changes nothing. They then resolve the picked cell to its root
 * and look the owner up in the roster, not in the grid.
 */
#include "Agents/BedAssignment.h"

#include <climits>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Engine/Format.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents {

namespace {

using Engine::CellCoord;

void WriteOwner(Grid::GridData& grid, CellCoord cell, int crewId) {
    Grid::CellData cd = grid.GetCell(cell);
    cd.BedAssignedCrewId = crewId;
    grid.OverwriteCellData(cell, cd);
}

// Either mark is enough. A cell with a Bed object but no IsBed flag passes here, and BedRootOf
// then answers the cell itself.
bool IsBedCell(const Grid::GridData& grid, CellCoord cell) {
    const Grid::CellData& cd = grid.PeekCell(cell);
    return grid.IsInsideBounds(cell) && (cd.IsBed || cd.Object == Grid::ObjectType::Bed);
}

std::string NoBedAt(CellCoord cell) {
    return Engine::Format("No bed at ({0},{1}).", {std::to_string(cell.x), std::to_string(cell.y)});
}

// The owner on the bed's root and on the picked cell of it, both marked as bed cells when owned.
void WriteOwnerOnBed(Grid::GridData& grid, CellCoord root, CellCoord picked, int crewId) {
    for (CellCoord cell : {root, picked}) {
        Grid::CellData cd = grid.GetCell(cell);
        // Freeing passes -1, which clears the owner but leaves the bed mark as it was.
        if (crewId >= 0) cd.IsBed = true;
        cd.BedAssignedCrewId = crewId;
        grid.OverwriteCellData(cell, cd);
    }
}

// Dead members are passed over, so a bed whose owner died counts as unowned here.
CrewMember* OwnerOf(const CrewManager& crew, CellCoord bedRoot) {
    for (const auto& m : crew.Crew())
        if (m && m->IsAlive && m->AssignedBedCell == bedRoot) return m.get();
    return nullptr;
}

}  // namespace

CellCoord BedRootOf(const Grid::GridData& grid, CellCoord cell) {
    const Grid::CellData& cd = grid.PeekCell(cell);
    // INT_MIN in either coordinate means that no root was recorded.
    if (cd.BedRootX != INT_MIN && cd.BedRootY != INT_MIN && cd.IsBed) return {cd.BedRootX, cd.BedRootY, 0};
    return cell;
}

bool AssignCrewToBed(CrewManager& crew, Grid::GridData& grid, CellCoord bedCell, CrewMember& member,
                     std::string& reason) {
    if (!IsBedCell(grid, bedCell)) {
        reason = NoBedAt(bedCell);
        return false;
    }
    if (!member.IsAlive) {
        reason = member.Name + " is not alive.";
        return false;
    }
    const CellCoord root = BedRootOf(grid, bedCell);
    CrewMember* previous = OwnerOf(crew, root);
    if (previous && previous != &member) crew.AssignBed(previous, CellCoord::None());
    // The old bed is cleared only while it still records this member, so another member's claim on
    // it survives.
    if (member.HasBed() && member.AssignedBedCell != root && grid.IsInsideBounds(member.AssignedBedCell) &&
        grid.PeekCell(member.AssignedBedCell).BedAssignedCrewId == member.NameHash())
        WriteOwner(grid, member.AssignedBedCell, -1);
    crew.AssignBed(&member, root);
    WriteOwnerOnBed(grid, root, bedCell, member.NameHash());
    return true;
}

bool FreeBed(CrewManager& crew, Grid::GridData& grid, CellCoord bedCell, std::string& reason) {
    if (!IsBedCell(grid, bedCell)) {
        reason = NoBedAt(bedCell);
        return false;
    }
    const CellCoord root = BedRootOf(grid, bedCell);
    if (CrewMember* owner = OwnerOf(crew, root)) crew.AssignBed(owner, CellCoord::None());
    WriteOwnerOnBed(grid, root, bedCell, -1);
    return true;
}

}  // namespace Tolvaran::Agents
