#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Grid/GridData.h"
#include "Sim/LifeSupport/AirlockController.h"
#include "Sim/LifeSupport/Airlocks.h"
#include "UI/InspectorPanel.h"
#include "UI/PlayerCommands.h"

// A selected door cycles as an airlock: both doors seal, then the chosen side opens.

namespace Tolvaran::UI {

using namespace Engine;

void InspectorPanel::RefreshAirlockUI() {
    if (!airlocks || !airlockStatusText) return;
    const Sim::LifeSupport::AirlockController* airlock = airlocks->ExistingControllerFor(_selectedCell);
    const bool cycling = airlock && airlock->IsCycling();
    if (cycling)
        airlockStatusText->text = Format(airlock->TowardsEVA() ? "Airlock: cycling to EVA ({0:0.0} s)"
                                                                : "Airlock: cycling inside ({0:0.0} s)",
                                         {airlock->SecondsLeft()});
    else
        airlockStatusText->text = "Airlock: ready";
    if (!cycling) airlockStatusText->text += OuterDoorLine();
    cycleToEvaButton->interactable = cycleInsideButton->interactable = !cycling;
}

// Whether crew can pass the outer door now: an airlock is crossed on foot through its open outer
// door (its air stays in), never through a shut one.
std::string InspectorPanel::OuterDoorLine() const {
    const Grid::GridData* grid = airlocks->build ? airlocks->build->Grid() : nullptr;
    Engine::CellCoord inner, outer;
    if (!grid || !Sim::LifeSupport::Airlocks::FindPair(*grid, _selectedCell, inner, outer)) return "";
    return grid->PeekCell(outer).DoorSealed ? "\nOuter door shut: the crew stay inside"
                                            : "\nOuter door open: the crew can go out";
}

void InspectorPanel::OnCycleAirlockClicked(bool toEVA) {
    if (!airlocks || !_cellSelected) return;
    if (!airlocks->ControllerFor(_selectedCell)) return;
    Commands::Command command;
    command.kind = Commands::CommandKind::CycleAirlock;
    command.toEVA = toEVA;
    command.from = command.to = _selectedCell;
    QueuePlayerCommand(GetScene(), command, [this](bool carriedOut, const std::string& reason) {
        if (!carriedOut) ShowRefusal(GetScene(), reason);
        RefreshAirlockUI();
    });
}

}  // namespace Tolvaran::UI
