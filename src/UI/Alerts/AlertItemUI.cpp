#include "UI/Alerts/AlertItemUI.h"

#include "Engine/GridLayout.h"
#include "UI/Alerts/AlertLook.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/CameraController2D.h"
#include "UI/SelectionManager.h"

namespace Tolvaran::UI::Alerts {

namespace {

// About as many characters as a row shows; a longer message is cut with an ellipsis so the
// row reads as cut, and the tooltip carries it whole.
constexpr std::size_t kRowTextChars = 34;

std::string RowText(const std::string& message) {
    if (message.size() <= kRowTextChars) return message;
    std::size_t cut = kRowTextChars - 3;
    // Never inside a UTF-8 sequence (a crew name may hold one).
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    return message.substr(0, cut) + "...";
}

}  // namespace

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
    _type = alert.Type;
    _message = alert.Message;
    _hasCell = alert.HasCell;
    _cell = alert.Cell;
    _hasWorldPos = alert.HasWorldPos;
    _worldPos = alert.WorldPos;
    if (!button) return;
    const AlertLook look = LookFor(alert.Type);
    button->text = RowText(alert.Message);
    button->picture = look.picture;
    button->color = look.textColor;
    // The whole message in the tooltip: a narrow row cuts a long one short.
    button->tooltip = alert.Message + "\n" + (_hasCell || _hasWorldPos ? "Click to go there" : "Click to dismiss");
}

Sim::Alerts::AlertData AlertItemUI::Data() const {
    Sim::Alerts::AlertData alert;
    alert.Type = _type;
    alert.Message = _message;
    alert.HasCell = _hasCell;
    alert.Cell = _cell;
    alert.HasWorldPos = _hasWorldPos;
    alert.WorldPos = _worldPos;
    alert.ExpiresAt = _hasExpiry ? _expiresAt : 0.0f;
    alert.Key = _key;
    return alert;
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
