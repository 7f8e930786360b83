#pragma once
#include <climits>
#include <string>
#include <vector>

#include "Construction/BuildEnums.h"
#include "Engine/CellCoord.h"
#include "Engine/CellDrag.h"
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class TileLayer;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Construction {
class BuildController;
struct BuildItemSO;
}  // namespace Tolvaran::Construction

namespace Tolvaran::UI {

// The right-click menu of a cell, as the tool opens it.
class ICellMenu {
public:
    virtual ~ICellMenu() = default;
    virtual void Show(Engine::CellCoord cell, Engine::Vec2 screenPos) = 0;
};

// The in-game menu that Escape reaches when the tool has no drag to let go of.
class IEscapeMenu {
public:
    virtual ~IEscapeMenu() = default;
    // Closes what is open on the screen first, and opens the menu when nothing is.
    virtual void OnEscape() = 0;
};

// One placement a drag would make on release: the anchor cell, and why it would be refused
// (empty when it goes down).
struct PlannedPlacement {
    Engine::CellCoord cell;
    std::string refusal;
};

// The player's hand while building: the item picked in the dock and its rotation, the pointer
// over the map, the ghosts of what would go down and the note about it. A press starts a drag,
// the pointer's way shapes it and the release queues one place command for everything it
// covers, with the item, the cells and the rotation: floors, scaffold and other tiles over the
// whole rectangle, walls along the line (with Shift, the rectangle's outline), conduits and
// objects along the line. A press and release within one frame place one item. Escape or a
// right click while the button is down cancels the drag and places nothing. Q and E turn the
// item, C puts it down; a right click puts it down (the selection opens the cell's context
// menu), and a long press on a touch screen puts it down and opens the menu. Construction only
// checks and places.
class PlacementTool : public Engine::Component {
public:
    // --- references set in the scene ---
    Construction::BuildController* build = nullptr;  // the rules and the catalogue
    Engine::GridLayout* gridLayout = nullptr;
    Engine::Camera2D* camera = nullptr;
    Engine::TileLayer* previewLayer = nullptr;  // the ghosts
    ICellMenu* contextMenu = nullptr;
    IEscapeMenu* mainMenu = nullptr;  // Escape opens it when nothing else is open
    // The zone tool's drag: while it is open, Escape lets go of it instead of opening the menu.
    const Engine::CellDrag* zoneDrag = nullptr;

    // --- settings ---
    Engine::Color previewColor{1.0f, 1.0f, 1.0f, 0.65f};
    bool enableTouchControls = true;
    float touchLongPressSeconds = 0.45f;
    float touchMoveThresholdPixels = 18.0f;
    bool enablePinchZoom = false;
    float pinchZoomSpeed = 0.015f;
    float minOrthoZoom = 2.0f;
    float maxOrthoZoom = 30.0f;

    static constexpr int kMousePointerId = INT_MIN;

    void Update() override;

    // --- the item in hand ---
    const Construction::BuildItemSO* ActiveItem() const { return _item; }
    // Picks the item; nullptr puts it down.
    void SetActiveItem(const Construction::BuildItemSO* item) { _item = item; }
    Construction::Rot4 Rotation() const { return _rotation; }
    void SetRotation(Construction::Rot4 rotation) { _rotation = rotation; }

    // --- the pointer (PlacementTool.cpp) ---
    // What a long press does: lets go of the drag and the item, and opens the cell's menu.
    void HandleRightClickAt(Engine::Vec2 screenPos, int pointerId);
    bool IsPointerOverUI(int pointerId) const;
    // The cell under a screen position; the no-cell value without a grid layout.
    Engine::CellCoord ScreenToCell(Engine::Vec2 screenPos) const;

    // --- the drag (PlacementToolDrag.cpp) ---
    static Engine::DragShape DragShapeFor(const Construction::BuildItemSO& item, bool outlineModifier);
    void BeginDrag(Engine::CellCoord cell);
    void DragTo(Engine::CellCoord cell);
    // Queues the place command of what the drag covers and lets go of it.
    void CommitDrag();
    void CancelDrag();
    bool IsDragging() const { return _drag.IsOpen(); }
    // What the open drag would place on release, in order; cells whose footprint overlaps an
    // earlier placement of the same drag are left out.
    const std::vector<PlannedPlacement>& DragPlan() const { return _plan; }
    // A line for the player about the pointer: why the cell under it is refused, what the drag
    // would place and cost, and which materials are short by how much; empty with nothing to say.
    std::string PointerNote() const;
    // True when the note says the placement under the pointer (or every one of the drag) is refused.
    bool PointerNoteIsRefusal() const;

    // --- the ghosts (PlacementToolPreview.cpp) ---
    // The cells the placement ghosts are drawn on (each ghost covers its item's footprint).
    const std::vector<Engine::CellCoord>& PreviewCells() const { return _previewCells; }

private:
    bool IsInsideGrid(Engine::CellCoord cell) const;
    void HandleKeys();
    void HandleMouse();
    // True when the touch screen took this frame's pointer work.
    bool HandleTouch();
    void HandlePinchZoom();
    void ResetTouch();

    void PlanDrag();
    int AcceptedPlacements() const;

    void UpdatePreview();
    // The ghost's colour: the preview colour, amber when materials are short, red when refused.
    Engine::Color PreviewTint(bool refused, bool shortOfMaterials) const;
    void DrawPreviewGhost(const Construction::BuildItemSO& item, Engine::CellCoord cell, Engine::Color tint);
    void ClearPreview();

    const Construction::BuildItemSO* _item = nullptr;
    Construction::Rot4 _rotation = Construction::Rot4::R0;

    Engine::CellDrag _drag;  // from the press to the release; nothing is placed before the release
    std::vector<PlannedPlacement> _plan;  // what the drag would place, made again each frame
    Engine::CellCoord _hoverCell = Engine::CellCoord::None();  // the cell under the pointer
    std::vector<Engine::CellCoord> _previewCells;  // the cells the ghosts are drawn on

    bool _touchTracking = false;
    bool _touchMoved = false;
    bool _touchLongPressTriggered = false;
    int _touchFingerId = -1;
    Engine::Vec2 _touchStartPos;
    double _touchStartTime = 0.0;
    float _lastPinchDistance = -1.0f;
};

}  // namespace Tolvaran::UI
