#pragma once
#include <array>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/TooltipTriggerUI.h"

namespace Tolvaran::UI {

class OverlayController;

// The overlay tab's panel: one button per overlay mode.
class OverlayPanelUI : public Engine::Component {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    OverlayController* overlays = nullptr;

    Engine::Panel panel;
    std::array<Engine::Button*, 6> modeButtons{};

    OverlayPanelUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
