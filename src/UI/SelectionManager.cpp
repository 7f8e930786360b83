#include "UI/SelectionManager.h"

#include "Agents/PawnAgent.h"
#include "Build/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "UI/ContextMenuUI.h"
#include "UI/InspectorView.h"

namespace Tolvaran::UI {

using namespace Engine;

void SelectionManager::Awake() {
    _camera = GetScene().FindComponent<Camera2D>();
    if (!gridLayout && floorTileLayer) gridLayout = floorTileLayer->layout;
    if (!inspector) GetHost().log.Warning("SelectionManager: InspectorPanel not assigned.");
}

void SelectionManager::Update() {
    const Input& input = GetHost().input;
    bool overUi = input.PointerOverInterface();
    if (input.GetMouseButtonDown(MouseButton::Left) && !overUi) HandleLeftClickAt(input.MousePosition());
    if (input.GetMouseButtonDown(MouseButton::Right) && !overUi) HandleRightClickAt(input.MousePosition());
    if (input.TouchCount() > 0) {
        const Touch& primary = input.Touches().front();
        if (primary.phase == TouchPhase::Ended && !overUi) HandleLeftClickAt(primary.position);
    }
}

CellCoord SelectionManager::ScreenToCell(Vec2 screenPos) const {
    if (!_camera || !gridLayout) return CellCoord::None();
    return gridLayout->WorldToCell(_camera->ScreenToWorld(screenPos));
}

bool SelectionManager::IsInside(CellCoord cell) const {
    if (cell.IsNone() || !build || !build->Grid()) return false;
    return build->Grid()->IsInsideBounds(cell);
}

Agents::PawnAgent* SelectionManager::PawnAt(Vec2 screenPos) const {
    if (!_camera) return nullptr;
    HitBox2D* hit = OverlapPoint(GetScene(), _camera->ScreenToWorld(screenPos), pawnLayerMask);
    return hit ? hit->Object().GetComponent<Agents::PawnAgent>() : nullptr;
}

void SelectionManager::HandleLeftClickAt(Vec2 screenPos) {
    if (contextMenu) contextMenu->Hide();
    // A crew member wins over the cell it stands on.
    if (Agents::PawnAgent* pawn = PawnAt(screenPos)) {
        SelectPawn(pawn);
        return;
    }
    CellCoord cell = ScreenToCell(screenPos);
    if (IsInside(cell)) SelectCell(cell);
    else ClearSelection();
}

void SelectionManager::HandleRightClickAt(Vec2 screenPos) {
    CellCoord cell = ScreenToCell(screenPos);
    if (IsInside(cell) && contextMenu) contextMenu->Show(cell, screenPos);
}

void SelectionManager::SelectPawn(Agents::PawnAgent* pawn) {
    _selectedPawn = pawn;
    _hasCellSelection = false;
    if (inspector) inspector->ShowPawn(pawn);
}

void SelectionManager::SelectCell(CellCoord cell) {
    _selectedPawn = nullptr;
    _selectedCell = cell;
    _hasCellSelection = true;
    if (!build || !build->Grid()) {
        GetHost().log.Error("SelectionManager: BuildController not assigned.");
        return;
    }
    if (inspector) inspector->ShowCell(cell, build->Grid()->GetCell(cell));
}

void SelectionManager::ClearSelection() {
    _selectedPawn = nullptr;
    _hasCellSelection = false;
    if (inspector) inspector->ShowShipOverview();
}

}  // namespace Tolvaran::UI
