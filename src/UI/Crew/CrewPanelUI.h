#pragma once
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/Crew/CrewRowText.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Engine {
class GridLayout;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Missions {
class MissionManager;
}

namespace Tolvaran::UI {
class CameraController2D;
class SelectionManager;
}  // namespace Tolvaran::UI

namespace Tolvaran::UI::Crew {

// The crew panel of the dock's Manage tab: a row per crew member with where they are, what they do, their
// breath, hunger, rest and suit, and how long the suit lasts while they are outside breathable
// air. A present member's name selects them and brings the view to them; crew away show their
// mission and the day they come back; the dead are listed as such. The controls follow.
class CrewPanelUI : public Engine::Component {
public:
    const Agents::CrewManager* crewManager = nullptr;
    const Sim::Phase1Manager* dayClock = nullptr;
    const Sim::Missions::MissionManager* missions = nullptr;
    const Sim::LifeSupport::LifeSupportRecord* lifeSupportRecord = nullptr;
    SelectionManager* selection = nullptr;
    CameraController2D* cameraController = nullptr;
    const Engine::GridLayout* gridLayout = nullptr;
    float refreshSeconds = 0.25f;  // real seconds between refreshes while shown

    Engine::Panel panel;
    Engine::ListView* list = nullptr;

    CrewPanelUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The controls, under the rows.
    void SetControlsText(const std::string& text);

    // Rewrites every row from the crew now (rows are made again when the roster changed).
    void Refresh();
    const std::vector<CrewRowText>& Rows() const { return _rows; }
    // What a click on row `index` does: selects the member and moves the view to them.
    void SelectRow(int index);

private:
    void RebuildRows();

    std::vector<CrewRowText> _rows;
    double _lastRefresh = -1.0;
};

}  // namespace Tolvaran::UI::Crew
