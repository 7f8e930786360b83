#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "UI/ContextMenuUI.h"

namespace Tolvaran::Agents {
class PawnAgent;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class SpriteRenderer;
class TextLabel;
class TileLayer;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI {

class ContextMenuUI;
class PlacementTool;
class IInspectorView;
class TooltipUI;
class UnreachableBlueprintMarks;

// Turns clicks and taps on the map into a selected crew member or cell for the inspector, and
// right clicks into the cell's context menu. Marks the selection on the map, names the crew
// member selected or under the pointer, and shows who they are and what they do on hover.
class SelectionManager : public Engine::Component, public ICellSelection {
public:
    Engine::Camera2D* camera = nullptr;  // turns pointer positions into cells and pawns
    Engine::GridLayout* gridLayout = nullptr;
    Engine::TileLayer* floorTileLayer = nullptr;
    Construction::BuildController* build = nullptr;
    const PlacementTool* placement = nullptr;  // while it holds an item, the pointer's text is the placement's
    IInspectorView* inspector = nullptr;
    ContextMenuUI* contextMenu = nullptr;
    TooltipUI* tooltip = nullptr;  // the hover summary of a crew member (optional)
    // Blueprints nobody can reach: hovering one says why it is not built (optional).
    const UnreachableBlueprintMarks* unreachable = nullptr;
    Engine::Color markColor{0.45f, 0.9f, 1.0f, 1.0f};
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
    Agents::PawnAgent* HoveredPawn() const { return _hoveredPawn; }
    // The mark drawn over the selection and the name shown over a crew member.
    const Engine::SpriteRenderer* SelectionMark() const { return _mark; }
    const Engine::TextLabel* NameLabel() const { return _name; }

    // The cell under a screen position through the scene's camera and the grid layout.
    Engine::CellCoord ScreenToCell(Engine::Vec2 screenPos) const;
    bool IsInside(Engine::CellCoord cell) const;

private:
    Agents::PawnAgent* PawnAt(Engine::Vec2 screenPos) const;
    void UpdateHover(bool pointerOverInterface);
    // The hover text of an unreachable blueprint under the pointer, or "".
    std::string UnreachableHoverText(bool pointerOverInterface) const;
    void UpdateMarks();

    Engine::CellCoord _selectedCell;
    bool _hasCellSelection = false;
    Agents::PawnAgent* _selectedPawn = nullptr;
    Agents::PawnAgent* _hoveredPawn = nullptr;
    Agents::PawnAgent* _pawnUnderMenu = nullptr;  // the crew member a right click landed on
    bool _showingTooltip = false;
    Engine::SpriteRenderer* _mark = nullptr;
    Engine::TextLabel* _name = nullptr;
};

}  // namespace Tolvaran::UI
