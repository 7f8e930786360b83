/*
 * Runs the crop picker of the selected hydroponics tray: it fills the dropdown, shows the tray's
 * state, and turns a click into a queued SetCrop command. The dropdown holds only display names,
 * so the click handler finds the crop by walking the catalogue again, with the same skip rule the
 * fill used. Once the command reports success, the cell is read back and the picker redrawn from
 * it.
 */
#include "Construction/BuildController.h"
#include "Engine/CellText.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/SceneObject.h"
#include "Jobs/JobManager.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/TrayTasks.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/InspectorPanel.h"
#include "UI/InspectorWords.h"
#include "UI/InspectorText.h"
#include "UI/PlayerCommands.h"

// The crop picker of a hydroponics tray.

namespace Tolvaran::UI {

using namespace Engine;
namespace LS = Sim::LifeSupport;

namespace {

constexpr const char* kNoCrop = "(None)";

}  // namespace

void InspectorPanel::RefreshHydroUI(const Grid::CellData& cd, bool rebuildOptions) {
    if (!hydroCropDropdown || !cropDb) return;
    const LS::CropDefSO* crop = cropDb->Get(cd.HydroCropId);
    // Without a rebuild the dropdown keeps the entry the player has picked but not yet set, while
    // the status text below is still refreshed.
    if (rebuildOptions || hydroCropDropdown->options.empty()) {
        hydroCropDropdown->options = {kNoCrop};
        int selected = 0;
        for (const auto& c : cropDb->AllCrops()) {
            if (!c || c->displayName.empty()) continue;
            // The list size before the push is the index this crop is about to get: with "(None)"
            // at 0, the first named crop gets 1. A crop that is not listed leaves 0 selected.
            if (c.get() == crop) selected = static_cast<int>(hydroCropDropdown->options.size());
            hydroCropDropdown->options.push_back(c->displayName);
        }
        hydroCropDropdown->SetValueWithoutNotify(selected);
    }
    InspectorText::TrayStatus status;
    status.cropName = crop ? crop->displayName : "";
    status.planted = cd.HydroPlanted;
    status.stage = cd.HydroStage;
    status.needsPlanting = cd.HydroNeedsPlanting;
    // A missing power or water system reads as no supply.
    status.hasPower = powerSystem && powerSystem->HasPowerNear(_selectedCell, 1);
    status.hasWater = waterSystem && waterSystem->HasWaterNear(_selectedCell, 1);
    status.blocked = cd.HydroBlocked;
    hydroStatusText->text = showRecords ? InspectorText::Tray(status) : InspectorWords::Tray(status);
}

void InspectorPanel::OnSetHydroCropClicked() {
    GetHost().log.Info(Format("Inspector build: {0} jobs:{1} cell:{2}",
                              {build ? Format("{0}", {build->Object().Id()}) : std::string(),
                               jobs ? Format("{0}", {jobs->Object().Id()}) : std::string(),
                               Engine::CellTextWithPlane(_selectedCell)}));
    if (!SelectedCellIs(Grid::ObjectType::Hydroponics) || !cropDb || !hydroCropDropdown) return;
    // The options list the named crops in catalogue order after "(None)".
    const LS::CropDefSO* chosen = nullptr;
    int option = hydroCropDropdown->value;
    for (const auto& c : cropDb->AllCrops()) {
        if (!c || c->displayName.empty()) continue;
        // Counts down over the named crops: option 2 becomes 1 at the first and 0 at the second,
        // which is chosen. Option 0 drops straight to -1 and matches nothing, so "(None)" sends an
        // empty crop id. The skip test above must stay the same as in RefreshHydroUI, or the
        // indices would point at other crops.
        if (--option == 0) {
            chosen = c.get();
            break;
        }
    }
    Commands::Command command;
    command.kind = Commands::CommandKind::SetCrop;
    command.crop = chosen ? chosen->cropId : std::string();
    command.from = command.to = _selectedCell;
    // The tray is captured by value because the selection can change before the result arrives.
    // The picker is redrawn only if that same tray is still selected.
    QueuePlayerCommand(GetScene(), command, [this, tray = _selectedCell](bool carriedOut, const std::string& reason) {
        if (!carriedOut) {
            ShowRefusal(GetScene(), reason);
            return;
        }
        const Grid::CellData cd = build->Grid()->GetCell(tray);
        if (!cd.HydroCropId.empty())
            GetHost().log.Info(Format("UI SET verify cell:{0} cropId:'{1}' planted:{2}",
                                      {Engine::CellTextWithPlane(tray), cd.HydroCropId, cd.HydroPlanted}));
        if (_cellSelected && _selectedCell == tray) RefreshHydroUI(cd, true);
    });
}

void InspectorPanel::EnqueuePlantJobNow(CellCoord cell) {
    if (!jobs || !build) return;
    // Tasks near the cell are woken only when Ensure returns true.
    if (LS::TrayTasks::Ensure(*jobs, *build, Jobs::TaskType::PlantCrop, cell, LS::TrayTasks::kPlantPriority))
        jobs->WakeTasksNear(cell, 2);
}

}  // namespace Tolvaran::UI
