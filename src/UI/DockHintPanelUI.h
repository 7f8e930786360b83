#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

// A dock tab's panel that only explains: a heading and a few lines of text.
class DockHintPanelUI : public Engine::Component {
public:
    Engine::Panel panel;
    Engine::Label* heading = nullptr;
    Engine::Label* body = nullptr;

    DockHintPanelUI();
    void Awake() override;
    void OnDestroy() override;

    void SetText(const std::string& headingText, const std::string& bodyText);
};

}  // namespace Tolvaran::UI
