#pragma once
#include "Engine/SceneManager.h"

namespace Tolvaran::Scenes {

// The first scene: the boot component and the audio manager.
inline constexpr const char* kBootScene = "Boot";

void BuildBootScene(Engine::Scene& scene);
void BuildMainMenuScene(Engine::Scene& scene);
void BuildMainScene(Engine::Scene& scene);
// A debug scene with one of every procedural picture (--scene ArtGallery).
void BuildArtGalleryScene(Engine::Scene& scene);

// Registers every scene of the game by name.
void RegisterAllScenes(Engine::SceneManager& scenes);

}  // namespace Tolvaran::Scenes
