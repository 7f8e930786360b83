/*
 * Sets the run context to the Boot phase on waking, then loads the main menu scene on start, or
 * logs an error without one.
 */
#include "Run/BootManager.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

using namespace Tolvaran::Engine;

void BootManager::Awake() {
    GameRunContext& ctx = GameRunContext::Ensure(GetScene());
    // A context already in Boot gets no second phase change.
    if (ctx.Phase() != RunPhase::Boot) ctx.SetPhase(RunPhase::Boot);
}

void BootManager::Start() {
    if (mainMenuSceneName.empty()) {
        GetHost().log.Error("BootManager: mainMenuSceneName is empty.");
        return;
    }
    GetHost().scenes.LoadScene(mainMenuSceneName);
}
