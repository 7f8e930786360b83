#pragma once
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/NewRun/MenuKeyboard.h"

namespace Tolvaran::UI {

// The title screen: New game, Continue and Quit.
class MainMenuController : public Engine::Component {
public:
    std::string newGameSetupSceneName = "NewGameSetup";
    std::string loadingSceneName = "Loading";
    std::string saveFileName = "savegame.json";
    // Queues the saved run for loading; false with the reason when it cannot. Left empty until
    // runs can be saved: Continue then explains why there is nothing to continue.
    std::function<bool(std::string& reason)> queueSavedRun;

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

private:
    bool QueueSavedRun(std::string& reason);

    MenuKeyboard _keyboard;
};

}  // namespace Tolvaran::UI
