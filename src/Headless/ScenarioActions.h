#pragma once
#include <string>

#include "Headless/Scenario.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Headless {

// Carries out a scenario's actions through the same operations the game screen calls.
class ScenarioActions {
public:
    explicit ScenarioActions(Engine::Scene& scene) : _scene(scene) {}

    // False with a reason when the scene lacks the system the action needs.
    bool Apply(const ScenarioAction& action, std::string& reason);

private:
    bool Place(const ScenarioAction& action, std::string& reason);
    bool ForEachCell(const ScenarioAction& action, std::string& reason);
    bool Zone(const ScenarioAction& action, bool paint, std::string& reason);
    bool Speed(const ScenarioAction& action, std::string& reason);
    bool Mission(const ScenarioAction& action, std::string& reason);
    bool Launch(std::string& reason);
    bool Save(std::string& reason);
    bool Load(std::string& reason);
    bool SetCrop(const ScenarioAction& action, std::string& reason);
    bool CycleAirlock(const ScenarioAction& action, std::string& reason);
    bool AssignBed(const ScenarioAction& action, std::string& reason);

    Engine::Scene& _scene;
};

// The limits a scenario is checked against: the game scene's grid and its catalogue.
ScenarioLimits LimitsForGameScene(Engine::Scene& scene);

}  // namespace Tolvaran::Headless
