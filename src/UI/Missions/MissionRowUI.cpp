/*
 * Fills one list row with two labels: the title, and below it a smaller line with the crew and the
 * days left. The object holds just pointers into the row's WidgetGroup, so it can be a temporary
 * while the labels live on with the group.
 */
#include "UI/Missions/MissionRowUI.h"

#include "Agents/CrewMember.h"
#include "Engine/Format.h"
#include "Sim/Missions/MissionRecords.h"
#include "Sim/Missions/MissionSiteDefinition.h"

namespace Tolvaran::UI::Missions {

MissionRowUI::MissionRowUI(Engine::WidgetGroup& row) {
    title = &row.Add<Engine::Label>("title");
    title->color = {0.92f, 0.95f, 1.0f, 1.0f};
    sub = &row.Add<Engine::Label>("sub");
    sub->scale = 0.85f;
    sub->color = {0.7f, 0.78f, 0.86f, 1.0f};
}

std::string MissionRowUI::CrewLabel(const Sim::Missions::ActiveMission& m) {
    if (m.AssignedCrew.empty()) return "Unassigned";
    // A single null entry reads as no crew; from two entries on the size is shown, so three give
    // "3 crew".
    if (m.AssignedCrew.size() == 1) return m.AssignedCrew[0] ? m.AssignedCrew[0]->Name : "Unassigned";
    return Engine::Format("{0} crew", {static_cast<int>(m.AssignedCrew.size())});
}

void MissionRowUI::Bind(const Sim::Missions::ActiveMission& m) {
    title->text = m.SiteTitle.empty() ? Engine::Format("{0} Mission", {Sim::Missions::MissionFocusName(m.Focus)})
                                      : m.SiteTitle;
    sub->text = Engine::Format("{0} - {1}d remaining", {CrewLabel(m), m.DaysRemaining});
}

}  // namespace Tolvaran::UI::Missions
