#pragma once
#include <cstdint>

#include "Engine/Host.h"
#include "Scenes/GameScene.h"

namespace Tolvaran::Scenes::Testing {

// Host settings for a test: seeded, nothing written to the console.
inline Engine::HostSettings QuietGameHostSettings(std::uint64_t seed) {
    Engine::HostSettings s;
    s.seed = seed;
    s.consoleLog = false;
    return s;
}

// Registers "Main" as the real game scene built by the composition root, on a 16 x 16 grid
// with two crew members; `game` receives the scene's systems when the scene loads.
inline void RegisterSmallGameScene(Engine::Host& host, GameScene& game) {
    host.scenes.Register("Main", [&game](Engine::Scene& scene) {
        GameSceneSettings settings;
        settings.gridWidth = 16;
        settings.gridHeight = 16;
        settings.defaultCrewSize = 2;
        game = BuildGameScene(scene, settings);
    });
}

}  // namespace Tolvaran::Scenes::Testing
