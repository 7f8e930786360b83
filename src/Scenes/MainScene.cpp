#include "Engine/Camera2D.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"
#include "Scenes/Scenes.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Bootstrapper.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"

namespace Tolvaran::Scenes {

// The game scene. Every manager is one scene object, wired to its collaborators here; a
// reference left at nullptr is a system that does not exist yet and is skipped by its user.
void BuildMainScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();

    // Game speed: the global time scale every other part of the scene runs on.
    scene.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();

    // The job board: posters and workers are handed this reference.
    scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();

    // The day clock. Daily systems, in the order it calls them:
    //   powerSystem, waterSystem, wasteSystem, hydroponicsManager, foodSim, crewManager,
    //   collapseEvents, hullBreachEvent, fireSim, missionManager  (none exist yet)
    scene.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();

    // Scene start: Phase1, then the pending save or a new ship.
    //   build             construction controller (not yet)
    //   startingResources starting-resource spawner (not yet)
    //   saveLoader        the save service's pending load (not yet)
    scene.CreateObject("Bootstrap").AddComponent<Sim::Phase1Bootstrapper>();

    // Rooms, oxygen and overlays follow the grid, rebuilt after a quiet interval.
    //   grid, gridChanged  the construction controller's grid and OnGridChanged (not yet)
    //   oxygenSim          oxygen model (not yet)
    //   overlayController  overlays (not yet)
    scene.CreateObject("ShipSim").AddComponent<Sim::ShipSimBootstrap>();
}

}  // namespace Tolvaran::Scenes
