/*
 * Builds and drives the two panels that end a run: a full-screen fade and, above it, the summary.
 * Both are created hidden and handed to the scene in Awake; the fade is then switched and blended
 * through the overlay methods in the header, while Show fills in the summary and reveals it. The
 * two are independent, so whoever runs the launch sequence decides their timing.
 */
#include "UI/Launch/LaunchSummaryUI.h"

#include "Engine/Scene.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Launch/LaunchScore.h"

namespace Tolvaran::UI::Launch {

using namespace Engine;

LaunchSummaryUI::LaunchSummaryUI() {
    fadePanel.fillScreen = true;
    fadePanel.modal = true;
    // Starts fully transparent, so making the fade visible changes nothing on screen until its
    // alpha is raised.
    fadePanel.backgroundAlpha = 0.0f;
    fadePanel.drawOrder = 900;
    fadePanel.visible = false;

    summaryPanel.title = "Launch Summary";
    summaryPanel.anchor = Anchor::Center;
    summaryPanel.size = {560.0f, 0.0f};
    summaryPanel.modal = true;
    // Must stay above the fade's 900, or the darkened screen would cover the summary and its
    // buttons.
    summaryPanel.drawOrder = 1000;
    summaryPanel.visible = false;
    txtLaunchType = &summaryPanel.Add<Label>("launchType");
    txtLaunchType->color = {0.75f, 0.8f, 0.9f, 1.0f};
    txtOverallScore = &summaryPanel.Add<Label>("overallScore");
    txtOverallScore->scale = 1.6f;
    txtRatingBand = &summaryPanel.Add<Label>("ratingBand");
    txtRatingBand->scale = 1.3f;
    txtRatingBand->color = {0.55f, 0.85f, 1.0f, 1.0f};
    summaryPanel.Add<Separator>("sep1");
    txtBreakdown = &summaryPanel.Add<Label>("breakdown");
    txtInfo = &summaryPanel.Add<Label>("info");
    txtInfo->color = {0.8f, 0.84f, 0.9f, 1.0f};
    summaryPanel.Add<Separator>("sep2");
    txtFlavor = &summaryPanel.Add<Label>("flavor");
    txtFlavor->wrap = true;
    txtFlavor->width = 530.0f;
    txtFlavor->color = {0.95f, 0.9f, 0.75f, 1.0f};
    mainMenuButton = &summaryPanel.Add<Button>("mainMenu");
    mainMenuButton->text = "Main Menu";
    mainMenuButton->width = 200.0f;
    mainMenuButton->height = 40.0f;
    quitButton = &summaryPanel.Add<Button>("quit");
    quitButton->text = "Quit";
    quitButton->width = 200.0f;
    quitButton->height = 40.0f;
    quitButton->sameLine = true;
}

void LaunchSummaryUI::Awake() {
    // The controller is tested at the press and not here, so it may be assigned after Awake;
    // without one the button does nothing.
    mainMenuButton->onClick.Subscribe([this] {
        if (launch) launch->OnMainMenu();
    });
    quitButton->onClick.Subscribe([this] {
        if (launch) launch->OnQuit();
    });
    GetScene().AddPanel(&fadePanel);
    GetScene().AddPanel(&summaryPanel);
}

// The scene was given the addresses of panels that are members of this object, so both must be
// taken out before it goes away.
void LaunchSummaryUI::OnDestroy() {
    GetScene().RemovePanel(&fadePanel);
    GetScene().RemovePanel(&summaryPanel);
}

// Shows the panel and overwrites every text, so a second call replaces the first summary
// completely. The fade is left as it is.
void LaunchSummaryUI::Show(const Sim::Launch::LaunchSummary& s) {
    summaryPanel.visible = true;
    txtLaunchType->text = Sim::Launch::LaunchTypeText(s);
    txtOverallScore->text = Sim::Launch::OverallScoreText(s);
    txtRatingBand->text = s.RatingBand;
    txtBreakdown->text = Sim::Launch::BreakdownText(s);
    txtInfo->text = Sim::Launch::InfoText(s);
    txtFlavor->text = s.FlavorText;
}

}  // namespace Tolvaran::UI::Launch
