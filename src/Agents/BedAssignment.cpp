/*
 * Records a bed's owner on both sides: in the crew member's AssignedBedCell and as an id on the
 * bed's root cell. AssignCrewToBed checks its input before changing anything, resolves the cell to
 * the bed's root, releases the earlier claims and then writes both records.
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

CrewMember* OwnerOf(const CrewManager& crew, CellCoord bedRoot) {
    for (const auto& m : crew.Crew())
        if (m && m->IsAlive && m->AssignedBedCell == bedRoot) return m.get();
    return nullptr;
}

}  // namespace

CellCoord BedRootOf(const Grid::GridData& grid, CellCoord cell) {
    const Grid::CellData& cd = grid.PeekCell(cell);
    // INT_MIN in either coordinate means no root was recorded, so the cell then stands for itself.
    if (cd.BedRootX != INT_MIN && cd.BedRootY != INT_MIN && cd.IsBed) return {cd.BedRootX, cd.BedRootY, 0};
    return cell;
}

bool AssignCrewToBed(CrewManager& crew, Grid::GridData& grid, CellCoord bedCell, CrewMember& member,
                     std::string& reason) {
    const Grid::CellData& cd = grid.PeekCell(bedCell);
    if (!grid.IsInsideBounds(bedCell) || (!cd.IsBed && cd.Object != Grid::ObjectType::Bed)) {
        reason = Engine::Format("No bed at ({0},{1}).", {std::to_string(bedCell.x), std::to_string(bedCell.y)});
        return false;
    }
    if (!member.IsAlive) {
        reason = member.Name + " is not alive.";
        return false;
    }
    const CellCoord root = BedRootOf(grid, bedCell);
    CrewMember* previous = OwnerOf(crew, root);
    // Only the previous owner's side is cleared here, because the root cell's id is overwritten
    // below.
    if (previous && previous != &member) crew.AssignBed(previous, CellCoord::None());
    // The old bed is freed only while its cell still carries this member's name hash, so a bed
    // since recorded for somebody else keeps its owner.
    if (member.HasBed() && member.AssignedBedCell != root && grid.IsInsideBounds(member.AssignedBedCell) &&
        grid.PeekCell(member.AssignedBedCell).BedAssignedCrewId == member.NameHash())
        WriteOwner(grid, member.AssignedBedCell, -1);
    crew.AssignBed(&member, root);
    WriteOwner(grid, root, member.NameHash());
    return true;
}

}  // namespace Tolvaran::Agents
