#pragma once

namespace Tolvaran::Engine {
class Scene;
}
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
class ShipSimBootstrap;
}  // namespace Tolvaran::Sim
namespace Tolvaran::Sim::LifeSupport {
class OxygenSim;
}
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
}  // namespace Tolvaran::Sim::Utilities
namespace Tolvaran::Sim::Missions {
class MissionManager;
}
namespace Tolvaran::Sim::Launch {
class LaunchController;
}

namespace Tolvaran::Scenes {

struct GameSceneMissions {
    Sim::Missions::MissionManager* missions = nullptr;
    Sim::Launch::LaunchController* launch = nullptr;
};

// The missions (the last daily system, with their collapse escalation feeding the day clock)
// and the launch (on the day clock's forced-launch event) of the game scene.
GameSceneMissions AddMissionsAndLaunch(Engine::Scene& scene, Construction::BuildController& build, Agents::CrewManager& crew,
                                       Jobs::JobManager& jobs, Sim::Phase1Manager& phase1,
                                       Sim::ShipSimBootstrap& shipSim);

// Points the launch score at the ship's air, power and water; an absent system reads as 0.
void ConnectLaunchReadings(Sim::Launch::LaunchController& launch, const Sim::LifeSupport::OxygenSim* oxygen,
                           const Sim::Utilities::PowerSystem* power, const Sim::Utilities::WaterSystem* water);

}  // namespace Tolvaran::Scenes
