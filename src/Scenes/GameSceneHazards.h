#pragma once

namespace Tolvaran::Engine {
class Camera2D;
class GridLayout;
class Scene;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Alerts {
class ShipConditionAlerts;
}
namespace Tolvaran::Sim::Hazards {
class CollapseEventManager;
class FireSystem;
class HullBreachEvent;
}  // namespace Tolvaran::Sim::Hazards
namespace Tolvaran::UI {
struct GameScreen;
}
namespace Tolvaran::UI::Alerts {
class AlertDebugHotkeys;
class AlertStackUI;
}  // namespace Tolvaran::UI::Alerts

namespace Tolvaran::Scenes {

struct GameSceneHazards {
    Sim::Hazards::CollapseEventManager* collapseEvents = nullptr;
    Sim::Hazards::HullBreachEvent* hullBreach = nullptr;
    Sim::Hazards::FireSystem* fire = nullptr;
};

// The three daily hazards, registered with the day clock in its order (collapse events, hull
// breach, fire), the fire's overlay layer, and the fire handed to the crew, whose workers put
// fires out through it. Their alerts are connected once the alert stack exists.
GameSceneHazards AddHazardsToScene(Engine::Scene& scene, Construction::BuildController& build,
                                   Engine::GridLayout& layout, Jobs::JobManager& jobs, Sim::Phase1Manager& dayClock,
                                   Agents::CrewManager& crew);

struct GameSceneAlerts {
    UI::Alerts::AlertStackUI* stack = nullptr;
    UI::Alerts::AlertDebugHotkeys* debugKeys = nullptr;
    Sim::Alerts::ShipConditionAlerts* shipConditions = nullptr;
};

// The alert stack on the game screen (its rows select their cell and move the camera there),
// the test-alert keys, and the watch on the crew's air, food and health. Room air is read
// through the crew roster's oxygen reference, so the low-oxygen alert starts working as soon
// as the roster is given the oxygen model.
GameSceneAlerts AddAlertsToScene(Engine::Scene& scene, const UI::GameScreen& screen, Engine::Camera2D* camera,
                                 const Engine::GridLayout& layout, Agents::CrewManager& crew);

}  // namespace Tolvaran::Scenes
