/*
 * Forwards the buttons to the game time controller and copies its state back into the widgets each
 * frame, keeping no speed or pause flag here. The widgets exist from construction, the controller
 * is looked up in Awake, and the handlers and Update do nothing when it was not found.
 */
#include "UI/TimeControlsUI.h"

#include "UI/ScreenDocks.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/GameTimeController.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

Button& AddTimeButton(Panel& panel, const char* id, const char* picture, const char* text, const char* tooltip,
                      bool sameLine) {
    Button& b = panel.Add<Button>(id);
    b.picture = picture;
    b.text = text;
    b.tooltip = tooltip;
    b.width = 40.0f;
    b.height = 34.0f;
    b.sameLine = sameLine;
    return b;
}

}  // namespace

TimeControlsUI::TimeControlsUI() {
    panel.anchor = Anchor::TopRight;
    panel.offset = {8.0f, 8.0f};
    panel.drawOrder = 10;
    panel.dock = PanelDock::TopRight;
    panel.dockOrder = kDockOrderTimeControls;
    btnPause = &AddTimeButton(panel, "pause", "ui/pause", "", "Pause or resume (Space)", false);
    btnSlower = &AddTimeButton(panel, "slower", "", "-", "Slower (-)", true);
    btnFaster = &AddTimeButton(panel, "faster", "", "+", "Faster (+)", true);
    txtSpeed = &panel.Add<Label>("speed");
    txtSpeed->sameLine = true;
    txtSpeed->scale = 1.2f;
    txtSpeed->width = 44.0f;  // room for "x0.5" so the buttons do not shift; "Paused" widens it
}

void TimeControlsUI::Awake() {
    // Set before BindAll, since each trigger copies this pointer when it is made; a later change
    // would not reach existing triggers.
    _tooltips.tooltip = tooltip;
    _time = Sim::GameTimeController::Instance(GetHost());
    if (!_time) GetHost().log.Error("TimeControlsUI: GameTimeController not found.");
    btnPause->onClick.Subscribe([this] { OnPause(); });
    btnSlower->onClick.Subscribe([this] { OnSlower(); });
    btnFaster->onClick.Subscribe([this] { OnFaster(); });
    GetScene().AddPanel(&panel);
    _tooltips.BindAll(panel);
}

void TimeControlsUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void TimeControlsUI::Update() {
    if (!_time) return;
    txtSpeed->text = _time->SpeedLabel();
    bool paused = _time->IsPaused();
    // The picture shows what a click will do, so a paused game shows play.
    btnPause->picture = paused ? "ui/play" : "ui/pause";
    btnPause->selected = paused;
}

void TimeControlsUI::OnPause() {
    if (_time) _time->TogglePause();
}

void TimeControlsUI::OnSlower() {
    if (!_time) return;
    // A click while paused does two things, in this order: it resumes the game, then takes one
    // step down in speed. OnFaster does the same with a step up.
    if (_time->IsPaused()) _time->Resume();
    _time->SlowDown();
}

void TimeControlsUI::OnFaster() {
    if (!_time) return;
    if (_time->IsPaused()) _time->Resume();
    _time->SpeedUp();
}

}  // namespace Tolvaran::UI
