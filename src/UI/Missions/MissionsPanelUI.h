#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Widgets.h"
#include "Sim/MissionFocusType.h"

namespace Tolvaran::Agents {
class CrewManager;
struct CrewMember;
}  // namespace Tolvaran::Agents
namespace Tolvaran::Sim::Missions {
class MissionManager;
struct MissionSiteDefinition;
}  // namespace Tolvaran::Sim::Missions

namespace Tolvaran::UI::Missions {

// The Missions tab of the dock: the active missions with their days to go, nine quick buttons
// (a resource mission of 10, 30 or 90 days for the first free crew member), and the mission
// dialog: a map with one pin per site, the chosen site's details and duration, a crew picker
// and the start button, with the reason beside it when a request is refused.
class MissionsPanelUI : public Engine::Component {
public:
    Sim::Missions::MissionManager* missionManager = nullptr;
    Agents::CrewManager* crewManager = nullptr;
    bool openModalWhenPanelOpens = true;
    bool closePanelOnStartMission = true;
    // Closes the tab (the dock's own way); empty: the panel is hidden directly.
    std::function<void()> hidePanel;
    float refreshSeconds = 0.5f;  // the quick buttons and pending line follow the day this often

    // The dock tab's panel.
    Engine::Panel panel;
    Engine::ListView* activeListRoot = nullptr;
    Engine::Label* emptyText = nullptr;
    Engine::Label* pendingText = nullptr;
    Engine::Button* openMissionModalButton = nullptr;
    std::array<Engine::Button*, 9> quickButtons{};  // 10, 30, 90 days x Industrial, Electronics, Bio
    Engine::Label* quickRefusalText = nullptr;

    // The mission dialog.
    Engine::Panel missionModal;
    Engine::Image* mapRect = nullptr;
    Engine::ListView* detailsColumn = nullptr;
    Engine::Label* missionTitleText = nullptr;
    Engine::Label* missionDescriptionText = nullptr;
    Engine::Image* missionImage = nullptr;
    Engine::Label* missionRewardsText = nullptr;
    Engine::Dropdown* missionDurationDropdown = nullptr;
    Engine::ListView* crewColumn = nullptr;
    Engine::ListView* crewListRoot = nullptr;
    Engine::Label* selectedCrewText = nullptr;
    Engine::Button* startMissionButton = nullptr;
    Engine::Label* startRefusalText = nullptr;
    Engine::Button* closeMissionModalButton = nullptr;

    static constexpr Engine::Vec2 kMapSize{416.0f, 234.0f};
    static constexpr float kPinSize = 30.0f;

    MissionsPanelUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void RefreshActiveMissionList();
    void RefreshLegacyButtonStates();
    void RequestLegacy(int days, Sim::MissionFocus focus);

    void OpenMissionModal();
    void CloseMissionModal();
    void RebuildPins();
    void SelectSite(int siteId);
    void RefreshCrewPicker();
    void UpdateSelectedCrewText();
    void OnStartMissionClicked();
    // The number before the first space ("30 days" gives 30); 0 when there is none.
    static int ParseDurationFromOption(const std::string& option);
    // A pin's offset from the map's top-left so that its centre sits on the site's spot.
    static Engine::Vec2 PinOffset(Engine::Vec2 mapPosNormalized);

    const std::vector<Engine::Button*>& Pins() const { return _spawnedPins; }
    const std::vector<Engine::Toggle*>& CrewToggles() const { return _crewToggles; }
    const std::vector<Agents::CrewMember*>& CrewOptions() const { return _crewOptions; }
    int SelectedSiteId() const { return _selectedSiteId; }

private:
    std::vector<int> SelectedRosterPlaces() const;
    void OnPanelShown();
    void OnPanelHidden();
    void HidePanel();
    void RefreshPendingLine();

    std::vector<Engine::Button*> _spawnedPins;
    std::vector<Engine::Toggle*> _crewToggles;
    std::vector<Agents::CrewMember*> _crewOptions;
    std::vector<Agents::CrewMember*> _selectedCrew;
    int _selectedSiteId = -1;
    bool _wasVisible = false;
    Engine::Event<>::Handle _changedHandle = 0;
    float _t = 0.0f;
};

}  // namespace Tolvaran::UI::Missions
