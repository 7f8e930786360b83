#pragma once
#include "Engine/SceneManager.h"
#include "Scenes/GameScene.h"

namespace Tolvaran::Scenes {

// The first scene: the boot component and the audio manager.
inline constexpr const char* kBootScene = "Boot";

void BuildBootScene(Engine::Scene& scene);
void BuildMainMenuScene(Engine::Scene& scene);
void BuildNewGameSetupScene(Engine::Scene& scene);
void BuildCrewSelectionScene(Engine::Scene& scene);
void BuildLoadingScene(Engine::Scene& scene);
// The game scene with the run setup's map size, or the defaults (see GameScene.h).
void BuildMainScene(Engine::Scene& scene);
// A debug scene with one of every procedural picture (--scene ArtGallery).
void BuildArtGalleryScene(Engine::Scene& scene);

// Registers every scene of the game by name.
void RegisterAllScenes(Engine::SceneManager& scenes);

}  // namespace Tolvaran::Scenes
