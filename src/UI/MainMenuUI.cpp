/*
 * Builds the title screen and connects its buttons to scene changes, to quitting and to a status
 * line under them. The constructor makes the widgets, Awake subscribes the handlers and adds the
 * panel to the scene, and Start puts the shared run context into its menu phase. That context is
 * looked up through the scene or host and not held here, so each handler fetches it anew.
 */
#include "UI/MainMenuUI.h"

#include "Audio/AudioManager.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::UI {

using namespace Engine;

MainMenuUI::MainMenuUI() {
    panel.anchor = Anchor::Center;
    panel.size = {420.0f, 0.0f};
    panel.drawOrder = 10;
    title = &panel.Add<Label>("title");
    title->text = "SKYVANE";
    title->scale = 2.6f;
    title->color = {0.55f, 0.85f, 1.0f, 1.0f};
    subtitle = &panel.Add<Label>("subtitle");
    subtitle->text = "Earth is collapsing. Build the ship. Launch.";
    subtitle->color = {0.75f, 0.78f, 0.85f, 1.0f};
    panel.Add<Separator>("sep");
    newGameButton = &panel.Add<Button>("newGame");
    newGameButton->text = "New Game";
    newGameButton->width = 380.0f;
    newGameButton->height = 44.0f;
    newGameButton->tooltip = "Start a new run";
    continueButton = &panel.Add<Button>("continue");
    continueButton->text = "Continue";
    continueButton->width = 380.0f;
    continueButton->height = 44.0f;
    continueButton->tooltip = "Continue the saved run";
    quitButton = &panel.Add<Button>("quit");
    quitButton->text = "Quit";
    quitButton->width = 380.0f;
    quitButton->height = 44.0f;
    quitButton->tooltip = "Leave the game";
    status = &panel.Add<Label>("status");
    status->color = {1.0f, 0.75f, 0.4f, 1.0f};
}

void MainMenuUI::Awake() {
    newGameButton->onClick.Subscribe([this] { OnNewGame(); });
    continueButton->onClick.Subscribe([this] { OnContinue(); });
    quitButton->onClick.Subscribe([this] { OnQuit(); });
    GetScene().AddPanel(&panel);
}

void MainMenuUI::Start() {
    // The menu always stands in the Boot phase, so the menu music plays.
    GameRunContext& ctx = GameRunContext::Ensure(GetScene());
    // The phase is set before the audio is synced, since the sync follows the run context and
    // would otherwise act on the phase left by the last run.
    ctx.SetPhase(RunPhase::Boot);
    if (auto* audio = Audio::AudioManager::I(GetHost())) audio->SyncToRunContext();
}

// The scene holds the address of a member, so it must let go of the panel before this object is
// destroyed.
void MainMenuUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void MainMenuUI::OnNewGame() {
    // The old run is cleared before the game scene is loaded, so the new scene does not start from
    // its state. With no context there is nothing to reset.
    if (auto* ctx = GameRunContext::Instance(GetHost())) ctx->ResetForNewRun();
    GetHost().scenes.LoadScene(newGameSceneName);
}

void MainMenuUI::OnContinue() {
    if (!GetHost().files.Exists(saveFileName)) {
        status->text = "No saved run found.";
        return;
    }
    status->text = "Saved runs cannot be loaded yet.";
}

void MainMenuUI::OnQuit() { GetHost().Quit(); }

}  // namespace Tolvaran::UI
