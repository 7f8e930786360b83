#include "Engine/Camera2D.h"
#include "Engine/Scene.h"
#include "Scenes/Scenes.h"
#include "UI/NewRun/CrewSelectionController.h"
#include "UI/NewRun/LoadingScreenController.h"
#include "UI/NewRun/MainMenuController.h"
#include "UI/NewRun/NewGameSetupController.h"

namespace Tolvaran::Scenes {

// The four screens before a run. Each is one controller; everything they decide goes into the
// run context, which is the only thing that outlives them.
void BuildMainMenuScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
    scene.CreateObject("MainMenu").AddComponent<UI::MainMenuController>();
}

void BuildNewGameSetupScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
    scene.CreateObject("NewGameSetup").AddComponent<UI::NewGameSetupController>();
}

void BuildCrewSelectionScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
    scene.CreateObject("CrewSelection").AddComponent<UI::CrewSelectionController>();
}

void BuildLoadingScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
    scene.CreateObject("Loading").AddComponent<UI::LoadingScreenController>();
}

}  // namespace Tolvaran::Scenes
