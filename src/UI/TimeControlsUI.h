#pragma once
#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/TooltipTriggerUI.h"

namespace Tolvaran::Sim {
class GameTimeController;
}

namespace Tolvaran::UI {

// Pause, slower and faster buttons and the speed label.
class TimeControlsUI : public Engine::Component {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    Engine::Panel panel;
    Engine::Button* btnPause = nullptr;
    Engine::Button* btnSlower = nullptr;
    Engine::Button* btnFaster = nullptr;
    Engine::Label* txtSpeed = nullptr;

    TimeControlsUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnPause();
    void OnSlower();
    void OnFaster();

private:
    void HandleKeys();
    void QueueSpeed(float speed);

    Sim::GameTimeController* _time = nullptr;
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
