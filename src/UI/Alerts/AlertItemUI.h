#pragma once
#include <string>

#include "Engine/CellCoord.h"
#include "Engine/Widgets.h"
#include "Sim/Alerts/AlertData.h"

namespace Tolvaran::Engine {
class GridLayout;
}

namespace Tolvaran::UI {
class CameraController2D;
class SelectionManager;
}  // namespace Tolvaran::UI

namespace Tolvaran::UI::Alerts {

class AlertStackUI;

// One row of the alert stack: a button with the type's icon and the message. Clicking a row
// that points at a cell selects that cell and brings it into view; a row that points at a world
// position brings that into view. Either way the row is then dismissed.
class AlertItemUI {
public:
    Engine::Button* button = nullptr;  // the row's widget; absent when the stack has no list root

    void Init(AlertStackUI* stack, SelectionManager* selection, CameraController2D* camera,
              const Engine::GridLayout* layout, std::string key);
    void Set(const Sim::Alerts::AlertData& alert);
    void RefreshExpiry(float expiresAt);
    void OnClick();

    bool HasExpiry() const { return _hasExpiry; }
    float ExpiresAt() const { return _expiresAt; }
    bool HasCell() const { return _hasCell; }
    Engine::CellCoord Cell() const { return _cell; }
    const std::string& Message() const { return _message; }
    // The alert as last set, with the row's key and expiry: what a saved run keeps of the row.
    Sim::Alerts::AlertData Data() const;
    const std::string& Key() const { return _key; }

private:
    AlertStackUI* _stack = nullptr;
    SelectionManager* _selection = nullptr;
    CameraController2D* _camera = nullptr;
    const Engine::GridLayout* _layout = nullptr;
    std::string _key;
    Sim::Alerts::AlertType _type = Sim::Alerts::AlertType::CollapseEvent;
    std::string _message;
    bool _hasCell = false;
    Engine::CellCoord _cell;
    bool _hasWorldPos = false;
    Sim::Alerts::AlertWorldPos _worldPos;
    bool _hasExpiry = false;
    float _expiresAt = 0.0f;
};

}  // namespace Tolvaran::UI::Alerts
