#pragma once
#include <string>

#include "Engine/Component.h"
#include "Run/PendingSaveSeams.h"
#include "Sim/Launch/LaunchSeams.h"

namespace Tolvaran::Run {
class RunStateList;
}

namespace Tolvaran::Save {

// The game scene's side of the save slot: it hands the scene's run-state list, through which
// every system saves and loads, to the host's save service, for the bootstrap (a pending save at the start), the crew roster (no
// starting crew while one is pending), the in-game menu and scripted runs. When the run ends
// it marks the slot finished, but only while the slot holds this run (saved or loaded here):
// another run's save is left for Continue.
class GameSceneSave : public Engine::Component, public IPendingSaveLoader, public Sim::Launch::IFinishedRunMark {
public:
    // The scene's run-state list; required (the scene hands it in when it makes the slot).
    Run::RunStateList* runState = nullptr;

    // The host's save slot is made with the scene, not by the first save: making it takes an
    // object id, and a run that saves must number its later objects as one that never does.
    void Awake() override;

    // Saves the running scene; logs "Game saved." or the error "Save failed: " and the reason.
    bool SaveGame(std::string& reason);
    // Reads and checks the save file and makes it the pending record (nothing in the scene
    // changes yet); false with the reason.
    bool QueueLoad(std::string& reason);

    bool HasPendingSave() const override;
    bool ApplyPendingSave(std::string& reason) override;

    // What the last apply of a pending save came to, once, for the screen to show.
    bool TakeLoadNotice(std::string& text, bool& failed);

    void MarkRunFinished(const std::string& outcome) override;
    bool SlotHoldsThisRun() const { return _slotHoldsThisRun; }

private:
    bool _slotHoldsThisRun = false;
    std::string _loadNotice;
    bool _loadFailed = false;
};

}  // namespace Tolvaran::Save
