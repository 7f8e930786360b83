/*
 * Drives one docked panel through three views, ship overview, crew member and cell, by showing and
 * hiding a fixed set of widgets. The constructor builds the widgets, Awake connects the clicks and
 * hands the panels to the scene, and Update redraws the current view on a timer. Each Show method
 * records the selection, and RefreshSelection uses that record to call the matching Show method
 * again. Redrawing is therefore routine, and the Show methods must not throw away what the player
 * is halfway through choosing.
 */
#include "UI/InspectorPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Jobs/JobManager.h"
#include "Sim/Alerts/ShipDeadlines.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Phase1Manager.h"
#include "UI/CrewWords.h"
#include "UI/FootprintOwner.h"
#include "UI/InspectorText.h"
#include "UI/InspectorWords.h"
#include "UI/PlayerCommands.h"
#include "UI/SuitCountdownText.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI {

using namespace Engine;

// Building here means the widget pointers are set before Awake subscribes to them and before a
// Show method can write to them.
InspectorPanel::InspectorPanel() { BuildWidgets(); }

// The panel runs down the left edge under the top strip, narrow enough to stay clear of the
// dock's panels in the middle of the bottom edge at every window size.
void InspectorPanel::BuildWidgets() {
    panel.anchor = Anchor::TopLeft;
    panel.offset = {8.0f, 78.0f};
    panel.size = {kPanelWidth, 0.0f};
    panel.drawOrder = 10;
    panel.dock = PanelDock::TopLeft;  // right under the strip, above the alerts
    panel.dockOrder = kDockOrderInspector;
    titleText = &panel.Add<Label>("title");
    titleText->color = {0.55f, 0.85f, 1.0f, 1.0f};
    collapseButton = &panel.Add<Button>("collapse");
    collapseButton->text = "<";
    collapseButton->tooltip = "Fold the inspector away";
    collapseButton->sameLine = true;
    bodyText = &panel.Add<Label>("body");
    bodyText->wrap = true;
    bodyText->scale = 0.85f;
    // Each pair holds the address of a label member, so the loop fills in the five pointers
    // themselves. The labels start hidden and are shown by SetCrewLines.
    for (auto [label, id] : {std::pair{&crewBackgroundText, "crewBackground"}, std::pair{&crewStrengthText, "crewStrength"},
                             std::pair{&crewFlawText, "crewFlaw"}, std::pair{&crewNeedsText, "crewNeeds"},
                             std::pair{&crewSkillsText, "crewSkills"}}) {
        *label = &panel.Add<Label>(id);
        (*label)->wrap = true;
        (*label)->scale = 0.85f;
        (*label)->visible = false;
    }
    crewNeedsText->tooltip = "Each need runs from 100% (fine) down to 0%: food and sleep fall through the day, air "
                             "falls where there is no oxygen, and low morale makes a crew member stop work.";
    crewSkillsText->tooltip = CrewWords::SkillsTooltip();

    priorityText = &panel.Add<Label>("priority");
    priorityText->tooltip = "Higher priorities are worked first (1 to 10).";
    priorityMinus = &panel.Add<Button>("priorityMinus");
    priorityMinus->text = "-";
    priorityMinus->tooltip = "Lower the blueprint's priority";
    priorityMinus->sameLine = true;
    priorityPlus = &panel.Add<Button>("priorityPlus");
    priorityPlus->text = "+";
    priorityPlus->tooltip = "Raise the blueprint's priority";
    priorityPlus->sameLine = true;

    hydroCropDropdown = &panel.Add<Dropdown>("hydroCrop");
    hydroCropDropdown->text = "Crop";
    hydroSetCropButton = &panel.Add<Button>("hydroSetCrop");
    hydroSetCropButton->text = "Set crop";
    hydroSetCropButton->tooltip = "Grow this crop here: the crew plant it";
    hydroStatusText = &panel.Add<Label>("hydroStatus");
    hydroStatusText->scale = 0.85f;

    crewDropdown = &panel.Add<Dropdown>("bedCrew");
    crewDropdown->text = "Crew";
    assignCrewButton = &panel.Add<Button>("assignCrew");
    assignCrewButton->text = "Assign";
    unassignCrewButton = &panel.Add<Button>("unassignCrew");
    unassignCrewButton->text = "Unassign";
    unassignCrewButton->sameLine = true;
    bedStatusText = &panel.Add<Label>("bedStatus");
    bedStatusText->scale = 0.85f;

    airlockStatusText = &panel.Add<Label>("airlockStatus");
    cycleToEvaButton = &panel.Add<Button>("cycleToEva");
    cycleToEvaButton->text = "Cycle to EVA";
    cycleToEvaButton->tooltip =
        "Seal both doors, then open the outer one: the crew walk out through it to build outside "
        "and come back in before their suits run low. An airlock door keeps the air in even while "
        "it stands open. Opening it takes power.";
    cycleInsideButton = &panel.Add<Button>("cycleInside");
    cycleInsideButton->text = "Cycle inside";
    cycleInsideButton->tooltip =
        "Seal both doors, then open the inner one: nobody passes the outer door. Blueprints just "
        "outside a shut airlock door are still built, by crew reaching through it from inside.";
    cycleInsideButton->sameLine = true;

    // The tab shares the panel's offset, dock and dock order so that it takes the panel's place
    // when folded. SetCollapsed keeps exactly one of the two visible.
    collapsedTab.anchor = Anchor::TopLeft;
    collapsedTab.offset = {8.0f, 78.0f};
    collapsedTab.drawOrder = 10;
    collapsedTab.dock = PanelDock::TopLeft;
    collapsedTab.dockOrder = kDockOrderInspector;
    expandButton = &collapsedTab.Add<Button>("expand");
    expandButton->text = "Inspector >";
    expandButton->tooltip = "Show the inspector";
}

void InspectorPanel::Awake() {
    priorityMinus->onClick.Subscribe([this] { ChangePriority(-1); });
    priorityPlus->onClick.Subscribe([this] { ChangePriority(+1); });
    collapseButton->onClick.Subscribe([this] { Collapse(); });
    expandButton->onClick.Subscribe([this] { Expand(); });
    hydroSetCropButton->onClick.Subscribe([this] { OnSetHydroCropClicked(); });
    assignCrewButton->onClick.Subscribe([this] { OnAssignCrewToBedClicked(); });
    unassignCrewButton->onClick.Subscribe([this] { OnUnassignCrewFromBedClicked(); });
    cycleToEvaButton->onClick.Subscribe([this] { OnCycleAirlockClicked(true); });
    cycleInsideButton->onClick.Subscribe([this] { OnCycleAirlockClicked(false); });
    // The scene is given the addresses of panels that live inside this component, which is why
    // OnDestroy has to take both out again.
    GetScene().AddPanel(&panel);
    GetScene().AddPanel(&collapsedTab);
    // Sets the visibility of both panels explicitly before the first view is drawn, so the tab
    // does not appear beside the open panel.
    SetCollapsed(false);
    ShowShipOverview();
    ApplyAlpha();
}

void InspectorPanel::OnDestroy() {
    GetScene().RemovePanel(&panel);
    GetScene().RemovePanel(&collapsedTab);
}

void InspectorPanel::Update() {
    // This also unfolds a folded panel, because the overview opens it.
    if (GetHost().input.GetKeyDown(Key::C)) ShowShipOverview();
    if (GetHost().input.GetKeyDown(Key::F9)) {
        showRecords = !showRecords;
        // Redraws at once instead of waiting for the timer. While the panel is folded this does
        // nothing, but the switched mode is kept for the next redraw.
        RefreshSelection();
    }
    _refreshTimer += GetHost().time.unscaledDeltaTime;  // real time: the panel refreshes while paused
    // The floor of 0.05 s keeps a zero or negative setting from redrawing on every frame; the
    // default 0.25 gives about four redraws a second.
    if (_refreshTimer < std::max(0.05f, autoRefreshSeconds)) return;
    _refreshTimer = 0.0f;
    RefreshSelection();
}

// --- views --------------------------------------------------------------------------------

void InspectorPanel::SetCellSections(bool priority, bool hydro, bool bed, bool door) {
    airlockStatusText->visible = cycleToEvaButton->visible = cycleInsideButton->visible = door && airlocks;
    // Every change of sections hides the crew lines, so ShowPawn must call SetCrewLines after
    // SetCellSections, not before.
    SetCrewLines(nullptr);
    priorityText->visible = priorityMinus->visible = priorityPlus->visible = priority;
    hydroCropDropdown->visible = hydroSetCropButton->visible = hydroStatusText->visible = hydro;
    crewDropdown->visible = assignCrewButton->visible = unassignCrewButton->visible = bedStatusText->visible = bed;
}

void InspectorPanel::ShowShipOverview() {
    EnsureVisibleExpanded();
    _cellSelected = false;
    _selectedPawn = nullptr;
    // Forgetting these cells makes the crop and crew pickers rebuild when a tray or bed is next
    // shown, even if it is the same one.
    _hydroUiCell = _bedUiCell = CellCoord::None();
    titleText->text = "Ship Overview";
    InspectorText::Overview o;
    if (phase1) {
        o.day = phase1->Day();
        o.forcedLaunchDay = phase1->ForcedLaunchDay();
        o.collapse = phase1->CollapseLevel();
    }
    o.crewAlive = crewManager ? crewManager->AliveCount() : 0;
    if (build && build->Grid()) o.hull = _hull.IsFullyEnclosed(*build->Grid()) ? "SEALED" : "LEAKING";
    o.hasOxygen = oxygenSim != nullptr;
    if (crewManager) {
        const Sim::Alerts::CrewAirReading air = Sim::Alerts::ReadCrewAir(*crewManager);
        o.crewAboard = air.aboard;
        o.crewOutsideAir = air.outsideAir;
        o.worstCrewRoomAir = air.worstRoomAir;
        o.lowestSuit = air.lowestSuit;
    }
    bodyText->visible = true;
    // Left empty without an oxygen simulation, so that "no reading" is not mistaken for an average
    // of zero.
    std::optional<float> shipOxygen;
    if (oxygenSim) shipOxygen = oxygenSim->AverageOxygenPerTile();
    bodyText->text = showRecords ? InspectorText::ShipOverview(o) : InspectorWords::ShipOverview(o, shipOxygen);
    SetCellSections(false, false, false);
}

// The crew lines are shown for a crew member in plain words, and hidden otherwise.
void InspectorPanel::SetCrewLines(const Agents::CrewMember* m) {
    // The record view puts the whole crew record in the body text, so the separate lines would
    // repeat it.
    const bool show = m && !showRecords;
    for (Label* label : {crewBackgroundText, crewStrengthText, crewFlawText, crewNeedsText, crewSkillsText})
        label->visible = show;
    if (!show) return;
    auto line = [](Label& label, const std::string& heading, const std::string& id, std::string tooltip) {
        label.visible = !id.empty();  // a recruit or an old save may have no background or trait
        label.text = heading + id;
        label.tooltip = std::move(tooltip);
    };
    // An empty id skips the name lookup and passes an empty string on, which is what hides the
    // line. Strength and flaw work the same way.
    line(*crewBackgroundText, "Background: ", m->BackgroundId.empty() ? "" : CrewWords::BackgroundName(m->BackgroundId),
         CrewWords::BackgroundTooltip(m->BackgroundId));
    line(*crewStrengthText, "Strength: ", m->PositiveTraitId.empty() ? "" : CrewWords::TraitName(m->PositiveTraitId),
         CrewWords::TraitTooltip(m->PositiveTraitId));
    line(*crewFlawText, "Flaw: ", m->NegativeTraitId.empty() ? "" : CrewWords::TraitName(m->NegativeTraitId),
         CrewWords::TraitTooltip(m->NegativeTraitId));
    crewNeedsText->text = InspectorWords::CrewNeeds(*m);
    crewSkillsText->text = InspectorWords::CrewSkills(*m);
}

void InspectorPanel::ShowPawn(Agents::PawnAgent* pawn) {
    if (!pawn) {
        ShowShipOverview();
        return;
    }
    EnsureVisibleExpanded();
    _selectedPawn = pawn;
    _cellSelected = false;
    titleText->text = "Crew";
    SetCellSections(false, false, false);
    bodyText->visible = true;
    auto* worker = pawn->Object().GetComponent<Agents::PawnWorker>();
    // Returning here leaves the crew lines hidden, since SetCellSections has just cleared them.
    if (!worker || !worker->CrewData()) {
        bodyText->text = "PawnWorker missing.";
        return;
    }
    const Agents::CrewMember& m = *worker->CrewData();
    const std::string countdown = crewManager ? SuitCountdownText(*crewManager, m) : "";
    bodyText->text = showRecords ? InspectorText::CrewMember(m, countdown) : InspectorWords::CrewWho(m);
    SetCrewLines(&m);
    // The needs line is visible only in plain words; in the record view the countdown has already
    // gone into the body text.
    if (crewNeedsText->visible && !countdown.empty()) crewNeedsText->text += "\n" + countdown;
}

// A cell of a bigger object's footprint shows that object's own inspector, headed by what the
// picked cell is part of.
void InspectorPanel::ShowCell(CellCoord picked, const Grid::CellData& pickedCd) {
    EnsureVisibleExpanded();
    const FootprintOwner owner = build ? FindFootprintOwner(*build, picked) : FootprintOwner{};
    // The text is about the owner's anchor while the title keeps the picked cell. With an anchor
    // at 4,2 and a pick at 5,2, the title reads "Cell 5,2" and the object is read from 4,2.
    // _selectedCell is then 4,2 for a planned object and 5,2 for a standing one.
    const CellCoord cell = owner.Found() ? owner.anchor : picked;
    const Grid::CellData cd = owner.Found() ? build->Grid()->GetCell(cell) : pickedCd;
    // Kept apart from _selectedCell because a refresh has to start from the pick again; starting
    // from the anchor would change the title and lose the line on what the cell is part of.
    _pickedCell = picked;
    // A planned object's stepper acts on its blueprint; a bed's picker finds the bed's root itself.
    _selectedCell = owner.planned ? cell : picked;
    _cellSelected = true;
    _selectedPawn = nullptr;
    titleText->text = Format("Cell {0},{1}", {picked.x, picked.y});
    const bool bed = cd.Object == Grid::ObjectType::Bed || cd.IsBed;
    const bool tray = cd.Object == Grid::ObjectType::Hydroponics;
    // Beds and trays have sections of their own, so their body is shown only when there is an
    // owner line to put in it.
    bodyText->visible = (!bed && !tray) || owner.Found();
    if (showRecords) bodyText->text = InspectorText::CellBasics(pickedCd) + UtilityStats(picked, pickedCd);
    else if (!bed && !tray) bodyText->text = CellWords(cell, cd);
    else bodyText->text.clear();
    if (owner.Found() && !showRecords) bodyText->text = owner.PartOfLine() + "\n" + bodyText->text;
    // A footprint reserved for a bigger item's anchor is no blueprint of its own: no stepper.
    const bool blueprint = Construction::BuildController::IsRealBlueprint(cd);
    // Only an airtight door cycles as an airlock; a plain door has nothing to cycle.
    const bool door = cd.Object == Grid::ObjectType::Door && cd.DoorAirTight;
    SetCellSections(blueprint, tray, bed, door);
    if (door) RefreshAirlockUI();
    if (blueprint) priorityText->text = Format("Priority: {0}", {cd.BlueprintPriority});
    if (tray) {
        // Options are rebuilt only when the shown cell changes. A rebuild on each timed refresh
        // would reset the crop the player is choosing.
        RefreshHydroUI(cd, cell != _hydroUiCell);
        _hydroUiCell = cell;
    } else {
        _hydroUiCell = CellCoord::None();
    }
    if (bed) {
        // The comparison uses the anchor, so moving the pick across one bed's footprint keeps the
        // current choice.
        RefreshBedUI(cd, cell != _bedUiCell);
        _bedUiCell = cell;
    } else {
        _bedUiCell = CellCoord::None();
    }
}

void InspectorPanel::RefreshSelection() {
    // The Show methods unfold the panel, so without this check the timer would reopen it soon
    // after the player folds it.
    if (_collapsed) return;
    // The cell is read afresh from the grid each time, so building, damage or a carried-out
    // command shows up without a new pick.
    if (_cellSelected && build && build->Grid()) ShowCell(_pickedCell, build->Grid()->GetCell(_pickedCell));
    else if (_selectedPawn) ShowPawn(_selectedPawn);
    else ShowShipOverview();  // the overview's day, crew and hull change too
}

Grid::CellData InspectorPanel::SelectedCellData() const {
    // With no cell or no grid the caller gets a default CellData, not an error.
    if (!_cellSelected || !build || !build->Grid()) return Grid::CellData{};
    return build->Grid()->GetCell(_selectedCell);
}

bool InspectorPanel::SelectedCellIs(Grid::ObjectType type) const {
    return _cellSelected && build && build->Grid() && build->Grid()->GetCell(_selectedCell).Object == type;
}

// --- folding ------------------------------------------------------------------------------

void InspectorPanel::SetCollapsed(bool collapsed) {
    // Must be set before ApplyAlpha, which reads it to choose the panel and the alpha.
    _collapsed = collapsed;
    panel.visible = !collapsed;
    collapsedTab.visible = collapsed;
    ApplyAlpha();
}

void InspectorPanel::EnsureVisibleExpanded() {
    if (_collapsed) SetCollapsed(false);
}

void InspectorPanel::ApplyAlpha() {
    // The settings run from 0 to 255 and the background takes a fraction: 120 becomes about 0.47,
    // and 0 leaves the tab without a background.
    float alpha = (_collapsed ? collapsedAlpha : expandedAlpha) / 255.0f;
    (_collapsed ? collapsedTab : panel).backgroundAlpha = alpha;
}

// --- priority -----------------------------------------------------------------------------

void InspectorPanel::ChangePriority(int delta) {
    if (!_cellSelected || !build || !build->Grid()) return;
    Grid::CellData cd = build->Grid()->GetCell(_selectedCell);
    // The cell is checked again on the click, because the blueprint may have gone since the
    // buttons were drawn.
    if (!Construction::BuildController::IsRealBlueprint(cd)) return;
    Commands::Command command;
    command.kind = Commands::CommandKind::SetPriority;
    // A step past either end is held at the limit: with a maximum of 10, raising 10 by 1 sends 10
    // again.
    command.priority = std::max(Commands::kMinPriority, std::min(cd.BlueprintPriority + delta, Commands::kMaxPriority));
    command.from = command.to = _selectedCell;
    // The label changes only once the command is carried out, using the clamped value captured
    // here; a refusal leaves the old number standing and shows the reason.
    QueuePlayerCommand(GetScene(), command, [this, priority = command.priority](bool carriedOut, const std::string& reason) {
        if (carriedOut) priorityText->text = Format("Priority: {0}", {priority});
        else ShowRefusal(GetScene(), reason);
    });
}

}  // namespace Tolvaran::UI
