#include "Engine/Camera2D.h"
#include "Engine/Scene.h"
#include "Scenes/Scenes.h"
#include "UI/MainMenuUI.h"

namespace Tolvaran::Scenes {

void BuildMainMenuScene(Engine::Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Engine::Camera2D>();
    scene.CreateObject("MainMenu").AddComponent<UI::MainMenuUI>();
}

}  // namespace Tolvaran::Scenes
