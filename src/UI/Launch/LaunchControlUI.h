#pragma once
#include <array>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Sim/Launch/LaunchChecklist.h"
#include "UI/CardFold.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Sim::Launch {
class LaunchController;
}

namespace Tolvaran::UI::Launch {

// The launch control of the game screen: the four launch checks, each ticked or not, and the
// Launch button, whose tooltip gives the first failing check (or "Ready to launch."). Once the
// checks pass, Launch first asks to confirm, showing the band the ship would be rated if it
// launched now: the launch ends the run. The card folds to its header, which counts the checks
// passed.
class LaunchControlUI : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Sim::Launch::LaunchController* launch = nullptr;
    float refreshSeconds = 0.5f;  // real time: the checks follow building even while paused

    Engine::Panel panel;
    Engine::Button* header = nullptr;  // the title with the checks passed; folds and opens the card
    std::array<Engine::Image*, 4> checkMarks{};
    std::array<Engine::Label*, 4> checkLabels{};
    Engine::Button* launchButton = nullptr;
    Engine::Label* messageText = nullptr;  // the checklist's answer to the last press

    Engine::Panel confirmPanel;
    Engine::Label* predictedBand = nullptr;  // "Predicted band: Viable Exodus"
    Engine::Label* predictedScore = nullptr;
    Engine::Button* confirmButton = nullptr;
    Engine::Button* cancelButton = nullptr;

    LaunchControlUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void OnLaunchClicked();
    void OnConfirmClicked();
    void OnCancelClicked() { confirmPanel.visible = false; }
    bool IsConfirming() const { return confirmPanel.visible; }
    bool IsFolded() const { return _fold.folded; }
    void ToggleFold();
    // Folds the card when the side column is short of room, unless the player opened it.
    bool FoldForRoom();

private:
    void QueueLaunch();
    float _t = 0.0f;
    Sim::Launch::LaunchChecksCache _checks;
    CardFold _fold;
};

}  // namespace Tolvaran::UI::Launch
