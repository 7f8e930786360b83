#pragma once
#include <string>

#include "Commands/CommandExecutor.h"
#include "Headless/Scenario.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Headless {

// Carries out one scenario action at once, outside the frame's command queue (the run's start
// speed, tests of a single action).
class ScenarioActions {
public:
    explicit ScenarioActions(Engine::Scene& scene) : _scene(scene) {}

    // False with a reason when the action was refused or the scene lacks the system it needs.
    bool Apply(const ScenarioAction& action, std::string& reason) {
        return Commands::CommandExecutor(_scene).CarryOut(action, reason);
    }

private:
    Engine::Scene& _scene;
};

// The limits a scenario is checked against: the game scene's grid and its catalogue.
ScenarioLimits LimitsForGameScene(Engine::Scene& scene);

}  // namespace Tolvaran::Headless
