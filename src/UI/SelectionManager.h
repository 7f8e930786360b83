#pragma once
#include "Build/BuildControllerSeams.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Agents {
class PawnAgent;
}
namespace Tolvaran::Build {
class BuildController;
}
namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class TileLayer;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI {

class ContextMenuUI;
class IInspectorView;

// Turns clicks and taps on the map into a selected crew member or cell for the inspector, and
// right clicks into the cell's context menu.
class SelectionManager : public Engine::Component, public Build::IBuildSelection {
public:
    Engine::GridLayout* gridLayout = nullptr;
    Engine::TileLayer* floorTileLayer = nullptr;
    Build::BuildController* build = nullptr;
    IInspectorView* inspector = nullptr;
    ContextMenuUI* contextMenu = nullptr;
    unsigned pawnLayerMask = 0;  // hit-box layers pawns are picked on (bit n = layer n)

    void Awake() override;
    void Update() override;

    void HandleLeftClickAt(Engine::Vec2 screenPos);
    void HandleRightClickAt(Engine::Vec2 screenPos);
    void SelectPawn(Agents::PawnAgent* pawn);
    void SelectCell(Engine::CellCoord cell) override;
    void ClearSelection();

    Engine::CellCoord SelectedCell() const { return _selectedCell; }
    Agents::PawnAgent* SelectedPawn() const { return _selectedPawn; }
    bool HasCellSelection() const { return _hasCellSelection; }

    // The cell under a screen position through the scene's camera and the grid layout.
    Engine::CellCoord ScreenToCell(Engine::Vec2 screenPos) const;
    bool IsInside(Engine::CellCoord cell) const;

private:
    Agents::PawnAgent* PawnAt(Engine::Vec2 screenPos) const;

    Engine::Camera2D* _camera = nullptr;
    Engine::CellCoord _selectedCell;
    bool _hasCellSelection = false;
    Agents::PawnAgent* _selectedPawn = nullptr;
};

}  // namespace Tolvaran::UI
