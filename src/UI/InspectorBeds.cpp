/*
 * Offers the living crew in a dropdown for the selected bed, shows who holds the bed now and turns
 * the two buttons into queued commands. RefreshBedUI fills the dropdown and _crewOptions side by
 * side, and the assign handler relies on that pairing to turn an option back into a crew member.
 * The handlers do not write the assignment themselves: they pass a roster place or -1 to
 * QueueBedCommand, whose callback redraws the picker.
 */
#include <climits>
#include <vector>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Grid/GridData.h"
#include "UI/InspectorPanel.h"
#include "UI/PlayerCommands.h"

// The crew picker of a bed: who sleeps here.

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr const char* kUnassigned = "(Unassigned)";

}  // namespace

CellCoord InspectorPanel::GetBedRootCell(const Grid::CellData& cd, CellCoord fallback) {
    // INT_MIN means unset. Both coordinates must be set, or the fallback cell stands in for the
    // root.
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
    // The timed refresh passes false here, so a pick the player has not yet confirmed survives it.
    if (rebuildOptions || crewDropdown->options.empty()) {
        _crewOptions.clear();
        crewDropdown->options = {kUnassigned};
        int selected = 0;
        for (const Agents::CrewRuntime& entry : crewManager->CrewRuntime()) {
            if (!entry.Data || !entry.Data->IsAlive) continue;
            // The size is read before the push: for the second living member the options hold two
            // entries, so selected is 2 and the member sits at _crewOptions[1].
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

// The picked crew member (by roster place) gets the bed, or "(Unassigned)" frees it: a command
// carried out at the start of the next frame, after which the picker shows the bed again.
void InspectorPanel::OnAssignCrewToBedClicked() {
    if (!_cellSelected || !build || !build->Grid() || !crewManager || !crewDropdown) return;
    const int option = crewDropdown->value;
    if (option <= 0) {
        QueueBedCommand(-1);
        return;
    }
    if (option > static_cast<int>(_crewOptions.size())) return;
    const Agents::CrewMember* chosen = _crewOptions[option - 1];
    if (!chosen || !chosen->IsAlive) return;
    // The command needs a place in the full roster, while _crewOptions leaves out the dead, so the
    // two indexes can differ.
    const auto& roster = crewManager->Crew();
    for (std::size_t place = 0; place < roster.size(); ++place)
        if (roster[place].get() == chosen) QueueBedCommand(static_cast<int>(place));
}

void InspectorPanel::OnUnassignCrewFromBedClicked() {
    if (!_cellSelected || !build || !build->Grid()) return;
    QueueBedCommand(-1);
}

void InspectorPanel::QueueBedCommand(int rosterPlace) {
    const Grid::CellData& cd = build->Grid()->PeekCell(_selectedCell);
    if (cd.Object != Grid::ObjectType::Bed && !cd.IsBed) return;
    Commands::Command command;
    command.kind = Commands::CommandKind::AssignBed;
    command.member = rosterPlace;
    command.from = command.to = _selectedCell;
    QueuePlayerCommand(GetScene(), command, [this, bedCell = _selectedCell](bool carriedOut, const std::string& reason) {
        if (!carriedOut) ShowRefusal(GetScene(), reason);
        // The answer comes later, when another cell may be selected. Rebuilding puts the dropdown
        // back on the real owner, after a refusal too.
        if (_cellSelected && _selectedCell == bedCell) RefreshBedUI(build->Grid()->GetCell(bedCell), true);
    });
}

}  // namespace Tolvaran::UI
