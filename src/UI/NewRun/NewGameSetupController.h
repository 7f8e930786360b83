#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Run/GameStartConfig.h"
#include "UI/NewRun/MenuKeyboard.h"

namespace Tolvaran::UI {

// The new-run setup: seed, difficulty and map size. Nothing reaches the run context until Next.
class NewGameSetupController : public Engine::Component {
public:
    std::string crewSelectionSceneName = "CrewSelection";
    std::string mainMenuSceneName = "MainMenu";

    Engine::Panel panel;
    Engine::TextField* seedInput = nullptr;
    Engine::Button* randomSeedButton = nullptr;
    Engine::Label* seedPreviewText = nullptr;
    Engine::Dropdown* difficultyDropdown = nullptr;
    Engine::Label* difficultyDescription = nullptr;
    Engine::Dropdown* mapSizeDropdown = nullptr;
    Engine::Button* backButton = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Label* status = nullptr;  // why Next was refused

    NewGameSetupController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSeedChanged(const std::string& text);
    void OnClickRandomSeed();
    void OnClickBack();
    void OnClickNext();

    // The map size of a dropdown index; any index outside the list gives the smallest map.
    static MapSize MapSizeForIndex(int index);
    static int IndexForMapSize(const MapSize& size);
    // Empty when the seed text can be used; otherwise what is wrong with it.
    static std::string SeedTextProblem(const std::string& text);

private:
    void ShowDifficultyOptions();
    void RefreshPreview();
    void RefreshDifficultyDescription();

    MenuKeyboard _keyboard;
};

}  // namespace Tolvaran::UI
