/*
 * Turns pointer input into one selection, a crew member or a cell, and keeps the inspector, the
 * tooltip and the marks in step with it. Update handles clicks first, then the hover, then the
 * marks, so a click shows in the same frame. SelectPawn, SelectCell and ClearSelection change the
 * selection and tell the inspector; UpdateMarks only reads it, apart from dropping a crew member
 * who is gone. A right click also remembers the crew member under it, which the next SelectCell
 * uses.
 */
#include "UI/SelectionManager.h"

#include "Agents/PawnAgent.h"
#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "UI/ContextMenuUI.h"
#include "UI/FootprintOwner.h"
#include "UI/InspectorView.h"
#include "UI/PawnText.h"
#include "UI/PlacementTool.h"
#include "UI/TooltipUI.h"
#include "UI/UnreachableBlueprintMarks.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// Above the crew (200) and their float labels' sprites, below nothing else on the map.
constexpr int kMarkSortingOrder = 300;

}  // namespace

void SelectionManager::Awake() {
    // The floor layer's layout stands in when none is set; without either, ScreenToCell finds no
    // cell.
    if (!gridLayout && floorTileLayer) gridLayout = floorTileLayer->layout;
    if (!inspector) GetHost().log.Warning("SelectionManager: InspectorPanel not assigned.");
    _mark = &GetScene().CreateObject("SelectionMark", &Object()).AddComponent<SpriteRenderer>();
    _mark->picture = "ui/select";
    _mark->sortingOrder = kMarkSortingOrder;
    _mark->visible = false;
    _name = &GetScene().CreateObject("CrewName", &Object()).AddComponent<TextLabel>();
    _name->fontSize = 15.0f;
    _name->visible = false;
    // Over the stacks' counts, on a box of its own, so the name reads where crew stand on stacks.
    _name->sortingOrder = 10;
    _name->backdrop = {0.03f, 0.05f, 0.10f, 0.85f};
}

void SelectionManager::Update() {
    const Input& input = GetHost().input;
    bool overUi = input.PointerOverInterface();
    if (input.GetMouseButtonDown(MouseButton::Left) && !overUi) HandleLeftClickAt(input.MousePosition());
    // A right click while the left button drags lets go of the drag; it asks for no menu.
    const bool dragging = input.GetMouseButton(MouseButton::Left);
    if (input.GetMouseButtonDown(MouseButton::Right) && !overUi && !dragging) HandleRightClickAt(input.MousePosition());
    if (input.TouchCount() > 0) {
        const Touch& primary = input.Touches().front();
        // A tap counts when the finger lifts, at the place it lifted from.
        if (primary.phase == TouchPhase::Ended && !overUi) HandleLeftClickAt(primary.position);
    }
    UpdateHover(overUi);
    UpdateMarks();
}

void SelectionManager::UpdateHover(bool pointerOverInterface) {
    const Input& input = GetHost().input;
    _hoveredPawn = pointerOverInterface ? nullptr : PawnAt(input.MousePosition());
    if (!tooltip) return;
    const std::string blueprint = _hoveredPawn ? std::string() : UnreachableHoverText(pointerOverInterface);
    if (_hoveredPawn || !blueprint.empty()) {
        tooltip->Show(_hoveredPawn ? PawnSummary(*_hoveredPawn) : blueprint);
        _showingTooltip = true;
    } else if (_showingTooltip) {
        // Only a tooltip shown from here is hidden, so text another caller put up is left alone
        // while nothing is hovered.
        tooltip->Hide();
        _showingTooltip = false;
    }
}

std::string SelectionManager::UnreachableHoverText(bool pointerOverInterface) const {
    // While an item is being placed, the pointer's text is the placement's.
    if (pointerOverInterface || !unreachable || !build || !build->Grid() || (placement && placement->ActiveItem())) return "";
    const CellCoord picked = ScreenToCell(GetHost().input.MousePosition());
    if (!IsInside(picked)) return "";
    // A cell of a planned object's footprint answers for the object.
    const FootprintOwner owner = FindFootprintOwner(*build, picked);
    // The mark and the blueprint are looked up at the object's anchor: with an anchor at (4, 2), a
    // pointer over its cell (5, 2) asks about (4, 2).
    const CellCoord cell = owner.Found() ? owner.anchor : picked;
    if (!unreachable->IsMarked(cell)) return "";
    const Grid::CellData& cd = build->Grid()->PeekCell(cell);
    const Construction::BuildItemSO* item = build->FindBlueprintItem(cd, cd.BlueprintType);
    // The first match wins: part of an object, then a take-down order, then the item's name; an
    // unknown or unnamed item is just called Blueprint.
    std::string what = owner.Found()                                     ? owner.PartOfLine()
                       : cd.BlueprintType == Jobs::TaskType::Deconstruct ? "Marked to be taken down"
                       : item && !item->displayName.empty()              ? "Blueprint: " + item->displayName
                                                                         : std::string("Blueprint");
    return what + "\nNobody can work on it: " + UnreachableBlueprintMarks::kReason + ".";
}

void SelectionManager::UpdateMarks() {
    // A selected crew member may have died and gone since.
    if (_selectedPawn && !_selectedPawn->Object().ActiveInHierarchy()) _selectedPawn = nullptr;
    // A cell's centre comes from the layout, so a cell selection shows no mark without one; the
    // branch below relies on this test when it uses gridLayout.
    _mark->visible = _selectedPawn || (_hasCellSelection && gridLayout);
    _mark->tint = markColor;
    if (_selectedPawn) _mark->Object().position = _selectedPawn->Object().position;
    else if (_mark->visible) _mark->Object().position = gridLayout->CellCenterWorld(_selectedCell);
    // A cell size of 2 gives a mark of 2.2, a little over the cell's edge on each side.
    if (_mark->visible && gridLayout) _mark->size = {gridLayout->cellSize * 1.1f, gridLayout->cellSize * 1.1f};

    // The hovered crew member takes the one name label from the selected one.
    Agents::PawnAgent* named = _hoveredPawn ? _hoveredPawn : _selectedPawn;
    _name->visible = named != nullptr;
    if (!named) return;
    _name->text = PawnName(*named);
    float lift = gridLayout ? gridLayout->cellSize * 0.75f : 0.75f;
    _name->Object().position = named->Object().position + Vec2{0.0f, lift};
}

CellCoord SelectionManager::ScreenToCell(Vec2 screenPos) const {
    if (!camera || !gridLayout) return CellCoord::None();
    return gridLayout->WorldToCell(camera->ScreenToWorld(screenPos));
}

bool SelectionManager::IsInside(CellCoord cell) const {
    if (cell.IsNone() || !build || !build->Grid()) return false;
    return build->Grid()->IsInsideBounds(cell);
}

Agents::PawnAgent* SelectionManager::PawnAt(Vec2 screenPos) const {
    if (!camera) return nullptr;
    HitBox2D* hit = OverlapPoint(GetScene(), camera->ScreenToWorld(screenPos), pawnLayerMask);
    return hit ? hit->Object().GetComponent<Agents::PawnAgent>() : nullptr;
}

void SelectionManager::HandleLeftClickAt(Vec2 screenPos) {
    if (contextMenu) contextMenu->Hide();
    // A crew member wins over the cell it stands on.
    if (Agents::PawnAgent* pawn = PawnAt(screenPos)) {
        SelectPawn(pawn);
        return;
    }
    // A click off the grid, or with no camera or layout to find a cell, clears the selection.
    CellCoord cell = ScreenToCell(screenPos);
    if (IsInside(cell)) SelectCell(cell);
    else ClearSelection();
}

void SelectionManager::HandleRightClickAt(Vec2 screenPos) {
    // Inspect from the menu then selects the crew member clicked on rather than the floor.
    _pawnUnderMenu = PawnAt(screenPos);
    CellCoord cell = ScreenToCell(screenPos);
    if (IsInside(cell) && contextMenu) contextMenu->Show(cell, screenPos);
}

void SelectionManager::SelectPawn(Agents::PawnAgent* pawn) {
    _selectedPawn = pawn;
    // Crew and cell selection exclude each other; SelectCell clears the crew member the same way.
    _hasCellSelection = false;
    if (inspector) inspector->ShowPawn(pawn);
}

void SelectionManager::SelectCell(CellCoord cell) {
    // The remembered crew member is used only if still active and still on this cell; one who has
    // walked from (3, 3) to (4, 3) since the click leaves the cell itself selected. The memory is
    // cleared either way, so it serves one selection.
    if (_pawnUnderMenu && _pawnUnderMenu->Object().ActiveInHierarchy() && _pawnUnderMenu->Cell() == cell) {
        Agents::PawnAgent* pawn = _pawnUnderMenu;
        _pawnUnderMenu = nullptr;
        SelectPawn(pawn);
        return;
    }
    _pawnUnderMenu = nullptr;
    _selectedPawn = nullptr;
    _selectedCell = cell;
    _hasCellSelection = true;
    if (!build || !build->Grid()) {
        GetHost().log.Error("SelectionManager: BuildController not assigned.");
        return;
    }
    if (inspector) inspector->ShowCell(cell, build->Grid()->GetCell(cell));
}

// _selectedCell keeps its old value, so HasCellSelection must be asked before SelectedCell is
// used.
void SelectionManager::ClearSelection() {
    _selectedPawn = nullptr;
    _hasCellSelection = false;
    if (inspector) inspector->ShowShipOverview();
}

}  // namespace Tolvaran::UI
