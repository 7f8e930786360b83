/*
 * Runs the in-game popup, its on-screen button and the toast. Saving and loading go out as queued
 * commands, whose callbacks report through ShowToast or the caller's refusal handler, while
 * leaving for the main menu or quitting acts directly. Opening the popup records the frame and a
 * grace deadline and disarms the outside click; Update reads that state each frame to decide
 * whether Escape or a released pointer closes it. Deadlines use unscaled time, so the popup and
 * toast do not depend on the speed of the game.
 */
#include "UI/MainMenu.h"

#include <algorithm>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Save/GameSceneSave.h"
#include "UI/PlayerCommands.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// IsClickOnMenuButton finds the popup's buttons by walking the panel's widgets, so a button added
// here is covered by the outside-click rule without further wiring.
Button& AddMenuButton(Panel& panel, const char* id, const char* text) {
    Button& b = panel.Add<Button>(id);
    b.text = text;
    b.width = 220.0f;
    b.height = 40.0f;
    return b;
}

// The first touch in the list counts as the primary one; null means there is no touch. The result
// points into the input's own list, so use it at once and do not keep it.
const Touch* PrimaryTouch(const Input& input) {
    return input.Touches().empty() ? nullptr : &input.Touches().front();
}

}  // namespace

MainMenu::MainMenu() {
    menuButtonPanel.anchor = Anchor::TopRight;
    menuButtonPanel.offset = {8.0f, 64.0f};
    // Under the time controls in the side column, clear of the strip at every size and scale.
    menuButtonPanel.dock = PanelDock::TopRight;
    menuButtonPanel.dockOrder = kDockOrderMenuButton;
    menuButtonPanel.drawOrder = 10;
    menuButton = &menuButtonPanel.Add<Button>("menu");
    menuButton->text = "Menu";
    menuButton->tooltip = "Save, load, main menu, quit (Esc)";
    menuButton->width = 80.0f;

    mainMenu.title = "Menu";
    mainMenu.anchor = Anchor::Center;
    mainMenu.size = {260.0f, 0.0f};
    mainMenu.drawOrder = 800;
    mainMenu.visible = false;
    resumeButton = &AddMenuButton(mainMenu, "resume", "Resume");
    resumeButton->tooltip = "Back to the game (Esc)";
    saveButton = &AddMenuButton(mainMenu, "save", "Save");
    loadButton = &AddMenuButton(mainMenu, "load", "Load");
    mainMenuButton = &AddMenuButton(mainMenu, "mainMenu", "Main Menu");
    quitButton = &AddMenuButton(mainMenu, "quit", "Quit");

    toastPanel.anchor = Anchor::Top;
    toastPanel.offset = {0.0f, 72.0f};
    toastPanel.drawOrder = 850;
    toastPanel.visible = false;
    toastText = &toastPanel.Add<Label>("toast");
    toastText->scale = 1.1f;
}

void MainMenu::Awake() {
    menuButton->onClick.Subscribe([this] { OpenMenu(); });
    resumeButton->onClick.Subscribe([this] { Close(); });
    saveButton->onClick.Subscribe([this] { OnSaveGame(); });
    loadButton->onClick.Subscribe([this] { OnLoadGame(); });
    mainMenuButton->onClick.Subscribe([this] { OnMainMenu(); });
    quitButton->onClick.Subscribe([this] { OnQuit(); });
    GetScene().AddPanel(&menuButtonPanel);
    GetScene().AddPanel(&mainMenu);
    GetScene().AddPanel(&toastPanel);
}

void MainMenu::OnDestroy() {
    GetScene().RemovePanel(&menuButtonPanel);
    GetScene().RemovePanel(&mainMenu);
    GetScene().RemovePanel(&toastPanel);
}

void MainMenu::OpenMenu() {
    if (IsOpen()) return;  // a second press (the button, or Escape) must not restart the grace
    mainMenu.visible = true;
    // A negative grace counts as none. Opened at 5.00 s with the default 0.12, the popup ignores
    // outside clicks until 5.12 s.
    _suppressOutsideCloseUntil = GetHost().time.unscaledTime + std::max(0.0f, outsideCloseGraceSeconds);
    _outsideCloseArmed = false;
    _openedOnFrame = GetHost().time.frameCount;
}

void MainMenu::OnEscape() {
    if (IsOpen()) return;  // Update closes it, on a later frame than the one that opened it
    // The first closer that returns true uses up the key press, so the later ones and the menu are
    // left alone. Empty entries are skipped.
    for (const auto& close : escapeClosers)
        if (close && close()) return;
    OpenMenu();
}

void MainMenu::Update() {
    const Time& time = GetHost().time;
    // Escape reaches the menu through construction's keys earlier in the same frame, so only an
    // Escape on a later frame than the opening one closes it.
    if (GetHost().input.GetKeyDown(Key::Escape) && IsOpen() && time.frameCount > _openedOnFrame) Close();
    // Comes after the Escape test, so a popup that the key has just closed is passed over by the
    // IsOpen check inside.
    HandleOutsideClose();
    if (save) {
        std::string notice;
        bool failed = false;
        // Polled every frame; the text and the failure flag are used only when the call returns
        // true.
        if (save->TakeLoadNotice(notice, failed)) ShowToast(notice, failed);
    }
    if (toastPanel.visible && time.unscaledTime >= _toastUntil) toastPanel.visible = false;
}

void MainMenu::HandleOutsideClose() {
    if (!IsOpen()) return;
    const Time& time = GetHost().time;
    Vec2 pos;
    // The release test comes first because it fills pos, which the last test reads. Opened on
    // frame 100 at 5.00 s, the popup ignores a release on that frame or at 5.05 s, while an armed
    // one at 5.30 s away from its buttons closes it.
    if (PointerPressedThisFrame(pos) && _outsideCloseArmed && time.frameCount > _openedOnFrame &&
        time.unscaledTime >= _suppressOutsideCloseUntil && !IsClickOnMenuButton(pos))
        Close();
    // Arming comes after the close test, so the frame that arms the outside click cannot also
    // close the popup. A pointer that is still held keeps it disarmed.
    if (IsOpen() && !_outsideCloseArmed && !AnyPointerPressedNow()) _outsideCloseArmed = true;
}

// The mouse is asked before the touch. A cancelled touch is not a click, and screenPos is left as
// it was when the result is false.
bool MainMenu::PointerPressedThisFrame(Vec2& screenPos) const {
    const Input& input = GetHost().input;
    if (input.GetMouseButtonUp(MouseButton::Left)) {
        screenPos = input.MousePosition();
        return true;
    }
    const Touch* touch = PrimaryTouch(input);
    if (touch && touch->phase == TouchPhase::Ended) {
        screenPos = touch->position;
        return true;
    }
    return false;
}

bool MainMenu::IsClickOnMenuButton(Vec2 screenPos) const {
    // The popup's title and the gaps between its buttons count as outside, and so does the
    // on-screen Menu button, which sits in another panel.
    for (const auto& widget : mainMenu.widgets)
        if (widget->kind == WidgetKind::Button && widget->visible && widget->screenRect.Contains(screenPos)) return true;
    return false;
}

bool MainMenu::AnyPointerPressedNow() const {
    const Input& input = GetHost().input;
    const Touch* touch = PrimaryTouch(input);
    // A touch that ended or was cancelled may still be in the list but is no longer held, so it
    // must not hold up the arming.
    return input.GetMouseButton(MouseButton::Left) ||
           (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled);
}

// Saving and loading are commands, carried out at the start of the next frame; the toast
// says how they went.
void MainMenu::OnSaveGame() {
    if (!save) {
        GetHost().log.Error("Save failed: this scene cannot be saved");
        ShowToast("Save failed: this scene cannot be saved", true);
        return;
    }
    Commands::Command command;
    command.kind = Commands::CommandKind::Save;
    QueuePlayerCommand(GetScene(), command, [this](bool carriedOut, const std::string& reason) {
        if (carriedOut) ShowToast("Game saved.", false);
        else ShowToast("Save failed: " + reason, true);
    });
}

void MainMenu::OnLoadGame() {
    LoadSavedRun([this](const std::string& reason) { ShowToast("Load failed: " + reason, true); });
}

void MainMenu::LoadSavedRun(std::function<void(const std::string&)> onRefused) {
    // With no save object the refusal comes before this method returns; otherwise it comes from
    // the command's callback, which keeps its own copy of onRefused for that reason. The handler
    // is called without a test, so it must not be empty.
    if (!save) {
        GetHost().log.Warning("Load failed: this scene cannot load a save");
        onRefused("this scene cannot load a save");
        return;
    }
    Commands::Command command;
    command.kind = Commands::CommandKind::Load;
    command.viaScene = loadingSceneName;
    QueuePlayerCommand(GetScene(), command, [this, onRefused](bool carriedOut, const std::string& reason) {
        if (carriedOut) return;
        GetHost().log.Warning("Load failed: " + reason);
        onRefused(reason);
    });
}

void MainMenu::OnMainMenu() { GetHost().scenes.LoadScene(mainMenuSceneName); }

void MainMenu::OnQuit() { GetHost().Quit(); }

void MainMenu::ShowToast(const std::string& text, bool failure) {
    toastText->text = text;
    toastText->color = failure ? Color{1.0f, 0.55f, 0.5f, 1.0f} : Color{0.7f, 1.0f, 0.75f, 1.0f};
    toastPanel.visible = true;
    // There is one toast, so a new message replaces the old one and starts the time afresh. Shown
    // at 10 s with the default 4, it goes in the first Update at or after 14 s.
    _toastUntil = GetHost().time.unscaledTime + toastSeconds;
}

}  // namespace Tolvaran::UI
