#pragma once
#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Sim/Launch/LaunchSeams.h"

namespace Tolvaran::Sim::Launch {
class CrewLostController;
}

namespace Tolvaran::UI {
class MainMenu;
class TopStripUI;
}  // namespace Tolvaran::UI

namespace Tolvaran::UI::Launch {

// The end of a run whose crew is lost: over a darkened ship, "The crew is lost", the day, who
// died of what and when, and the Main Menu, Load and Quit buttons. Load takes the in-game
// menu's way into the saved run (and says why when there is none to load).
class CrewLostSummaryUI : public Engine::Component, public Sim::Launch::ICrewLostScreen {
public:
    Sim::Launch::CrewLostController* crewLost = nullptr;  // Main Menu and Quit
    UI::MainMenu* menu = nullptr;                         // Load
    // Shown once more with the last day and crew count: the strip follows game time, which
    // stops on the frame of the last death.
    UI::TopStripUI* strip = nullptr;

    Engine::Panel backdrop;
    Engine::Panel summaryPanel;
    Engine::Label* txtHeadline = nullptr;
    Engine::Label* txtDay = nullptr;
    Engine::Label* txtLosses = nullptr;
    Engine::Label* txtStatus = nullptr;  // why Load did not work
    Engine::Button* mainMenuButton = nullptr;
    Engine::Button* loadButton = nullptr;
    Engine::Button* quitButton = nullptr;

    CrewLostSummaryUI();
    void Awake() override;
    void OnDestroy() override;

    void Show(const Sim::Launch::CrewLostSummary& summary) override;
    void OnLoad();
};

}  // namespace Tolvaran::UI::Launch
