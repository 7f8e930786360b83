/*
 * Runs the game clock: Update gathers frame time, and each full day goes through AdvanceDay, which
 * raises the collapse value, informs the daily systems and may raise the forced launch event.
 * Awake must copy the scene's settings before Start applies a difficulty, because the difficulty
 * is always worked out from those copies.
 */
#include "Sim/Phase1Manager.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::Sim {

void Phase1Manager::Awake() {
    // The scene's settings become the base values, so applying a difficulty never compounds.
    _baseForcedLaunchDay = forcedLaunchDay;
    _baseEscalationDay = escalationDay;
    _baseCollapsePerDay = baseCollapsePerDay;
    _baseEscalatedCollapsePerDay = escalatedCollapsePerDay;
}

void Phase1Manager::Start() {
    if (applyDifficultyFromRunContext) ApplyRunContextDifficulty();
}

void Phase1Manager::Update() {
    _timer += GetHost().time.deltaTime;
    if (_timer < secondsPerDay) return;
    // At most one day per frame; the overshoot is dropped.
    _timer = 0.0f;
    AdvanceDay();
}

// The recorder sees the old day before anything changes, and the new day only after the daily
// systems have run.
void Phase1Manager::AdvanceDay() {
    if (dayRecorder) dayRecorder->OnDayEnding(_day);
    ++_day;
    // Uses the day just begun: with an escalationDay of 50, the step from 49 to 50 already takes
    // the escalated rate.
    float rate = _day < escalationDay ? baseCollapsePerDay : escalatedCollapsePerDay;
    _collapse = std::clamp(_collapse + rate, 0.0f, 1.0f);
    CallDailySystems();
    if (dayRecorder) dayRecorder->OnDayBegun(_day);
    // Raised again on each later day, so listeners must cope with repeats.
    if (_day >= forcedLaunchDay) OnForcedLaunch.Raise();
}

void Phase1Manager::CallDailySystems() {
    const Run::NewDay today{_day, _collapse};
    for (Run::IDailySystem* system : dailySystems) system->OnDay(today);
}

void Phase1Manager::ApplyRunContextDifficulty() {
    forcedLaunchDay = _baseForcedLaunchDay;
    escalationDay = _baseEscalationDay;
    baseCollapsePerDay = _baseCollapsePerDay;
    escalatedCollapsePerDay = _baseEscalatedCollapsePerDay;

    // Unlike the other difficulty readers, the clock falls back to the mildest preset.
    auto* context = GameRunContext::Instance(GetHost());
    _activeDifficulty = context && context->ConfigPtr() ? context->Config().difficulty : DifficultyPreset::StableOrbit;

    // Only the two rates are scaled; the launch and escalation days keep their scene values.
    float multiplier = RunDifficulty::For(_activeDifficulty).CollapseRateMultiplier;
    baseCollapsePerDay *= multiplier;
    escalatedCollapsePerDay *= multiplier;

    GetHost().log.Info(Engine::Format(
        "Phase1 difficulty applied: {0} | ForcedLaunchDay={1} | EscalationDay={2} | Collapse/day={3:0.####}/{4:0.####}",
        {DifficultyPresetName(_activeDifficulty), forcedLaunchDay, escalationDay, baseCollapsePerDay,
         escalatedCollapsePerDay}));
}

// The restored day starts from its beginning, without calling the daily systems or raising the
// launch event.
void Phase1Manager::ApplySaveState(int day, float collapse) {
    _timer = 0.0f;
    _day = std::max(0, day);
    _collapse = std::clamp(collapse, 0.0f, 1.0f);
}

}  // namespace Tolvaran::Sim
