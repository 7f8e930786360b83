#include "UI/TimeControlsUI.h"

#include "UI/ScreenDocks.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/GameTimeController.h"
#include "UI/PlayerCommands.h"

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
    // Room for the longest label, "Paused": the panel hangs from the right edge, so a label that
    // grew on pausing would push the buttons left under the pointer.
    txtSpeed->width = 80.0f;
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
    HandleKeys();
    txtSpeed->text = _time->SpeedLabel();
    bool paused = _time->IsPaused();
    btnPause->picture = paused ? "ui/play" : "ui/pause";
    btnPause->selected = paused;
}

// Space pauses or resumes, + and - step the speed, as the buttons do.
void TimeControlsUI::HandleKeys() {
    const Input& input = GetHost().input;
    if (input.GetKeyDown(Key::Space)) OnPause();
    if (input.GetKeyDown(Key::Plus) || input.GetKeyDown(Key::Equals) || input.GetKeyDown(Key::KeypadPlus)) OnFaster();
    if (input.GetKeyDown(Key::Minus) || input.GetKeyDown(Key::KeypadMinus)) OnSlower();
}

// Each button queues its command, carried out at the start of the next frame; stepping the
// speed also resumes a paused game.
void TimeControlsUI::OnPause() {
    if (!_time) return;
    Commands::Command command;
    command.kind = _time->IsPaused() ? Commands::CommandKind::Resume : Commands::CommandKind::Pause;
    QueuePlayerCommand(GetScene(), command);
}

void TimeControlsUI::OnSlower() {
    if (_time) QueueSpeed(_time->SlowerSpeed());
}

void TimeControlsUI::OnFaster() {
    if (_time) QueueSpeed(_time->FasterSpeed());
}

void TimeControlsUI::QueueSpeed(float speed) {
    Commands::Command command;
    command.kind = Commands::CommandKind::Speed;
    command.speed = speed;
    QueuePlayerCommand(GetScene(), command);
}

}  // namespace Tolvaran::UI
