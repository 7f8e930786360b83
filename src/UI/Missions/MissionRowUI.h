#pragma once
#include <memory>
#include <string>

#include "Engine/Widgets.h"

namespace Tolvaran::Sim::Missions {
struct ActiveMission;
}

namespace Tolvaran::UI::Missions {

// One row of the active-missions list: the mission's title and, under it, its crew and the
// days it still has to go.
class MissionRowUI {
public:
    Engine::Label* title = nullptr;
    Engine::Label* sub = nullptr;

    // Makes the row's widgets in `row`.
    explicit MissionRowUI(Engine::WidgetGroup& row);

    void Bind(const Sim::Missions::ActiveMission& mission);

    // "Unassigned", the one member's name, or "{0} crew".
    static std::string CrewLabel(const Sim::Missions::ActiveMission& mission);
};

}  // namespace Tolvaran::UI::Missions
