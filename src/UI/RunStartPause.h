#pragma once
#include "Engine/Component.h"

namespace Tolvaran::Agents {
class CrewManager;
}

namespace Tolvaran::Commands {
class CommandQueue;
}

namespace Tolvaran::UI {

class ObjectivesCardUI;
class TopStripUI;

// A new run played in a window waits for the player: once its crew stand on the ship (a moment
// of game time after the scene opens) the game pauses with the objectives card open and a
// prompt saying how to start, and the prompt goes once the game runs. A loaded run and a
// scripted or headless one (no player at the host's controls) start as they always did.
class RunStartPause : public Engine::Component {
public:
    ObjectivesCardUI* objectives = nullptr;
    const Agents::CrewManager* crew = nullptr;
    TopStripUI* topStrip = nullptr;  // redrawn as the game pauses, so it shows the new ship
    // The pause goes through the scene's commands like the player's own, so the run's recording
    // holds it; without a queue the game pauses at once.
    Commands::CommandQueue* commands = nullptr;
    int maxFramesToWait = 120;       // a roster that places no pawns does not hold the pause back

    void Awake() override;
    void Update() override;

    // Before the pause: the run has not started yet. While waiting: paused for the player.
    bool IsHoldingStart() const { return _pending; }
    bool IsWaiting() const { return _waiting; }

private:
    bool CrewAboard() const;
    void PauseForThePlayer();

    bool _pending = false;
    bool _waiting = false;
    int _frames = 0;
};

}  // namespace Tolvaran::UI
