/*
 * Shows a small menu of orders for one grid cell. Show settles which cell the menu stands for,
 * places it at the pointer and fills it from the grid: heading, buttons that apply, reasons for
 * refusals and warnings about side effects. The contents are a snapshot from that moment and are
 * not refreshed while the menu is open. Apart from Inspect and Close, the buttons do not change
 * the grid themselves but queue a player command for the cell. Each handler ends by hiding the
 * menu. Initialise must supply the construction controller before the menu can describe a cell.
 */
#include "UI/ContextMenuUI.h"

#include <algorithm>
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/CellType.h"
#include "Grid/UtilityGridData.h"
#include "Jobs/JobManager.h"
#include "Jobs/TaskType.h"
#include "UI/PlayerCommands.h"
#include "UI/UiCanvas.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// The buttons and the two wrapped labels are 16 narrower than this, so change those widths
// together.
constexpr float kMenuWidth = 210.0f;

Button& AddMenuButton(Panel& panel, const char* id, const char* text, const char* tooltip) {
    Button& b = panel.Add<Button>(id);
    b.text = text;
    b.tooltip = tooltip;
    b.width = kMenuWidth - 16.0f;
    return b;
}

// "a", "a and b", "a, b and c".
std::string InWords(const std::vector<std::string>& names) {
    std::string list;
    // The first-name test comes before the last-name test, so a single name gets no " and " in
    // front. An empty list gives an empty string.
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

}  // namespace

// Widgets appear in the order they are added, with refusals and warnings above the buttons they
// concern. The panel owns them and the members are plain pointers into it. It starts hidden until
// Show.
ContextMenuUI::ContextMenuUI() {
    root.anchor = Anchor::TopLeft;
    root.size = {kMenuWidth, 0.0f};
    root.drawOrder = 50;
    root.backgroundAlpha = 0.95f;
    root.visible = false;
    titleText = &root.Add<Label>("title");
    titleText->color = {0.55f, 0.85f, 1.0f, 1.0f};
    refusalText = &root.Add<Label>("refusal");
    refusalText->color = {1.0f, 0.62f, 0.45f, 1.0f};
    refusalText->wrap = true;
    refusalText->width = kMenuWidth - 16.0f;
    warningText = &root.Add<Label>("warning");
    warningText->color = {1.0f, 0.8f, 0.3f, 1.0f};
    warningText->wrap = true;
    warningText->width = kMenuWidth - 16.0f;
    warningText->visible = false;
    inspectButton = &AddMenuButton(root, "inspect", "Inspect", "Show this cell in the inspector");
    cancelBlueprintButton = &AddMenuButton(root, "cancelBlueprint", "Cancel blueprint", "Remove the blueprint; delivered materials are lost");
    deconstructButton = &AddMenuButton(root, "deconstruct", "Deconstruct", "Order the crew to take this down (refunds its cost)");
    toggleDoorSealButton = &AddMenuButton(root, "toggleDoor", "Open / close door", "Open or close the door");
    priorityText = &root.Add<Label>("priority");
    priorityMinusButton = &root.Add<Button>("priorityMinus");
    priorityMinusButton->text = "-";
    priorityMinusButton->width = 36.0f;
    priorityMinusButton->sameLine = true;
    priorityMinusButton->tooltip = "Lower priority";
    priorityPlusButton = &root.Add<Button>("priorityPlus");
    priorityPlusButton->text = "+";
    priorityPlusButton->width = 36.0f;
    priorityPlusButton->sameLine = true;
    priorityPlusButton->tooltip = "Higher priority: the crew does it sooner";
    priorityRow.widgets = {priorityText, priorityMinusButton, priorityPlusButton};
    cancelButton = &AddMenuButton(root, "cancel", "Close", "Close this menu");
}

void ContextMenuUI::Awake() {
    // Copied once, so the tooltip box has to be set before Awake.
    _tooltips.tooltip = tooltip;
    GetScene().AddPanel(&root);
    _tooltips.BindAll(root);
}

// The scene holds the address of a member panel, so it must be removed before this object goes.
void ContextMenuUI::OnDestroy() { GetScene().RemovePanel(&root); }

// May be called again to swap the collaborators: the click handlers capture only this and read the
// members when clicked, so they follow the new pointers without being wired again.
void ContextMenuUI::Initialise(Construction::BuildController* build, ICellSelection* selection, Jobs::JobManager* jobs) {
    _build = build;
    _selection = selection;
    _jobs = jobs;
    Hide();
    WireButtons();
}

void ContextMenuUI::WireButtons() {
    // Construction initialises the menu once; a second call must not double the handlers.
    if (_wired) return;
    _wired = true;
    inspectButton->onClick.Subscribe([this] { OnInspect(); });
    cancelButton->onClick.Subscribe([this] { OnCancel(); });
    cancelBlueprintButton->onClick.Subscribe([this] { OnCancelBlueprint(); });
    deconstructButton->onClick.Subscribe([this] { OnDeconstruct(); });
    toggleDoorSealButton->onClick.Subscribe([this] { OnToggleDoorSeal(); });
    priorityMinusButton->onClick.Subscribe([this] { ChangePriority(-1); });
    priorityPlusButton->onClick.Subscribe([this] { ChangePriority(+1); });
}

void ContextMenuUI::Show(CellCoord cell, Vec2 screenPos) {
    // Must come before RefreshForCell, which reads _cell, as do the button handlers later. An
    // order therefore goes to the anchor of a large object, not to the cell clicked.
    _cell = OrderCellFor(cell);
    _isOpen = true;
    // The pointer position is in screen pixels while panel offsets are in canvas units, which
    // differ when the interface is scaled.
    root.offset = ScreenToCanvas(GetScene(), screenPos);
    root.visible = true;
    RefreshForCell();
}

// An object over several cells is ordered, cancelled and inspected as one, at its anchor, where
// construction keeps the order to take it down: any of its cells opens the same menu.
CellCoord ContextMenuUI::OrderCellFor(CellCoord cell) const {
    // The bounds test has to precede the PeekCell below. Outside the grid, on a cell without an
    // object or on a single-cell object, the cell comes back unchanged. For an object on (4,2) and
    // (5,2) anchored at (4,2), a click on (5,2) gives (4,2).
    if (!_build || !_build->Grid() || !_build->IsInsideGrid(cell)) return cell;
    if (_build->Grid()->PeekCell(cell).Object == Grid::ObjectType::None) return cell;
    const Construction::BuiltObject object = _build->ObjectAt(cell);
    return object.cells.size() > 1 ? object.anchor : cell;
}

void ContextMenuUI::Hide() {
    _isOpen = false;
    root.visible = false;
}

// Sets each button's visibility first, because ExplainRefusals and WarnOfOpening read those flags
// to decide what to check. Both also use _build without testing it, relying on the check here.
void ContextMenuUI::RefreshForCell() {
    if (!_build || !_build->Grid()) {
        GetHost().log.Error("ContextMenuUI: BuildController missing.");
        return;
    }
    Grid::CellData cd = _build->Grid()->GetCell(_cell);
    titleText->text = CellHeading(cd) + Format("  ({0},{1})", {_cell.x, _cell.y});
    cancelBlueprintButton->visible = cd.HasBlueprint;
    // Reserved footprint cells carry a blueprint mark with priority -1 but no task of their
    // own; stepping one would turn it into a build blueprint, so only real ones get a stepper.
    priorityRow.SetVisible(Construction::BuildController::IsRealBlueprint(cd));
    priorityText->text = Format("Priority {0}", {cd.BlueprintPriority});
    toggleDoorSealButton->visible = cd.Object == Grid::ObjectType::Door;
    // The label names what a click will do, not the door's present state.
    toggleDoorSealButton->text = cd.DoorSealed ? "Open door" : "Close door";
    // A cell with any blueprint mark offers no take-down, whether the mark is a build, a take-down
    // order or part of a reserved footprint. Otherwise it is enough that the cell is not void or
    // that an object stands on it.
    deconstructButton->visible = !cd.HasBlueprint && (cd.Type != Grid::CellType::Void || cd.Object != Grid::ObjectType::None);
    ExplainRefusals(cd);
    WarnOfOpening();
}

// What taking the cell down does besides: the air it lets out, the conduits that go with it.
void ContextMenuUI::WarnOfOpening() {
    // Rooms are looked up only when the take-down button is offered, so the menu does not warn
    // about something the player cannot order here.
    const std::vector<int> rooms = deconstructButton->visible ? _build->RoomsOpenedToSpaceByRemoving(_cell) : std::vector<int>{};
    std::string warning;
    if (!rooms.empty()) {
        std::vector<std::string> names;
        // Rooms 2 and 5 give "Taking this down opens rooms 2 and 5 to space: their air escapes."
        for (int room : rooms) names.push_back(std::to_string(room));
        warning = Format(rooms.size() == 1 ? "Taking this down opens room {0} to space: its air escapes."
                                           : "Taking this down opens rooms {0} to space: their air escapes.",
                         {InWords(names)});
    }
    const std::string conduits = ConduitsTakenWith();
    // The two warnings are independent; a space joins them when both apply.
    if (!conduits.empty()) warning += (warning.empty() ? "" : " ") + conduits;
    warningText->visible = !warning.empty();
    warningText->text = warning;
}

// Taking a cell down clears its wire and pipes too, which can cut a door or a machine off from
// its network. The menu stands on an object's anchor (OrderCellFor), the cell whose conduits go.
std::string ContextMenuUI::ConduitsTakenWith() const {
    // An empty result means there is nothing to warn of: no take-down on offer, no utility grid,
    // or no conduits in the cell.
    if (!deconstructButton->visible || !_build->UtilityGrid()) return "";
    const CellCoord cell = _cell;
    const Grid::UtilityCell& uc = _build->UtilityGrid()->PeekCell(cell);
    std::vector<std::string> names;
    if (uc.hasWire) names.push_back("power wire");
    if (uc.hasSupplyPipe) names.push_back("supply pipe");
    if (uc.hasWastePipe) names.push_back("waste pipe");
    if (names.empty()) return "";
    // A wire and a supply pipe at (4,2) give "The power wire and supply pipe at 4, 2 go with it."
    return Format(names.size() == 1 ? "The {0} at {1}, {2} goes with it." : "The {0} at {1}, {2} go with it.",
                  {InWords(names), cell.x, cell.y});
}

// The first match wins: a take-down order, then a real blueprint, then the object, then the cell
// type. A blueprint therefore hides what it is planned over, while a reserved footprint cell falls
// through to what stands there now.
std::string ContextMenuUI::CellHeading(const Grid::CellData& cd) const {
    // Gives an empty string for an empty id, a missing controller or an item the catalogue does
    // not know. The blueprint, object and wall headings test for that and use a generic name
    // instead.
    auto nameOf = [this](const std::string& id) -> std::string {
        const Construction::BuildItemSO* item = id.empty() || !_build ? nullptr : _build->FindBuildItemById(id);
        if (!item) return "";
        return item->displayName.empty() ? item->id : item->displayName;
    };
    if (cd.HasBlueprint && cd.BlueprintType == Jobs::TaskType::Deconstruct)
        return "To take down: " + (cd.Object != Grid::ObjectType::None ? nameOf(cd.ObjectItemId) : std::string(Grid::CellTypeName(cd.Type)));
    if (Construction::BuildController::IsRealBlueprint(cd)) {
        std::string planned = nameOf(cd.BlueprintItemId);
        if (planned.empty()) {
            // "BuildWall" reads "Wall" for a blueprint of no catalogue item.
            planned = Jobs::TaskTypeName(cd.BlueprintType);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; 5 is the length of "Build".
            if (planned.rfind("Build", 0) == 0) planned = planned.substr(5);
        }
        return "Blueprint: " + planned;
    }
    if (cd.Object != Grid::ObjectType::None) {
        std::string name = nameOf(cd.ObjectItemId);
        return name.empty() ? Grid::ObjectTypeName(cd.Object) : name;
    }
    switch (cd.Type) {
        case Grid::CellType::Void: return "Open space";
        case Grid::CellType::Wall: {
            // A built wall names its item, so a reinforced wall reads as one.
            const std::string name = nameOf(cd.ObjectItemId);
            return name.empty() ? "Hull wall" : name;
        }
        case Grid::CellType::Scaffold: return "Scaffold";
        case Grid::CellType::Floor: return "Floor";
    }
    // Reached only for a cell type the switch does not name, so a new type still gets a heading.
    return Grid::CellTypeName(cd.Type);
}

// Buttons that apply but cannot be used now stay visible and greyed out, with the reason above
// them, so the player learns why. Several reasons go on separate lines.
void ContextMenuUI::ExplainRefusals(const Grid::CellData& cd) {
    std::string reasons;
    auto refuse = [&reasons](Button& button, const char* reason) {
        button.interactable = false;
        if (!reasons.empty()) reasons += "\n";
        reasons += reason;
    };
    // The same buttons serve every cell, so what the last cell disabled has to be enabled again
    // first.
    for (Button* b : {deconstructButton, toggleDoorSealButton, priorityMinusButton, priorityPlusButton}) b->interactable = true;
    if (deconstructButton->visible && _build->WorkCellsToTakeDown(_cell).empty())
        refuse(*deconstructButton, "Cannot take down: no crew member can stand beside it.");
    // Only opening is checked for power; an open door can be ordered closed without it.
    if (toggleDoorSealButton->visible && cd.DoorSealed && !_build->IsDoorPoweredNow(_cell, cd, false))
        refuse(*toggleDoorSealButton, "Cannot open: the door has no power.");
    if (priorityRow.Visible()) {
        // Reaching a limit greys out the button without a reason, as the priority shown beside it
        // tells enough.
        if (cd.BlueprintPriority <= minPriority) priorityMinusButton->interactable = false;
        if (cd.BlueprintPriority >= maxPriority) priorityPlusButton->interactable = false;
    }
    refusalText->text = reasons;
}

void ContextMenuUI::OnInspect() {
    // The selection is optional; without one the click just closes the menu.
    if (_selection) _selection->SelectCell(_cell);
    Hide();
}

void ContextMenuUI::OnCancel() { Hide(); }

void ContextMenuUI::OnCancelBlueprint() {
    QueueOnCell(Commands::CommandKind::Cancel);
    Hide();
}

void ContextMenuUI::OnDeconstruct() {
    QueueOnCell(Commands::CommandKind::Deconstruct);
    Hide();
}

void ContextMenuUI::OnToggleDoorSeal() {
    // Looks at the grid again, because the door may have gone since the menu was filled.
    if (_build && _build->Grid() && _build->Grid()->GetObject(_cell) == Grid::ObjectType::Door)
        QueueOnCell(Commands::CommandKind::ToggleDoor);
    Hide();
}

void ContextMenuUI::ChangePriority(int delta) {
    Grid::GridData* grid = _build ? _build->Grid() : nullptr;
    if (grid) {
        // Reads the cell afresh rather than trusting the menu's snapshot, as the blueprint may
        // have been finished or cancelled meanwhile. The command carries the resulting priority
        // and not the step, clamped to the limits: +1 at maxPriority stays at maxPriority.
        const Grid::CellData& cd = grid->PeekCell(_cell);
        if (Construction::BuildController::IsRealBlueprint(cd))
            QueueOnCell(Commands::CommandKind::SetPriority, std::clamp(cd.BlueprintPriority + delta, minPriority, maxPriority));
    }
    Hide();
}

// The menu's actions are the player's commands on its cell, carried out at the next frame's start.
void ContextMenuUI::QueueOnCell(Commands::CommandKind kind, int priority) {
    Commands::Command command;
    command.kind = kind;
    // Commands cover a range of cells; equal ends make it this single cell.
    command.from = command.to = _cell;
    command.priority = priority;
    QueuePlayerCommand(GetScene(), command);
}

}  // namespace Tolvaran::UI
