/*
 * Shows a selected door's cycle state and starts a cycle from the two buttons. The text looks for
 * a controller through ExistingControllerFor, while a click goes through ControllerFor, both with
 * the cell selected in the panel.
 */
#include "Engine/Format.h"
#include "Sim/LifeSupport/AirlockController.h"
#include "Sim/LifeSupport/Airlocks.h"
#include "UI/InspectorPanel.h"

// A selected door cycles as an airlock: both doors seal, then the chosen side opens.

namespace Tolvaran::UI {

using namespace Engine;

void InspectorPanel::RefreshAirlockUI() {
    if (!airlocks || !airlockStatusText) return;
    // A door without a controller gives null here and reads as ready, with both buttons enabled.
    const Sim::LifeSupport::AirlockController* airlock = airlocks->ExistingControllerFor(_selectedCell);
    const bool cycling = airlock && airlock->IsCycling();
    if (cycling)
        airlockStatusText->text = Format(airlock->TowardsEVA() ? "Airlock: cycling to EVA ({0:0.0} s)"
                                                                : "Airlock: cycling inside ({0:0.0} s)",
                                         {airlock->SecondsLeft()});
    else
        airlockStatusText->text = "Airlock: ready";
    cycleToEvaButton->interactable = cycleInsideButton->interactable = !cycling;
}

void InspectorPanel::OnCycleAirlockClicked(bool toEVA) {
    if (!airlocks || !_cellSelected) return;
    Sim::LifeSupport::AirlockController* airlock = airlocks->ControllerFor(_selectedCell);
    if (!airlock) return;
    if (toEVA) airlock->CycleToEVA();
    else airlock->CycleToInside();
    // Redraws at once, so the text and buttons need not wait for the next timed refresh.
    RefreshAirlockUI();
}

}  // namespace Tolvaran::UI
