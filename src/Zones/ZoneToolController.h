#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Zones/ZoneToolControllerSeams.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
struct Touch;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Zones {

class ZoneManager;

// While the dock's zone tab is open, pointer drags over the map paint (or erase) the active
// zone, once per cell per stroke.
class ZoneToolController : public Engine::Component {
public:
    Engine::Camera2D* camera = nullptr;  // turns pointer positions into cells
    Engine::GridLayout* gridLayout = nullptr;
    ZoneManager* zones = nullptr;
    const IZoneToolDock* dockTabs = nullptr;
    ZoneType activeZone = ZoneType::Cargo;
    bool eraseMode = false;

    void Update() override;

    void PaintAtScreen(Engine::Vec2 screenPos);
    void SetActiveZone(int zoneEnumValue);
    void SetErase(bool on);

private:
    bool ToolIsOpen() const;
    // True when a touch was handled (the frame's work is then done).
    bool HandleTouch();
    void HandleMouse();
    void StopTouchPainting();

    Engine::CellCoord _lastCell = Engine::CellCoord::None();
    bool _touchPainting = false;
    int _touchFingerId = -1;
};

}  // namespace Tolvaran::Zones
