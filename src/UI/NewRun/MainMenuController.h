#pragma once
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/NewRun/MenuKeyboard.h"

namespace Tolvaran::UI {

// The title screen: New game, Continue and Quit. Continue stays off when the saved run has
// ended (launched or its crew lost), and the line under the buttons says why.
class MainMenuController : public Engine::Component {
public:
    // The scene names are public members, so they can be changed before a button is clicked.
    std::string newGameSetupSceneName = "NewGameSetup";
    std::string loadingSceneName = "Loading";

    Engine::Panel panel;
    Engine::Label* title = nullptr;
    Engine::Label* subtitle = nullptr;
    Engine::Button* newGameButton = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* quitButton = nullptr;
    Engine::Label* status = nullptr;  // why Continue did not work

    MainMenuController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickNewGame();
    void OnClickContinue();
    void OnClickQuit();

    // Why the saved run cannot be continued because it has ended, or empty.
    static std::string FinishedRunText(const std::string& outcome);

private:
    bool QueueSavedRun(std::string& reason);
    void ShowWhetherThereIsASave();
    void ShowWhetherTheSaveHasEnded();

    MenuKeyboard _keyboard;
};

}  // namespace Tolvaran::UI
