#pragma once
#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Sim/Launch/LaunchSeams.h"

namespace Tolvaran::Sim::Launch {
class LaunchController;
}

namespace Tolvaran::UI::Launch {

// The end of a run on screen: the full-screen fade the launch raises, then the summary with
// the launch type, overall score, band, breakdown, statistics and closing text, and the
// Main Menu and Quit buttons.
class LaunchSummaryUI : public Engine::Component,
                        public Sim::Launch::ILaunchSummaryScreen,
                        public Sim::Launch::ILaunchFadeOverlay {
public:
    Sim::Launch::LaunchController* launch = nullptr;  // the buttons' actions

    Engine::Panel fadePanel;
    Engine::Panel summaryPanel;
    Engine::Label* txtLaunchType = nullptr;
    Engine::Label* txtOverallScore = nullptr;
    Engine::Label* txtRatingBand = nullptr;
    Engine::Label* txtBreakdown = nullptr;
    Engine::Label* txtInfo = nullptr;
    Engine::Label* txtFlavor = nullptr;
    Engine::Button* mainMenuButton = nullptr;
    Engine::Button* quitButton = nullptr;

    LaunchSummaryUI();
    void Awake() override;
    void OnDestroy() override;

    void Show(const Sim::Launch::LaunchSummary& summary) override;
    void SetActive(bool active) override { fadePanel.visible = active; }
    float Alpha() const override { return fadePanel.backgroundAlpha; }
    void SetAlpha(float alpha) override { fadePanel.backgroundAlpha = alpha; }
};

}  // namespace Tolvaran::UI::Launch
