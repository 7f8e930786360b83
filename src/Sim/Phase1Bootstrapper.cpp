#include "Sim/Phase1Bootstrapper.h"

#include <cstdint>
#include <string>

#include "Construction/BuildController.h"
#include "Core/Resources/StartingResourcesSpawner.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::Sim {

void Phase1Bootstrapper::Start() {
    bool savePending = false;
    std::int64_t startFrame = 0;
    GetScene().GetScheduler().StartRoutine(this, [this, savePending, startFrame]() mutable {
        if (!savePending) {
            EnterPhase1();
            if (!saveLoader || !saveLoader->HasPendingSave()) {
                LayNewShip();
                return Engine::RoutineStep::Done();
            }
            savePending = true;
            startFrame = GetHost().time.frameCount;
            return Engine::RoutineStep::NextFrame();
        }
        // The save goes in on a later frame, once every system of the scene has started. A
        // routine started during an update is resumed in that same frame's scheduler pass, so
        // wait for the frame count to move on.
        if (GetHost().time.frameCount == startFrame) return Engine::RoutineStep::NextFrame();
        ApplyPendingSave();
        return Engine::RoutineStep::Done();
    });
}

void Phase1Bootstrapper::EnterPhase1() {
    if (auto* context = GameRunContext::Instance(GetHost())) context->SetPhase(RunPhase::Phase1);
}

void Phase1Bootstrapper::ApplyPendingSave() {
    std::string reason;
    if (!saveLoader->ApplyPendingSave(reason)) GetHost().log.Error("Save load failed: " + reason);
}

void Phase1Bootstrapper::LayNewShip() {
    if (!build) return;
    build->PlaceInitialFloorRect(bottomLeft, width, height);
    if (startingResources) startingResources->Spawn();
}

}  // namespace Tolvaran::Sim
