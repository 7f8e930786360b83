#include "Scenes/GameSceneCrew.h"

#include "Agents/CrewManager.h"
#include "Build/BuildController.h"
#include "Engine/Scene.h"

namespace Tolvaran::Scenes {

Agents::CrewManager& AddCrew(Engine::Scene& scene, Build::BuildController& build, Jobs::JobManager& jobs,
                             Core::Resources::ResourceWorld& world, Engine::GridLayout& layout,
                             Engine::TileLayer& floorLayer) {
    auto& crew = scene.CreateObject("Crew").AddComponent<Agents::CrewManager>();
    crew.build = &build;
    crew.gridLayout = &layout;
    crew.floorTileLayer = &floorLayer;
    crew.jobManager = &jobs;
    crew.resourceWorld = &world;
    // Oxygen, fire, missions, zones and crops join here as those systems arrive; until then the
    // crew breathes everywhere and their workers skip the work those systems would post.
    build.crewManager = &crew;
    return crew;
}

}  // namespace Tolvaran::Scenes
