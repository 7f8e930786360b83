/*
 * Passes the scene's run-state list to the host's save service and remembers whether the slot's
 * save belongs to this run. A successful save, or a load that came from the slot, sets that flag,
 * and MarkRunFinished acts only while it is set. An apply also leaves a one-time notice of its
 * outcome.
 */
#include "Save/GameSceneSave.h"

#include "Engine/Host.h"
#include "Save/SaveGameService.h"

namespace Tolvaran::Save {

void GameSceneSave::Awake() { SaveGameService::Ensure(GetHost()); }

namespace {

const char* const kNoRunState = "The scene's save slot was made without its run-state list.";

}  // namespace

bool GameSceneSave::SaveGame(std::string& reason) {
    if (!runState) reason = kNoRunState;
    if (!runState || !SaveGameService::Ensure(GetHost()).SaveFromScene(*runState, reason)) {
        GetHost().log.Error("Save failed: " + reason);
        return false;
    }
    GetHost().log.Info("Game saved.");
    _slotHoldsThisRun = true;
    return true;
}

bool GameSceneSave::QueueLoad(std::string& reason) { return SaveGameService::Ensure(GetHost()).QueueLoadFromDisk(reason); }

bool GameSceneSave::HasPendingSave() const {
    const SaveGameService* service = SaveGameService::Instance(GetHost());
    return service && service->HasPendingLoad();
}

bool GameSceneSave::ApplyPendingSave(std::string& reason) {
    SaveGameService& service = SaveGameService::Ensure(GetHost());
    // Asked before the apply, so the answer is about the save still pending.
    const bool fromSlot = service.PendingIsFromSlot();
    if (!runState) reason = kNoRunState;
    const bool applied = runState && service.ApplyPendingToScene(*runState, reason);
    // A save applied from elsewhere clears the flag; a failed apply leaves it as it was.
    if (applied) _slotHoldsThisRun = fromSlot;
    _loadNotice = applied ? "Game loaded." : "Save load failed: " + reason;
    _loadFailed = !applied;
    return applied;
}

void GameSceneSave::MarkRunFinished(const std::string& outcome) {
    if (!_slotHoldsThisRun) return;
    std::string reason;
    if (SaveGameService::Ensure(GetHost()).MarkSlotFinished(outcome, reason))
        GetHost().log.Info("The save is marked as a finished run (" + outcome + ").");
    else
        GetHost().log.Warning("The save could not be marked as a finished run: " + reason);
}

bool GameSceneSave::TakeLoadNotice(std::string& text, bool& failed) {
    if (_loadNotice.empty()) return false;
    text = std::move(_loadNotice);
    // A moved-from string has an unspecified value; clearing it makes the next call return false.
    _loadNotice.clear();
    failed = _loadFailed;
    return true;
}

}  // namespace Tolvaran::Save
