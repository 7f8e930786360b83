/*
 * Declares the title screen component, which owns its panel and keeps pointers to the widgets
 * inside it.
 */
#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

// The title screen: New Game, Continue and Quit.
class MainMenuUI : public Engine::Component {
public:
    // Read when New Game is pressed, so it can be changed until then.
    std::string newGameSceneName = "Main";
    std::string continueSceneName = "Main";
    std::string saveFileName = "savegame.json";

    // The pointers below refer to widgets in this panel and are set by the constructor.
    Engine::Panel panel;
    Engine::Label* title = nullptr;
    Engine::Label* subtitle = nullptr;
    Engine::Button* newGameButton = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* quitButton = nullptr;
    Engine::Label* status = nullptr;

    MainMenuUI();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnNewGame();
    void OnContinue();
    void OnQuit();
};

}  // namespace Tolvaran::UI
