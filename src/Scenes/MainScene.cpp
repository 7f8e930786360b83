#include "Engine/Camera2D.h"
#include "Engine/Scene.h"
#include "Scenes/Scenes.h"

namespace Tolvaran::Scenes {

// The game scene. Every manager is one scene object, wired to its collaborators here.
void BuildMainScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
}

}  // namespace Tolvaran::Scenes
