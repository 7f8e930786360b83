/*
 * Keeps a list of crew rows up to date while its panel is visible. Update limits how often Refresh
 * runs; Refresh turns the roster into texts through RowTextFor, makes the row widgets again only
 * when the number of rows changed, then writes the texts into them. Roster position, row text and
 * row widgets share one index, and a name button hands that index to SelectRow.
 */
#include "UI/Crew/CrewPanelUI.h"

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "UI/CameraController2D.h"
#include "UI/SelectionManager.h"
#include "UI/TabPanelPlacement.h"

namespace Tolvaran::UI::Crew {

namespace {

constexpr float kNameWidth = 150.0f;
constexpr float kRowsHeight = 220.0f;
const Engine::Color kDeadColour{0.6f, 0.6f, 0.65f, 1.0f};
const Engine::Color kAwayColour{0.7f, 0.85f, 1.0f, 1.0f};
const Engine::Color kCountdownColour{1.0f, 0.55f, 0.4f, 1.0f};

}  // namespace

CrewPanelUI::CrewPanelUI() {
    PlaceAsTabPanel(panel);
    panel.title = "Crew";
    panel.visible = false;
    list = &panel.Add<Engine::ListView>("crewRows");
    list->height = kRowsHeight;
    list->width = 760.0f;
}

void CrewPanelUI::SetControlsText(const std::string& text) {
    panel.Add<Engine::Separator>("controlsRule");
    auto& heading = panel.Add<Engine::Label>("controlsHeading");
    heading.text = "Controls";
    heading.color = {0.3f, 0.78f, 1.0f, 1.0f};
    auto& body = panel.Add<Engine::Label>("controls");
    body.text = text;
    body.wrap = true;
    // Takes the width the constructor gave the list, so the wrapped text lines up with the rows
    // above it.
    body.width = list->width;
}

void CrewPanelUI::Awake() { GetScene().AddPanel(&panel); }

void CrewPanelUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void CrewPanelUI::Update() {
    if (!panel.visible) {
        // A negative time means no refresh yet, so the first Update after the panel is shown fills
        // the rows at once instead of waiting out the interval.
        _lastRefresh = -1.0;
        return;
    }
    const double now = GetHost().time.unscaledTime;
    // With refreshSeconds at 0.25 and a refresh at 10.0, an Update at 10.2 returns here and one at
    // 10.25 goes on.
    if (_lastRefresh >= 0.0 && now - _lastRefresh < refreshSeconds) return;
    _lastRefresh = now;
    Refresh();
}

// Without a crew manager the row texts stay empty, and the count check below then empties the list
// too.
void CrewPanelUI::Refresh() {
    _rows.clear();
    if (crewManager) {
        const int today = dayClock ? dayClock->Day() : 0;
        const auto* active = missions ? &missions->ActiveMissions() : nullptr;
        for (const auto& member : crewManager->Crew())
            _rows.push_back(RowTextFor(*member, *crewManager, today, active, lifeSupportRecord));
    }
    // Comparing counts is enough because the loop below overwrites all the varying text, colours
    // and states: a roster of the same size with a different member reuses the old widgets.
    if (list->rows.size() != _rows.size()) RebuildRows();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const CrewRowText& row = _rows[i];
        Engine::WidgetGroup& group = *list->rows[i];
        auto* name = group.FindAs<Engine::Button>("name");
        name->text = row.name;
        name->interactable = row.present;
        name->tooltip = row.present ? "Select " + row.name + " and bring the view to them" : "";
        auto* where = group.FindAs<Engine::Label>("where");
        where->text = row.doing.empty() ? row.where : row.where + "  -  " + row.doing;
        where->color = row.dead ? kDeadColour : row.present ? Engine::Color::White() : kAwayColour;
        group.FindAs<Engine::Label>("needs")->text = row.needs;
        group.FindAs<Engine::Label>("countdown")->text = row.countdown;
    }
}

// Each row: the name as a button, then where and what on its line; the needs under it, and the
// suit's countdown under them while outside air.
void CrewPanelUI::RebuildRows() {
    list->rows.clear();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        auto group = std::make_unique<Engine::WidgetGroup>();
        auto& name = group->Add<Engine::Button>("name");
        name.width = kNameWidth;
        // The button keeps a position and not a member pointer, so widgets that are reused still
        // select whoever now holds that place in the roster.
        const int index = static_cast<int>(i);
        name.onClick.Subscribe([this, index] { SelectRow(index); });
        auto& where = group->Add<Engine::Label>("where");
        where.sameLine = true;
        auto& needs = group->Add<Engine::Label>("needs");
        needs.color = {0.8f, 0.85f, 0.9f, 1.0f};
        // On a line of its own: an empty label takes no room, so a row without a countdown
        // stays two lines (one joined to the needs would pull the next row's name onto it).
        auto& countdown = group->Add<Engine::Label>("countdown");
        countdown.color = kCountdownColour;
        list->rows.push_back(std::move(group));
    }
}

// Looks the member up at the moment of the click and checks their state again, since the row drawn
// may be up to refreshSeconds old. Selecting and moving the view are independent: either works
// without the other.
void CrewPanelUI::SelectRow(int index) {
    if (!crewManager || index < 0 || index >= static_cast<int>(crewManager->Crew().size())) return;
    const Agents::CrewMember* member = crewManager->Crew()[index].get();
    if (!member->IsAlive || member->IsOnMission) return;
    Agents::PawnAgent* pawn = crewManager->GetPawnFor(member);
    if (!pawn) return;
    if (selection) selection->SelectPawn(pawn);
    if (cameraController && gridLayout) cameraController->SnapTo(gridLayout->CellCenterWorld(pawn->Cell()));
}

}  // namespace Tolvaran::UI::Crew
