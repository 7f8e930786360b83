#include <climits>
#include <vector>

#include "Agents/BedAssignment.h"
#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Grid/GridData.h"
#include "UI/InspectorPanel.h"

// The crew picker of a bed: who sleeps here.

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr const char* kUnassigned = "(Unassigned)";

}  // namespace

CellCoord InspectorPanel::GetBedRootCell(const Grid::CellData& cd, CellCoord fallback) {
    if (cd.BedRootX != INT_MIN && cd.BedRootY != INT_MIN) return {cd.BedRootX, cd.BedRootY, 0};
    return fallback;
}

Agents::CrewMember* InspectorPanel::FindCrewAssignedToBed(CellCoord bedCell) const {
    if (!crewManager) return nullptr;
    for (const Agents::CrewRuntime& entry : crewManager->CrewRuntime())
        if (entry.Data && entry.Data->IsAlive && entry.Data->AssignedBedCell == bedCell) return entry.Data;
    return nullptr;
}

void InspectorPanel::RefreshBedUI(const Grid::CellData& cd, bool rebuildOptions) {
    if (!crewDropdown || !crewManager) return;
    const CellCoord bedCell = GetBedRootCell(cd, _selectedCell);
    Agents::CrewMember* owner = FindCrewAssignedToBed(bedCell);
    if (rebuildOptions || crewDropdown->options.empty()) {
        _crewOptions.clear();
        crewDropdown->options = {kUnassigned};
        int selected = 0;
        for (const Agents::CrewRuntime& entry : crewManager->CrewRuntime()) {
            if (!entry.Data || !entry.Data->IsAlive) continue;
            if (entry.Data == owner) selected = static_cast<int>(crewDropdown->options.size());
            _crewOptions.push_back(entry.Data);
            crewDropdown->options.push_back(entry.Data->Name);
        }
        crewDropdown->SetValueWithoutNotify(selected);
    }
    bedStatusText->text = "Crew member assigned: " + (owner ? owner->Name : std::string("(None)"));
    assignCrewButton->interactable = !_crewOptions.empty();
    unassignCrewButton->interactable = owner != nullptr;
}

// Writes the owner on the bed's root cell and, when it is another cell, on the selected one.
void InspectorPanel::SetBedOwner(CellCoord bedCell, int crewId, bool markBed) {
    Grid::GridData* grid = build->Grid();
    std::vector<CellCoord> cells{bedCell};
    if (_selectedCell != bedCell) cells.push_back(_selectedCell);
    for (CellCoord c : cells) {
        Grid::CellData cd = grid->GetCell(c);
        if (markBed) cd.IsBed = true;
        cd.BedAssignedCrewId = crewId;
        grid->OverwriteCellData(c, cd);
    }
}

void InspectorPanel::OnAssignCrewToBedClicked() {
    if (!_cellSelected || !build || !build->Grid() || !crewManager || !crewDropdown) return;
    Grid::CellData cd = build->Grid()->GetCell(_selectedCell);
    if (cd.Object != Grid::ObjectType::Bed && !cd.IsBed) return;
    const CellCoord bedCell = GetBedRootCell(cd, _selectedCell);
    const int option = crewDropdown->value;
    if (option <= 0) {
        UnassignBedAtCell(bedCell);
        SetBedOwner(bedCell, -1, false);
    } else {
        if (option > static_cast<int>(_crewOptions.size())) return;
        Agents::CrewMember* chosen = _crewOptions[option - 1];
        if (!chosen || !chosen->IsAlive) return;
        std::string ignored;  // the picker offers only beds and living crew
        Agents::AssignCrewToBed(*crewManager, *build->Grid(), bedCell, *chosen, ignored);
        SetBedOwner(bedCell, chosen->NameHash(), true);  // and on the selected cell of the bed
    }
    RefreshBedUI(build->Grid()->GetCell(_selectedCell), true);
}

void InspectorPanel::OnUnassignCrewFromBedClicked() {
    if (!_cellSelected || !build || !build->Grid()) return;
    Grid::CellData cd = build->Grid()->GetCell(_selectedCell);
    if (cd.Object != Grid::ObjectType::Bed && !cd.IsBed) return;
    const CellCoord bedCell = GetBedRootCell(cd, _selectedCell);
    UnassignBedAtCell(bedCell);
    SetBedOwner(bedCell, -1, false);
    RefreshBedUI(build->Grid()->GetCell(_selectedCell), true);
}

void InspectorPanel::UnassignBedAtCell(CellCoord bedCell) {
    if (Agents::CrewMember* owner = FindCrewAssignedToBed(bedCell)) {
        if (crewManager) crewManager->AssignBed(owner, CellCoord::None());
    }
}

}  // namespace Tolvaran::UI
