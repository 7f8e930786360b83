/*
 * Holds a new run at its start until the player lets it go. Awake decides whether to hold it;
 * Update then waits for the crew and hands over to PauseForThePlayer, which pauses and shows the
 * prompt. After that Update watches the clock and removes the prompt once the game runs.
 */
#include "UI/RunStartPause.h"

#include "Agents/CrewManager.h"
#include "Commands/CommandQueue.h"
#include "Engine/Host.h"
#include "Save/SaveGameService.h"
#include "Sim/GameTimeController.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/TopStripUI.h"

namespace Tolvaran::UI {

namespace {

bool LoadingASave(const Engine::Host& host) {
    const Save::SaveGameService* saves = Save::SaveGameService::Instance(host);
    return saves && saves->HasPendingLoad();
}

}  // namespace

void RunStartPause::Awake() {
    const Engine::Host& host = GetHost();
    _pending = host.playerAtControls && !LoadingASave(host);
}

bool RunStartPause::CrewAboard() const {
    if (!crew || crew->Crew().empty()) return true;
    for (const auto& entry : crew->CrewRuntime())
        if (entry.Pawn) return true;
    return false;
}

void RunStartPause::PauseForThePlayer() {
    _pending = false;
    Sim::GameTimeController* time = Sim::GameTimeController::Instance(GetHost());
    if (!time) return;
    if (commands) {
        Commands::Command pause;
        pause.kind = Commands::CommandKind::Pause;
        commands->Queue(pause);
    } else {
        time->Pause();
    }
    // The next Update takes an unpaused clock as the start of play, so a queued pause has to be
    // carried out before it or the prompt goes at once.
    _waiting = true;
    if (objectives) {
        objectives->Open();
        objectives->ShowStartPrompt(true);
    }
    if (topStrip) topStrip->Refresh();
}

void RunStartPause::Update() {
    if (_pending) {
        // The frame count only rises while no pawn is found: with a limit of 120 the pause comes
        // in the 120th such Update.
        if (CrewAboard() || ++_frames >= maxFramesToWait) PauseForThePlayer();
        return;
    }
    if (!_waiting) return;
    const Sim::GameTimeController* time = Sim::GameTimeController::Instance(GetHost());
    if (time && time->IsPaused()) return;
    _waiting = false;
    if (objectives) objectives->ShowStartPrompt(false);
}

}  // namespace Tolvaran::UI
