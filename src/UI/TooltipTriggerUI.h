#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"

namespace Tolvaran::Engine {
struct Button;
struct WidgetGroup;
class Scene;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI {

class TooltipUI;

// The tooltip text of one button: shows the tooltip box while the pointer is over the button.
// Owned next to the button by the component that owns both.
class TooltipTriggerUI {
public:
    std::string text;
    TooltipUI* tooltip = nullptr;  // the box the text shows in; none: the button's own tooltip

    TooltipTriggerUI() = default;
    TooltipTriggerUI(const TooltipTriggerUI&) = delete;
    TooltipTriggerUI& operator=(const TooltipTriggerUI&) = delete;
    ~TooltipTriggerUI();

    // Listens to the button's hover events. The text defaults to the button's own tooltip,
    // which is then switched off when a tooltip box exists, so the text shows once.
    void Bind(Engine::Button& button);
    // Stops listening; hides the box when the pointer is still on the button.
    void Unbind();

    void OnPointerEnter();
    void OnPointerExit();

private:
    friend class TooltipTriggerList;
    Engine::Button* _button = nullptr;
    Engine::Event<>::Handle _enter = 0;
    Engine::Event<>::Handle _exit = 0;
};

// The triggers of the buttons a component owns. Declare it after the widgets it serves, so
// that it goes first when the component is destroyed.
class TooltipTriggerList {
public:
    TooltipUI* tooltip = nullptr;  // the box new triggers show their text in

    TooltipTriggerUI& Bind(Engine::Button& button);
    // A trigger for every button of the group that has a tooltip text.
    void BindAll(Engine::WidgetGroup& group);
    // Drops the triggers of buttons that are about to go away.
    void Remove(const Engine::Button& button);
    void Clear() { _triggers.clear(); }
    std::size_t Count() const { return _triggers.size(); }

private:
    std::vector<std::unique_ptr<TooltipTriggerUI>> _triggers;
};

}  // namespace Tolvaran::UI
