#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UI/PlacementTool.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Save {
class GameSceneSave;
}

namespace Tolvaran::UI {

// The in-game menu: a small popup with Resume, Save, Load, Main Menu and Quit, opened by its
// button on the screen and by Escape once nothing else is open to close. It closes on Resume,
// on Escape or on a click anywhere outside its own
// buttons, but never on the very click that opened it: the pointer must be let go once after
// opening, on a later frame, after a short grace time. The result of Save and Load is shown
// in a toast, with the reason when it failed.
class MainMenu : public Engine::Component, public IEscapeMenu {
public:
    float outsideCloseGraceSeconds = 0.12f;
    float toastSeconds = 4.0f;
    std::string loadingSceneName = "Loading";
    std::string mainMenuSceneName = "MainMenu";
    Save::GameSceneSave* save = nullptr;
    // What Escape closes before it opens the menu, in order: each closes its part of the
    // screen and returns true when that part was open.
    std::vector<std::function<bool()>> escapeClosers;

    Engine::Panel menuButtonPanel;  // the button that opens the popup
    Engine::Panel mainMenu;         // the popup
    Engine::Panel toastPanel;
    Engine::Button* menuButton = nullptr;
    Engine::Button* resumeButton = nullptr;
    Engine::Button* saveButton = nullptr;
    Engine::Button* loadButton = nullptr;
    Engine::Button* mainMenuButton = nullptr;
    Engine::Button* quitButton = nullptr;
    Engine::Label* toastText = nullptr;

    MainMenu();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OpenMenu();
    void OnEscape() override;
    bool IsOpen() const { return mainMenu.visible; }
    void OnSaveGame();
    void OnLoadGame();
    // Load's way in, at the start of the next frame: reads and checks the save and goes through
    // the loading screen into it; `onRefused` hears why (and the game is untouched) when the
    // file cannot be loaded.
    void LoadSavedRun(std::function<void(const std::string&)> onRefused);
    void OnMainMenu();
    void OnQuit();

    // The left mouse button or the primary touch was let go in this frame, and where.
    bool PointerPressedThisFrame(Engine::Vec2& screenPos) const;
    // The point lies on one of the popup's own buttons.
    bool IsClickOnMenuButton(Engine::Vec2 screenPos) const;
    // The left mouse button or the primary touch is held.
    bool AnyPointerPressedNow() const;

    void ShowToast(const std::string& text, bool failure);

private:
    void Close() { mainMenu.visible = false; }
    void HandleOutsideClose();

    double _suppressOutsideCloseUntil = 0.0;
    std::int64_t _openedOnFrame = -1;
    bool _outsideCloseArmed = false;
    double _toastUntil = -1.0;
};

}  // namespace Tolvaran::UI
