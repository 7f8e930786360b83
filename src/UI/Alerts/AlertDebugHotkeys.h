#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI::Alerts {

class AlertStackUI;

// Test alerts from the keyboard: back-quote or F12 pushes a fire alert at the cell under the
// mouse (or a fixed cell), F10 a mission alert at the camera's position.
class AlertDebugHotkeys : public Engine::Component {
public:
    AlertStackUI* alerts = nullptr;
    bool useMouseCell = true;
    const Engine::GridLayout* gridLayout = nullptr;
    const Engine::Camera2D* camera = nullptr;  // the main camera: mouse cell and mission position
    Engine::CellCoord fallbackCell{0, 0, 0};

    void Update() override;

    int Counter() const { return _counter; }

private:
    Engine::CellCoord TargetCell() const;
    void PushFireTest();
    void PushMissionTest();

    int _counter = 1;
};

}  // namespace Tolvaran::UI::Alerts
