/*
 * Builds the boot scene, with its manager and an audio object that gets its music and click sound
 * here, and registers a builder function under each scene's name.
 */
#include "Audio/AudioManager.h"
#include "Audio/SoundSynth.h"
#include "Engine/Scene.h"
#include "Run/BootManager.h"
#include "Scenes/Scenes.h"

namespace Tolvaran::Scenes {

void BuildBootScene(Engine::Scene& scene) {
    scene.CreateObject("Boot").AddComponent<BootManager>();

    auto& audio = scene.CreateObject("Audio").AddComponent<Audio::AudioManager>();
    audio.bootMusic = Audio::MakeBootMusic();
    audio.phase1Music = Audio::MakePhase1Music();
    audio.phase2Music = Audio::MakePhase2Music();
    audio.clickSound = Audio::MakeClickSound();
}

// Apart from kBootScene the names are plain text, so code asking for a scene must spell its name
// as it is here.
void RegisterAllScenes(Engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register("MainMenu", BuildMainMenuScene);
    scenes.Register("NewGameSetup", BuildNewGameSetupScene);
    scenes.Register("CrewSelection", BuildCrewSelectionScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Main", BuildMainScene);
    scenes.Register("ArtGallery", BuildArtGalleryScene);
}

}  // namespace Tolvaran::Scenes
