#pragma once
#include <cstdint>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Scenes/GameScene.h"
#include "Scenes/Scenes.h"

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

// Opens the real game scene of a new run, as the title screen does: every scene registered, the
// run context made first, then "Main". Returns the scene, or nullptr when it did not load.
inline Engine::Scene* OpenNewRunGameScene(Engine::Host& host) {
    RegisterAllScenes(host.scenes);
    host.scenes.Register("Ctx", [](Engine::Scene& s) { GameRunContext::Ensure(s); });
    host.scenes.LoadScene("Ctx");
    return host.scenes.LoadScene("Main") ? host.scenes.ActiveScene() : nullptr;
}

}  // namespace Tolvaran::Scenes::Testing
