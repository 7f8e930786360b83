#pragma once
#include "Engine/SceneManager.h"

namespace Tolvaran::Scenes {

// The first scene: the boot component and the audio manager.
inline constexpr const char* kBootScene = "Boot";

void BuildBootScene(Engine::Scene& scene);
void BuildMainMenuScene(Engine::Scene& scene);
void BuildNewGameSetupScene(Engine::Scene& scene);
void BuildCrewSelectionScene(Engine::Scene& scene);
void BuildLoadingScene(Engine::Scene& scene);
void BuildMainScene(Engine::Scene& scene);

// What a game scene may differ in; the defaults make the "Main" scene. Benchmarks and tests
// use bigger ships and crews with the same wiring.
struct GameSceneSettings {
    int gridWidth = 80;
    int gridHeight = 80;
    int defaultCrewSize = 0;  // 0: the roster's own default when run setup chose no crew
};
void BuildGameScene(Engine::Scene& scene, const GameSceneSettings& settings);
// A debug scene with one of every procedural picture (--scene ArtGallery).
void BuildArtGalleryScene(Engine::Scene& scene);

// Registers every scene of the game by name.
void RegisterAllScenes(Engine::SceneManager& scenes);

}  // namespace Tolvaran::Scenes
