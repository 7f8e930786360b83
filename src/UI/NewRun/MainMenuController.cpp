/*
 * Runs the title menu: it decides whether Continue can be pressed, and sends each button to its
 * scene or out of the game. Start looks at the saved run once and sets the button's state and
 * tooltip. Continue checks the save again when clicked, queues it with the save service and only
 * then opens the loading scene, while New Game drops a queued load and resets the run context
 * first.
 */
#include "UI/NewRun/MainMenuController.h"

#include "Audio/AudioManager.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Save/SaveGameService.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

MainMenuController::MainMenuController() {
    panel.anchor = Anchor::Center;
    panel.size = {420.0f, 0.0f};
    panel.drawOrder = 10;
    title = &panel.Add<Label>("title");
    title->text = "SKYVANE";
    title->scale = 2.6f;
    title->color = NewRunStyle::kTitle;
    subtitle = &panel.Add<Label>("subtitle");
    subtitle->text = "Earth is collapsing. Build the ship. Launch.";
    subtitle->color = NewRunStyle::kMuted;
    panel.Add<Separator>("sep");
    newGameButton = &NewRunStyle::AddBigButton(panel, "newGame", "New Game", 380.0f);
    newGameButton->tooltip = "Start a new run";
    continueButton = &NewRunStyle::AddBigButton(panel, "continue", "Continue", 380.0f);
    continueButton->tooltip = "Continue the saved run";
    quitButton = &NewRunStyle::AddBigButton(panel, "quit", "Quit", 380.0f);
    quitButton->tooltip = "Leave the game";
    status = &panel.Add<Label>("status");
    status->color = NewRunStyle::kWarning;
    status->wrap = true;
    status->width = 380.0f;
}

void MainMenuController::Awake() {
    newGameButton->onClick.Subscribe([this] { OnClickNewGame(); });
    continueButton->onClick.Subscribe([this] { OnClickContinue(); });
    quitButton->onClick.Subscribe([this] { OnClickQuit(); });
    // The focus order follows the buttons from top to bottom. Continue can stay in the list while
    // it is disabled, because MenuKeyboard skips such buttons.
    _keyboard.SetButtons({newGameButton, continueButton, quitButton});
    // The scene is given a pointer to a member of this component, so OnDestroy has to take the
    // panel out again.
    GetScene().AddPanel(&panel);
}

void MainMenuController::Start() {
    // The menu always stands in the Boot phase, so the menu music plays.
    GameRunContext& ctx = GameRunContext::Ensure(GetScene());
    if (ctx.Phase() != RunPhase::Boot) ctx.SetPhase(RunPhase::Boot);
    if (auto* audio = Audio::AudioManager::I(GetHost())) audio->SyncToRunContext();
    // This order matters: the first call enables Continue for any save file, and the second turns
    // it off again if that run has ended. Swapped, a finished run would look playable.
    ShowWhetherThereIsASave();
    ShowWhetherTheSaveHasEnded();
}

// Without a saved run Continue looks off, and says why, instead of refusing after the click.
void MainMenuController::ShowWhetherThereIsASave() {
    const bool saved = Save::SaveGameService::Ensure(GetHost()).HasSaveFile();
    continueButton->interactable = saved;
    continueButton->tooltip = saved ? "Continue the saved run" : "No saved run yet: save one from the in-game menu";
}

// Any outcome but "launched" gives the lost-crew wording, even an empty one, so callers first make
// sure that the run has ended.
std::string MainMenuController::FinishedRunText(const std::string& outcome) {
    const char* how = outcome == "launched" ? "the ship launched" : "the crew was lost";
    return std::string("The saved run has ended: ") + how + ". Load it from the in-game menu to play it again.";
}

void MainMenuController::ShowWhetherTheSaveHasEnded() {
    std::string outcome;
    if (!Save::SaveGameService::Ensure(GetHost()).SlotFinished(outcome)) return;
    continueButton->interactable = false;
    continueButton->tooltip = FinishedRunText(outcome);
    status->text = continueButton->tooltip;
}

void MainMenuController::Update() { _keyboard.Handle(GetHost().input); }

void MainMenuController::OnDestroy() { GetScene().RemovePanel(&panel); }

void MainMenuController::OnClickNewGame() {
    // A save queued earlier must not replace the new ship.
    if (auto* save = Save::SaveGameService::Instance(GetHost())) save->ClearPendingLoad();
    // The context is reset before the setup scene is loaded, so nothing of an earlier run is
    // carried into it. With no context there is nothing to reset, and the step is skipped.
    if (auto* ctx = GameRunContext::Instance(GetHost())) ctx->ResetForNewRun();
    GetHost().scenes.LoadScene(newGameSetupSceneName);
}

void MainMenuController::OnClickContinue() {
    std::string reason;
    // On failure the menu stays open, with the reason in both the log and the status line.
    if (!QueueSavedRun(reason)) {
        GetHost().log.Warning("Continue failed: " + reason);
        status->text = "Cannot continue: " + reason;
        return;
    }
    status->text.clear();
    GetHost().scenes.LoadScene(loadingSceneName);
}

// Returns true with the load left queued for the next scene, or false with the reason filled in.
// Whether the run has ended is read from the queued save, so queuing has to come first.
bool MainMenuController::QueueSavedRun(std::string& reason) {
    Save::SaveGameService& service = Save::SaveGameService::Ensure(GetHost());
    if (!service.QueueLoadFromDisk(reason)) return false;
    if (const std::string outcome = service.PendingFinished(); !outcome.empty()) {
        // A finished run must not stay queued after the refusal, or the request would outlive this
        // click.
        service.ClearPendingLoad();
        reason = FinishedRunText(outcome);
        return false;
    }
    return true;
}

void MainMenuController::OnClickQuit() { GetHost().Quit(); }

}  // namespace Tolvaran::UI
