/*
 * Lays out the launch card and its confirmation dialog, and turns a press of Launch into a queued
 * command. The constructor builds both panels, Awake wires the buttons and hands the panels to the
 * scene, and from then on Refresh copies the state of the ship's checks and of the launch
 * controller into the widgets, on a timer and after folding or an answered command. A press goes
 * through OnLaunchClicked, which either queues at once or opens the dialog, whose confirm button
 * queues instead. Both ways end in QueueLaunch, whose callback writes the answer into the message
 * line.
 */
#include "UI/Launch/LaunchControlUI.h"

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/Launch/LaunchChecklist.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Launch/LaunchScore.h"
#include "UI/PlayerCommands.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI::Launch {

using namespace Engine;

namespace {

constexpr const char* kCheckNames[4] = {"Hull sealed", "Command Core", "Engine", "Hydroponics"};
constexpr Color kPassed{0.6f, 0.95f, 0.65f, 1.0f};
constexpr Color kFailed{0.75f, 0.75f, 0.8f, 1.0f};

}  // namespace

LaunchControlUI::LaunchControlUI() {
    panel.anchor = Anchor::BottomRight;
    panel.offset = {8.0f, 8.0f};
    panel.size = {210.0f, 0.0f};
    panel.dock = PanelDock::TopRight;  // in the side column, clear of the dock at every scale
    panel.dockOrder = kDockOrderLaunchControl;
    panel.drawOrder = 15;
    header = &panel.Add<Button>("header");
    for (int i = 0; i < 4; ++i) {
        // The mark goes in before its label, because sameLine on the label sets it beside the
        // widget added before it. Index i ties mark, label and check name to the passed array in
        // Refresh, so their order must agree.
        Image& mark = panel.Add<Image>(std::string("mark") + std::to_string(i));
        mark.size = {18.0f, 18.0f};
        Label& label = panel.Add<Label>(std::string("check") + std::to_string(i));
        label.text = kCheckNames[i];
        label.sameLine = true;
        checkMarks[static_cast<std::size_t>(i)] = &mark;
        checkLabels[static_cast<std::size_t>(i)] = &label;
    }
    launchButton = &panel.Add<Button>("launch");
    launchButton->text = "Launch";
    launchButton->picture = "ui/launch";
    launchButton->width = 170.0f;  // inside the panel's 210 with its padding at every scale
    launchButton->height = 44.0f;
    messageText = &panel.Add<Label>("message");
    messageText->wrap = true;
    messageText->width = 170.0f;
    messageText->scale = 0.85f;
    messageText->color = {1.0f, 0.75f, 0.5f, 1.0f};

    confirmPanel.title = "Launch the ship?";
    confirmPanel.anchor = Anchor::Center;
    confirmPanel.size = {420.0f, 0.0f};
    confirmPanel.modal = true;
    confirmPanel.drawOrder = 820;
    // Hidden until OnLaunchClicked has filled in the band and score; IsConfirming reads this same
    // flag.
    confirmPanel.visible = false;
    predictedBand = &confirmPanel.Add<Label>("band");
    predictedBand->scale = 1.2f;
    predictedBand->color = {0.55f, 0.85f, 1.0f, 1.0f};
    predictedScore = &confirmPanel.Add<Label>("score");
    Label& warning = confirmPanel.Add<Label>("warning");
    warning.text = "The run ends with the launch.";
    warning.color = {0.8f, 0.84f, 0.9f, 1.0f};
    confirmButton = &confirmPanel.Add<Button>("confirm");
    confirmButton->text = "Launch";
    confirmButton->picture = "ui/launch";
    confirmButton->width = 180.0f;
    confirmButton->height = 40.0f;
    cancelButton = &confirmPanel.Add<Button>("cancel");
    cancelButton->text = "Cancel";
    cancelButton->width = 180.0f;
    cancelButton->height = 40.0f;
    cancelButton->sameLine = true;
}

void LaunchControlUI::Awake() {
    launchButton->onClick.Subscribe([this] { OnLaunchClicked(); });
    header->onClick.Subscribe([this] { ToggleFold(); });
    confirmButton->onClick.Subscribe([this] { OnConfirmClicked(); });
    cancelButton->onClick.Subscribe([this] { OnCancelClicked(); });
    // The panels are members and the scene is given their addresses, so OnDestroy has to take both
    // out again.
    GetScene().AddPanel(&panel);
    GetScene().AddPanel(&confirmPanel);
    Refresh();
}

void LaunchControlUI::OnDestroy() {
    GetScene().RemovePanel(&panel);
    GetScene().RemovePanel(&confirmPanel);
}

void LaunchControlUI::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    // Starting again from zero drops the overshoot, so the interval is at least refreshSeconds:
    // with frames of 0.2 s and the default 0.5 s, the refresh comes at 0.6 s.
    _t = 0.0f;
    Refresh();
}

void LaunchControlUI::Refresh() {
    const Grid::GridData* grid = build ? build->Grid() : nullptr;
    Sim::Launch::LaunchChecks checks;
    if (grid) checks = _checks.Evaluate(*grid);
    const bool passed[4] = {checks.hullSealed, checks.hasCommandCore, checks.hasEngine, checks.hasHydroponics};
    int passedCount = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        checkMarks[i]->picture = passed[i] ? "ui/check" : "ui/close";
        checkMarks[i]->color = passed[i] ? Color::White() : Color{1.0f, 1.0f, 1.0f, 0.45f};
        checkLabels[i]->color = passed[i] ? kPassed : kFailed;
        checkMarks[i]->visible = checkLabels[i]->visible = !_fold.folded;
        passedCount += passed[i];
    }
    header->text = _fold.Header(Format("Launch checks {0}/4", {passedCount}));
    // Folding hides the button and the message along with the check rows; the header stays and
    // keeps the check message in its tooltip.
    launchButton->visible = messageText->visible = !_fold.folded;
    launchButton->tooltip = grid ? checks.message : std::string("No ship to launch.");
    header->tooltip = (grid ? checks.message : std::string("No ship to launch.")) + "\nClick to fold or open the card.";
    // The checks do not disable the button: a ship that fails them can still be pressed to launch,
    // which is how the player gets the reason. Passing them shows only as the highlight set below.
    launchButton->interactable = launch && !launch->Launched();
    launchButton->selected = checks.ok;
}

// A failing checklist answers at once; a passing one opens the confirmation with the rating
// the ship would get now.
void LaunchControlUI::OnLaunchClicked() {
    if (!launch || launch->Launched()) return;
    const Grid::GridData* grid = build ? build->Grid() : nullptr;
    if (!grid || !_checks.Evaluate(*grid).ok) {
        // With no grid or a failing check the dialog is skipped, and the refused command brings
        // back the reason.
        QueueLaunch();
        return;
    }
    // Worked out once per press. Refresh leaves both labels alone, so the prediction stands still
    // while the dialog is open.
    const Sim::Launch::LaunchSummary predicted = launch->CalculateSummary(false);
    predictedBand->text = "Predicted band: " + predicted.RatingBand;
    predictedScore->text = Sim::Launch::OverallScoreText(predicted);
    messageText->text.clear();
    confirmPanel.visible = true;
}

void LaunchControlUI::ToggleFold() {
    _fold.Toggle();
    Refresh();
}

bool LaunchControlUI::FoldForRoom() {
    // On false nothing is redrawn; on true the widgets already match the folded state when the
    // caller goes on.
    if (!_fold.FoldForRoom()) return false;
    Refresh();
    return true;
}

void LaunchControlUI::OnConfirmClicked() {
    confirmPanel.visible = false;
    // The checks are not run again here, so a ship changed since the dialog opened gets its answer
    // from the command.
    if (launch) QueueLaunch();
}

// The launch is a command carried out at the start of the next frame; a refusal shows the
// checklist's message.
void LaunchControlUI::QueueLaunch() {
    Commands::Command command;
    command.kind = Commands::CommandKind::Launch;
    QueuePlayerCommand(GetScene(), command, [this](bool carriedOut, const std::string& reason) {
        // Success clears an earlier refusal. The Refresh after it picks up a changed Launched()
        // without waiting for the timer.
        messageText->text = carriedOut ? std::string() : reason;
        Refresh();
    });
}

}  // namespace Tolvaran::UI::Launch
