#pragma once
#include <string>

#include "Commands/Command.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"
#include "Grid/CellData.h"
#include "UI/PlacementTool.h"
#include "UI/TooltipTriggerUI.h"
#include "UI/WidgetRow.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::UI {

// The selection of cells and crew; the context menu's Inspect selects through it.
class ICellSelection {
public:
    virtual ~ICellSelection() = default;
    virtual void SelectCell(Engine::CellCoord cell) = 0;
};

// The small menu a right click opens on a cell: inspect, cancel a blueprint, deconstruct,
// open or close a door, and step a blueprint's priority.
class ContextMenuUI : public Engine::Component, public ICellMenu {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    int minPriority = 1;
    int maxPriority = 5;

    Engine::Panel root;
    Engine::Label* titleText = nullptr;
    Engine::Label* refusalText = nullptr;  // why greyed-out orders cannot run here
    Engine::Label* warningText = nullptr;  // what an order would do to the air, before it is given
    Engine::Button* inspectButton = nullptr;
    Engine::Button* cancelBlueprintButton = nullptr;
    Engine::Button* deconstructButton = nullptr;
    Engine::Button* toggleDoorSealButton = nullptr;
    WidgetRow priorityRow;
    Engine::Label* priorityText = nullptr;
    Engine::Button* priorityMinusButton = nullptr;
    Engine::Button* priorityPlusButton = nullptr;
    Engine::Button* cancelButton = nullptr;

    ContextMenuUI();
    void Awake() override;
    void OnDestroy() override;

    // The systems its actions read and the selection its Inspect goes to; called once, when made.
    void Initialise(Construction::BuildController* build, ICellSelection* selection, Jobs::JobManager* jobs);
    void Show(Engine::CellCoord cell, Engine::Vec2 screenPos) override;
    void Hide();
    void RefreshForCell();
    bool IsOpen() const { return _isOpen; }
    Engine::CellCoord Cell() const { return _cell; }

    void OnInspect();
    void OnCancel();
    void OnCancelBlueprint();
    void OnDeconstruct();
    void OnToggleDoorSeal();
    void ChangePriority(int delta);

    // What stands or is planned on the cell, for the menu's heading ("Hull Wall", "Blueprint: Bed").
    std::string CellHeading(const Grid::CellData& cd) const;

private:
    void QueueOnCell(Commands::CommandKind kind, int priority = 0);
    void WireButtons();
    // Greys out the orders that cannot run on the cell and says why.
    void ExplainRefusals(const Grid::CellData& cd);
    // Warns when taking down what stands on the cell opens sealed rooms to space.
    void WarnOfOpening();
    std::string ConduitsTakenWith() const;
    Engine::CellCoord OrderCellFor(Engine::CellCoord cell) const;

    Construction::BuildController* _build = nullptr;
    ICellSelection* _selection = nullptr;
    Jobs::JobManager* _jobs = nullptr;
    Engine::CellCoord _cell;
    bool _isOpen = false;
    bool _wired = false;
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
