/*
 * Controls the host's time scale and fixed step from a ladder of speeds. The chosen rung lives in
 * `_index`, while a pause exists only as a time scale of zero, so pausing does not lose the rung.
 * Speed changes and resuming go through Apply, which refuses them once the run has ended. Awake
 * must run first, because it records the base step that later speeds multiply.
 */
#include "Sim/GameTimeController.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"

namespace Tolvaran::Sim {

GameTimeController* GameTimeController::Instance(const Engine::Host& host) {
    return host.GetInstance<GameTimeController>();
}

void GameTimeController::Awake() {
    Engine::Host& host = GetHost();
    if (host.GetInstance<GameTimeController>()) {
        // A second controller removes its own object and leaves before `_isInstance` is set, so
        // its OnDestroy does not touch the shared step or the registered instance.
        GetScene().Destroy(Object());
        return;
    }
    _isInstance = true;
    host.SetInstance<GameTimeController>(this);
    // Must be read before Apply below, which overwrites the host's step with a scaled one.
    _baseFixedDelta = host.time.fixedDeltaTime;
    _index = std::clamp(defaultIndex, 0, LastIndex());
    Apply(CurrentSpeed());
}

void GameTimeController::OnDestroy() {
    if (!_isInstance || GetHost().GetInstance<GameTimeController>() != this) return;
    // The fixed step outlives the scene; hand the next controller the step it started from.
    GetHost().time.fixedDeltaTime = _baseFixedDelta;
    GetHost().SetInstance<GameTimeController>(nullptr);
}

int GameTimeController::LastIndex() const { return std::max(0, static_cast<int>(speeds.size()) - 1); }

float GameTimeController::CurrentSpeed() const {
    // An empty ladder runs at normal speed rather than reading past the list.
    if (speeds.empty()) return 1.0f;
    return speeds[std::clamp(_index, 0, LastIndex())];
}

bool GameTimeController::IsPaused() const { return GetHost().time.timeScale <= 0.0f; }

void GameTimeController::Pause() { GetHost().time.timeScale = 0.0f; }

void GameTimeController::EndRun() {
    _runEnded = true;
    Pause();
}

void GameTimeController::Resume() { Apply(CurrentSpeed()); }

void GameTimeController::TogglePause() {
    if (IsPaused()) Resume();
    else Pause();
}

void GameTimeController::SpeedUp() {
    _index = std::min(_index + 1, LastIndex());
    // Apply writes the time scale, so changing speed during a pause also ends the pause if the
    // rung is above zero.
    Apply(CurrentSpeed());
}

float GameTimeController::FasterSpeed() const {
    return speeds.empty() ? 1.0f : speeds[std::clamp(_index + 1, 0, LastIndex())];
}

float GameTimeController::SlowerSpeed() const {
    return speeds.empty() ? 1.0f : speeds[std::clamp(_index - 1, 0, LastIndex())];
}

void GameTimeController::SlowDown() {
    _index = std::max(_index - 1, 0);
    Apply(CurrentSpeed());
}

void GameTimeController::Apply(float speed) {
    if (_runEnded) {
        Pause();
        return;
    }
    GetHost().time.timeScale = speed;
    // Always scaled from the base, so repeated changes do not compound: a base of 0.02 gives 0.06
    // at x3 and 0.02 again at x1.
    GetHost().time.fixedDeltaTime = _baseFixedDelta * speed;
}

std::string GameTimeController::SpeedLabel() const {
    if (IsPaused()) return "Paused";
    return Engine::Format("x{0:0.#}", {CurrentSpeed()});
}

}  // namespace Tolvaran::Sim
