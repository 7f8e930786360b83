#pragma once

namespace Tolvaran::Engine {
class Scene;
class GridLayout;
class TileLayer;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Build {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Agents {
class CrewManager;
}

namespace Tolvaran::Scenes {

// The crew roster of the game scene with everything its workers are handed. The run context
// must already exist: the roster reads the chosen crew and the difficulty when it wakes.
Agents::CrewManager& AddCrew(Engine::Scene& scene, Build::BuildController& build, Jobs::JobManager& jobs,
                             Core::Resources::ResourceWorld& world, Engine::GridLayout& layout,
                             Engine::TileLayer& floorLayer);

}  // namespace Tolvaran::Scenes
