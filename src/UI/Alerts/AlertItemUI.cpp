#include "UI/Alerts/AlertItemUI.h"

#include "Engine/GridLayout.h"
#include "UI/Alerts/AlertLook.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/CameraController2D.h"
#include "UI/SelectionManager.h"

namespace Tolvaran::UI::Alerts {

void AlertItemUI::Init(AlertStackUI* stack, SelectionManager* selection, CameraController2D* camera,
                       const Engine::GridLayout* layout, std::string key) {
    _stack = stack;
    _selection = selection;
    _camera = camera;
    _layout = layout;
    _key = std::move(key);
    if (button) button->onClick.Subscribe([this] { OnClick(); });
}

void AlertItemUI::Set(const Sim::Alerts::AlertData& alert) {
    _message = alert.Message;
    _hasCell = alert.HasCell;
    _cell = alert.Cell;
    _hasWorldPos = alert.HasWorldPos;
    _worldPos = alert.WorldPos;
    if (!button) return;
    const AlertLook look = LookFor(alert.Type);
    button->text = alert.Message;
    button->picture = look.picture;
    button->color = look.textColor;
    button->tooltip = _hasCell || _hasWorldPos ? "Click to go there" : "Click to dismiss";
}

void AlertItemUI::RefreshExpiry(float expiresAt) {
    _expiresAt = expiresAt;
    _hasExpiry = true;
}

void AlertItemUI::OnClick() {
    if (_hasCell) {
        if (_selection) _selection->SelectCell(_cell);
        if (_camera && _layout) _camera->SnapTo(_layout->CellCenterWorld(_cell));
    } else if (_hasWorldPos && _camera) {
        _camera->SnapTo({_worldPos.x, _worldPos.y});
    }
    // Last: dismissing the row ends this item's life.
    if (_stack) _stack->Remove(_key);
}

}  // namespace Tolvaran::UI::Alerts
