#pragma once
#include <functional>
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/CellDrag.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Zones/ZoneToolControllerSeams.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class TileLayer;
struct Touch;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Zones {

class ZoneManager;

// While the dock's zone tab is open, a drag over the map paints (or erases) the active zone
// over the whole rectangle between the press and the release. The rectangle shows on the
// preview layer while the button is down; Escape or a right click lets go of it unpainted.
class ZoneToolController : public Engine::Component {
public:
    Engine::Camera2D* camera = nullptr;  // turns pointer positions into cells
    Engine::GridLayout* gridLayout = nullptr;
    ZoneManager* zones = nullptr;
    const IZoneToolDock* dockTabs = nullptr;
    Engine::TileLayer* previewLayer = nullptr;  // the rectangle being dragged (optional)
    ZoneType activeZone = ZoneType::Cargo;
    bool eraseMode = false;
    // Where a finished drag goes: the rectangle's corners, the zone, and paint (or erase). The
    // game screen hands in the player's command queue; unset, the zones are painted at once.
    std::function<void(Engine::CellCoord from, Engine::CellCoord to, ZoneType zone, bool paint)> paintRectangle;

    void Update() override;

    void SetActiveZone(int zoneEnumValue);
    void SetErase(bool on);
    const Engine::CellDrag& Drag() const { return _drag; }
    // The cells the open drag would paint or erase.
    std::vector<Engine::CellCoord> DragCells() const { return _drag.IsOpen() ? _drag.Cells() : std::vector<Engine::CellCoord>{}; }

private:
    bool ToolIsOpen() const;
    Engine::CellCoord CellAt(Engine::Vec2 screenPos) const;
    // True when a touch was handled (the frame's work is then done).
    bool HandleTouch();
    void HandleMouse();
    void Commit();
    void Cancel();
    void DrawPreview();

    Engine::CellDrag _drag;
    std::vector<Engine::CellCoord> _previewCells;
    int _touchFingerId = -1;
};

}  // namespace Tolvaran::Zones
