/*
 * Keeps the run's configuration, crew and phase in one component registered with the host. Awake
 * claims the host's slot and protects the object from scene loads, and OnDestroy gives the slot
 * back. Ensure looks for the live context before creating one.
 */
#include "Run/GameRunContext.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"

using namespace Tolvaran::Engine;

GameRunContext::GameRunContext()
    : _config(std::make_shared<GameStartConfig>()), _startingCrew(NewCrewList()) {}

std::shared_ptr<GameRunContext::CrewList> GameRunContext::NewCrewList() {
    auto list = std::make_shared<CrewList>();
    list->reserve(5);
    return list;
}

GameRunContext* GameRunContext::Instance(const Host& host) { return host.GetInstance<GameRunContext>(); }

void GameRunContext::Awake() {
    Host& host = GetHost();
    // A duplicate leaves before setting _isInstance, so its OnDestroy cannot clear the slot of the
    // live context.
    if (host.GetInstance<GameRunContext>()) {
        GetScene().Destroy(Object());
        return;
    }
    _isInstance = true;
    host.SetInstance<GameRunContext>(this);
    host.scenes.KeepAcrossLoads(Object());
    if (_config->seed == 0 && _config->seedString.empty()) _config->SetRandomSeed(host.random);
    // Announced even though the phase already is Boot, so listeners bound early start in step.
    _phase = RunPhase::Boot;
    PhaseChanged.Raise(RunPhase::Boot);
}

void GameRunContext::OnDestroy() {
    if (_isInstance && GetHost().GetInstance<GameRunContext>() == this) GetHost().SetInstance<GameRunContext>(nullptr);
}

void GameRunContext::SetPhase(RunPhase phase) {
    if (phase == _phase) return;
    _phase = phase;
    PhaseChanged.Raise(phase);
}

// New objects replace the old ones, so holders of the earlier shared pointers keep the previous
// run's records. The phase changes last, so its listeners already see the cleared data; no event
// is raised if the phase was Boot.
void GameRunContext::ResetForNewRun() {
    _config = std::make_shared<GameStartConfig>();
    _startingCrew = NewCrewList();
    _runId.clear();
    SetPhase(RunPhase::Boot);
}

void GameRunContext::SetConfig(std::shared_ptr<GameStartConfig> config) {
    if (!config) config = std::make_shared<GameStartConfig>();
    _config = std::move(config);
    // A drawn seed is written into the caller's own record, because the pointer is shared.
    if (_config->seed == 0 && _config->seedString.empty()) _config->SetRandomSeed(GetHost().random);
}

void GameRunContext::SetStartingCrew(std::shared_ptr<CrewList> crew) {
    _startingCrew = crew ? std::move(crew) : NewCrewList();
}

GameRunContext& GameRunContext::Ensure(Scene& scene) {
    if (auto* live = Instance(scene.GetHost())) return *live;
    auto& object = scene.CreateObject("RunContext");
    auto& ctx = object.AddComponent<GameRunContext>();
    return ctx;
}
