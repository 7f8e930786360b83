#include "UI/TooltipTriggerUI.h"

#include "Engine/Scene.h"
#include "Engine/Widgets.h"
#include "UI/TooltipUI.h"

namespace Tolvaran::UI {

TooltipTriggerUI::~TooltipTriggerUI() {
    // Only the subscriptions: the tooltip box may already be gone when the scene closes.
    if (!_button) return;
    _button->onHoverEnter.Unsubscribe(_enter);
    _button->onHoverExit.Unsubscribe(_exit);
}

void TooltipTriggerUI::Bind(Engine::Button& button) {
    Unbind();
    if (text.empty()) text = button.tooltip;
    // With a tooltip box in the scene, it shows the text; the back end's own would double it.
    if (tooltip) button.tooltip.clear();
    _button = &button;
    _enter = button.onHoverEnter.Subscribe([this] { OnPointerEnter(); });
    _exit = button.onHoverExit.Subscribe([this] { OnPointerExit(); });
}

void TooltipTriggerUI::Unbind() {
    if (!_button) return;
    _button->onHoverEnter.Unsubscribe(_enter);
    _button->onHoverExit.Unsubscribe(_exit);
    // A button that goes away under the pointer takes its tooltip with it.
    if (_button->hovered) OnPointerExit();
    _button = nullptr;
}

void TooltipTriggerUI::OnPointerEnter() {
    if (tooltip && !text.empty()) tooltip->Show(text);
}

void TooltipTriggerUI::OnPointerExit() {
    if (tooltip) tooltip->Hide();
}

TooltipTriggerUI& TooltipTriggerList::Bind(Engine::Button& button) {
    _triggers.push_back(std::make_unique<TooltipTriggerUI>());
    _triggers.back()->tooltip = tooltip;
    _triggers.back()->Bind(button);
    return *_triggers.back();
}

void TooltipTriggerList::BindAll(Engine::WidgetGroup& group) {
    for (auto& widget : group.widgets) {
        if (widget->kind != Engine::WidgetKind::Button || widget->tooltip.empty()) continue;
        Bind(static_cast<Engine::Button&>(*widget));
    }
}

void TooltipTriggerList::Remove(const Engine::Button& button) {
    std::erase_if(_triggers, [&button](const std::unique_ptr<TooltipTriggerUI>& t) {
        if (t->_button != &button) return false;
        t->Unbind();
        return true;
    });
}

}  // namespace Tolvaran::UI
