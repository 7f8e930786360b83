/*
 * Drives a background scene load from a routine and shows its progress. Awake puts the panel on
 * screen and Start hands Step to the scheduler, which resumes it each frame until it returns Done.
 * _stage remembers where Step left off between frames, and _load, set in the first stage, is what
 * the later stages poll and finally release.
 */
#include "UI/NewRun/LoadingScreenController.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

const char* const kTips[] = {
    "Compartmentalised rooms slow oxygen loss.",
    "Bulkheads stop fire spread when sealed.",
    "Launching early is allowed. It\u2019s just dangerous.",
    "Hydro layout is life support.",
    "Salvage buys time, but costs labour.",
};
// Has to equal the number of entries in kTips, because TipForSeed uses it as the modulus and a
// larger value would index past the array.
constexpr int kTipCount = 5;
// The load reports up to this much before it waits to be allowed to finish.
constexpr float kLoadReadyProgress = 0.9f;

}  // namespace

LoadingScreenController::LoadingScreenController() {
    panel.anchor = Anchor::Center;
    panel.size = {560.0f, 0.0f};
    panel.drawOrder = 10;
    panel.title = "SKYVANE";
    statusText = &panel.Add<Label>("status");
    progressBar = &panel.Add<ProgressBar>("progress");
    progressBar->color = {0.30f, 0.78f, 1.0f, 1.0f};
    progressBar->height = 22.0f;
    panel.Add<Separator>("sep");
    tipText = &panel.Add<Label>("tip");
    tipText->wrap = true;
    tipText->width = 520.0f;
    tipText->color = NewRunStyle::kMuted;
}

void LoadingScreenController::Awake() { GetScene().AddPanel(&panel); }

void LoadingScreenController::Start() {
    GetScene().GetScheduler().StartRoutine(this, [this] { return Step(); });
}

void LoadingScreenController::OnDestroy() { GetScene().RemovePanel(&panel); }

// One step per frame: prepare, follow the load to its ready point, finalise, then let it replace us.
RoutineStep LoadingScreenController::Step() {
    switch (_stage) {
        case Stage::Begin:
            statusText->text = "Preparing skyvane\u2026";
            // Comes before GetTip, which reads the seed from this context and falls back to seed 0
            // when there is none.
            GameRunContext::Ensure(GetScene());
            tipText->text = GetTip();
            _load = GetHost().scenes.LoadSceneAsync(phase1SceneName);
            // Ending here keeps the later stages, which dereference _load, from running with a
            // null pointer.
            if (!_load) {
                GetHost().log.Error("LoadingScreenController: Failed to start loading scene '" + phase1SceneName + "'.");
                _stage = Stage::Done;
                return RoutineStep::Done();
            }
            // Holds the new scene back, so it cannot replace this screen before the finalising
            // stage allows it.
            _load->allowSceneActivation = false;
            _stage = Stage::Loading;
            // Falls through so the first progress value is handled in this same step, not a frame
            // later.
            [[fallthrough]];
        case Stage::Loading:
            if (_load->progress < kLoadReadyProgress) {
                UpdateProgress(_load->progress);
                return RoutineStep::NextFrame();
            }
            progressBar->fraction = 1.0f;
            statusText->text = "Finalising\u2026";
            _stage = Stage::Finalising;
            // The extra frame lets the full bar and the finalising text be drawn before the scene
            // changes; without it, activation follows in the same step.
            if (delayActivationOneFrame) return RoutineStep::NextFrame();
            [[fallthrough]];
        case Stage::Finalising:
            _load->allowSceneActivation = true;
            _stage = Stage::Done;
            return RoutineStep::Done();
        case Stage::Done:
            break;
    }
    return RoutineStep::Done();
}

void LoadingScreenController::UpdateProgress(float rawProgress) {
    // Rescales so the bar is full at the ready point: a raw 0.45 divided by 0.9 gives 0.5, shown
    // as 50%. The clamp keeps the fraction within the bar's range.
    const float p = std::clamp(rawProgress / kLoadReadyProgress, 0.0f, 1.0f);
    progressBar->fraction = p;
    statusText->text = Format("Loading\u2026 {0:0}%", {static_cast<double>(p) * 100.0});
}

std::string LoadingScreenController::GetTip() const {
    const GameRunContext* ctx = GameRunContext::Instance(GetHost());
    return TipForSeed(ctx ? ctx->Config().seed : 0);
}

std::string LoadingScreenController::TipForSeed(std::int32_t seed) {
    // Widening first keeps the absolute value of the smallest seed from overflowing.
    const std::int64_t magnitude = seed < 0 ? -static_cast<std::int64_t>(seed) : seed;
    // The same seed always gives the same tip: -7 has magnitude 7, and 7 % 5 = 2 picks the third
    // entry.
    return kTips[magnitude % kTipCount];
}

}  // namespace Tolvaran::UI
