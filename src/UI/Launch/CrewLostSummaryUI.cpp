/*
 * Shows the closing summary once the crew is lost: a full-screen backdrop and, above it, a panel
 * with the day, the losses and three buttons. The constructor builds both hidden, Awake connects
 * the buttons and adds the panels to the scene, and Show fills in the texts and makes them
 * visible. Main Menu and Quit go to the controller, while Load goes through the menu and reports a
 * failure in the status line.
 */
#include "UI/Launch/CrewLostSummaryUI.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Save/SaveGameService.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Launch/CrewLostSummary.h"
#include "UI/MainMenu.h"
#include "UI/TopStripUI.h"

namespace Tolvaran::UI::Launch {

using namespace Engine;

namespace {

Button& AddEndButton(Panel& panel, const char* id, const char* text, bool sameLine) {
    Button& b = panel.Add<Button>(id);
    b.text = text;
    b.width = 160.0f;
    b.height = 40.0f;
    b.sameLine = sameLine;
    return b;
}

}  // namespace

CrewLostSummaryUI::CrewLostSummaryUI() {
    backdrop.fillScreen = true;
    backdrop.modal = true;
    backdrop.backgroundAlpha = 0.7f;
    // Lower than the summary's 1000, so the backdrop dims the game without covering the summary.
    backdrop.drawOrder = 900;
    backdrop.visible = false;

    summaryPanel.anchor = Anchor::Center;
    summaryPanel.size = {540.0f, 0.0f};
    summaryPanel.modal = true;
    summaryPanel.drawOrder = 1000;
    summaryPanel.visible = false;
    txtHeadline = &summaryPanel.Add<Label>("headline");
    txtHeadline->text = Sim::Launch::kCrewLostHeadline;
    txtHeadline->scale = 1.6f;
    txtHeadline->color = {1.0f, 0.6f, 0.55f, 1.0f};
    txtDay = &summaryPanel.Add<Label>("day");
    txtDay->scale = 1.2f;
    txtDay->color = {0.75f, 0.8f, 0.9f, 1.0f};
    summaryPanel.Add<Separator>("sep1");
    txtLosses = &summaryPanel.Add<Label>("losses");
    txtLosses->wrap = true;
    txtLosses->width = 510.0f;
    txtLosses->color = {0.85f, 0.87f, 0.92f, 1.0f};
    summaryPanel.Add<Separator>("sep2");
    // This button starts a new row; Load and Quit pass true for sameLine to stand beside it.
    mainMenuButton = &AddEndButton(summaryPanel, "mainMenu", "Main Menu", false);
    mainMenuButton->tooltip = "Back to the title screen";
    loadButton = &AddEndButton(summaryPanel, "load", "Load", true);
    quitButton = &AddEndButton(summaryPanel, "quit", "Quit", true);
    quitButton->tooltip = "Leave the game";
    txtStatus = &summaryPanel.Add<Label>("status");
    txtStatus->wrap = true;
    txtStatus->width = 510.0f;
    txtStatus->color = {1.0f, 0.55f, 0.5f, 1.0f};
}

void CrewLostSummaryUI::Awake() {
    mainMenuButton->onClick.Subscribe([this] {
        // The pointer is tested at the click, not here in Awake, so the controller may be assigned
        // later.
        if (crewLost) crewLost->OnMainMenu();
    });
    loadButton->onClick.Subscribe([this] { OnLoad(); });
    quitButton->onClick.Subscribe([this] {
        if (crewLost) crewLost->OnQuit();
    });
    GetScene().AddPanel(&backdrop);
    GetScene().AddPanel(&summaryPanel);
}

void CrewLostSummaryUI::OnDestroy() {
    // The scene was given the addresses of these members, so they have to be taken out before this
    // object goes away.
    GetScene().RemovePanel(&backdrop);
    GetScene().RemovePanel(&summaryPanel);
}

void CrewLostSummaryUI::Show(const Sim::Launch::CrewLostSummary& summary) {
    backdrop.visible = true;
    summaryPanel.visible = true;
    if (strip) strip->Refresh();
    if (menu) menu->mainMenu.visible = false;  // an open in-game menu would stand under the summary
    txtDay->text = Sim::Launch::CrewLostDayText(summary);
    txtLosses->text = Sim::Launch::CrewLossesText(summary);
    // Removes the message of an earlier failed load.
    txtStatus->text.clear();
    const bool hasSave = Save::SaveGameService::Ensure(GetHost()).HasSaveFile();
    // Loading needs both a save file and a menu to carry it out.
    loadButton->interactable = menu && hasSave;
    loadButton->tooltip = hasSave ? "Load the saved run" : "No saved run to load.";
}

void CrewLostSummaryUI::OnLoad() {
    if (!menu) {
        txtStatus->text = "Load failed: this scene cannot load a save";
        return;
    }
    // The callback receives a reason, which is shown in the status line while the summary stays
    // open.
    menu->LoadSavedRun([this](const std::string& reason) { txtStatus->text = "Load failed: " + reason; });
}

}  // namespace Tolvaran::UI::Launch
