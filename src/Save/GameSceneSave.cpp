/*
 * Passes save and load requests to the host's save service and keeps the outcome of the last
 * apply. A load goes in two steps: QueueLoad makes the record pending, and ApplyPendingSave puts
 * it into the scene and leaves a notice for TakeLoadNotice.
 */
#include "Save/GameSceneSave.h"

#include "Engine/Host.h"
#include "Save/SaveGameService.h"

namespace Tolvaran::Save {

bool GameSceneSave::SaveGame(std::string& reason) {
    if (!SaveGameService::Ensure(GetHost()).SaveFromScene(systems, reason)) {
        GetHost().log.Error("Save failed: " + reason);
        return false;
    }
    GetHost().log.Info("Game saved.");
    return true;
}

bool GameSceneSave::QueueLoad(std::string& reason) { return SaveGameService::Ensure(GetHost()).QueueLoadFromDisk(reason); }

bool GameSceneSave::HasPendingSave() const {
    const SaveGameService* service = SaveGameService::Instance(GetHost());
    return service && service->HasPendingLoad();
}

bool GameSceneSave::ApplyPendingSave(std::string& reason) {
    const bool applied = SaveGameService::Ensure(GetHost()).ApplyPendingToScene(systems, reason);
    _loadNotice = applied ? "Game loaded." : "Save load failed: " + reason;
    _loadFailed = !applied;
    return applied;
}

bool GameSceneSave::TakeLoadNotice(std::string& text, bool& failed) {
    if (_loadNotice.empty()) return false;
    text = std::move(_loadNotice);
    // A moved-from string may still hold text; clearing it makes the next call return false.
    _loadNotice.clear();
    failed = _loadFailed;
    return true;
}

}  // namespace Tolvaran::Save
