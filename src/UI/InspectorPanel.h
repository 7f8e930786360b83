#pragma once
#include <string>
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Grid/CellData.h"
#include "Grid/EnclosureCache.h"
#include "UI/InspectorView.h"

namespace Tolvaran::Agents {
class CrewManager;
class PawnAgent;
struct CrewMember;
}  // namespace Tolvaran::Agents
namespace Tolvaran::Construction {
class BuildController;
struct BuildItemSO;
}  // namespace Tolvaran::Construction
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::LifeSupport {
class Airlocks;
class CropDatabase;
class OxygenSim;
}  // namespace Tolvaran::Sim::LifeSupport
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
}  // namespace Tolvaran::Sim::Utilities

namespace Tolvaran::UI {

class UnreachableBlueprintMarks;

// The side panel that tells the player what is selected: the ship overview with nothing
// selected, a crew member's needs, skills and bed, or a cell's structure, object, room,
// blueprint and utility figures. Blueprints get a priority stepper, trays a crop picker and
// beds a crew picker. It refreshes itself a few times a second on real time (so also while
// paused) and folds away to a small tab. Everything reads in plain words; F9 switches to the
// record view, the cell and crew records with their field names and raw figures.
class InspectorPanel : public Engine::Component, public IInspectorView {
public:
    // Collaborators; each is optional and its part of the panel is left out without it.
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    Agents::CrewManager* crewManager = nullptr;
    const Sim::LifeSupport::OxygenSim* oxygenSim = nullptr;
    const Sim::LifeSupport::CropDatabase* cropDb = nullptr;
    Sim::LifeSupport::Airlocks* airlocks = nullptr;
    const Sim::Utilities::PowerSystem* powerSystem = nullptr;
    const Sim::Utilities::WaterSystem* waterSystem = nullptr;
    const Sim::Utilities::WasteSystem* wasteSystem = nullptr;
    const UnreachableBlueprintMarks* unreachable = nullptr;

    bool showRecords = false;  // the record view instead of plain words (F9)
    float expandedAlpha = 120.0f;  // of 255
    float collapsedAlpha = 0.0f;
    float autoRefreshSeconds = 0.25f;

    static constexpr float kPanelWidth = 300.0f;
    static constexpr int kMaxPriority = 10;

    // The body and its collapsed tab.
    Engine::Panel panel;
    Engine::Panel collapsedTab;
    Engine::Button* collapseButton = nullptr;
    Engine::Button* expandButton = nullptr;
    Engine::Label* titleText = nullptr;
    Engine::Label* bodyText = nullptr;
    // A crew member's lines, each with a tooltip on what it means.
    Engine::Label* crewBackgroundText = nullptr;
    Engine::Label* crewStrengthText = nullptr;
    Engine::Label* crewFlawText = nullptr;
    Engine::Label* crewNeedsText = nullptr;
    Engine::Label* crewSkillsText = nullptr;
    Engine::Label* priorityText = nullptr;
    Engine::Button* priorityMinus = nullptr;
    Engine::Button* priorityPlus = nullptr;
    Engine::Dropdown* hydroCropDropdown = nullptr;
    Engine::Button* hydroSetCropButton = nullptr;
    Engine::Label* hydroStatusText = nullptr;
    Engine::Dropdown* crewDropdown = nullptr;
    Engine::Button* assignCrewButton = nullptr;
    Engine::Button* unassignCrewButton = nullptr;
    Engine::Label* bedStatusText = nullptr;
    Engine::Label* airlockStatusText = nullptr;
    Engine::Button* cycleToEvaButton = nullptr;
    Engine::Button* cycleInsideButton = nullptr;

    InspectorPanel();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- the three views ---
    void ShowShipOverview() override;
    void Clear() { ShowShipOverview(); }
    void ShowPawn(Agents::PawnAgent* pawn) override;
    void ShowCell(Engine::CellCoord picked, const Grid::CellData& pickedCd) override;
    void RefreshSelection();

    bool HasCellSelected() const { return _cellSelected; }
    Engine::CellCoord SelectedCell() const { return _selectedCell; }
    Agents::PawnAgent* SelectedPawn() const { return _selectedPawn; }

    // --- folding ---
    void Collapse() { SetCollapsed(true); }
    void Expand() { SetCollapsed(false); }
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return _collapsed; }
    void EnsureVisibleExpanded();

    // --- blueprint priority: clamped to 1..10, written to the cell and the job board ---
    void ChangePriority(int delta);

    // --- hydroponics (InspectorTrays.cpp) ---
    void RefreshHydroUI(const Grid::CellData& cd, bool rebuildOptions);
    void OnSetHydroCropClicked();
    void EnqueuePlantJobNow(Engine::CellCoord cell);

    // --- beds (InspectorBeds.cpp) ---
    static Engine::CellCoord GetBedRootCell(const Grid::CellData& cd, Engine::CellCoord fallback);
    Agents::CrewMember* FindCrewAssignedToBed(Engine::CellCoord bedCell) const;
    void RefreshBedUI(const Grid::CellData& cd, bool rebuildOptions);
    void OnAssignCrewToBedClicked();
    void OnUnassignCrewFromBedClicked();
    // Queues the bed command for the selected bed: a roster place, or -1 to free it.
    void QueueBedCommand(int rosterPlace);

    // --- airlocks: a selected door cycles as an airlock (InspectorAirlock.cpp) ---
    void RefreshAirlockUI();
    void OnCycleAirlockClicked(bool toEVA);
    std::string OuterDoorLine() const;

private:
    void BuildWidgets();
    void ApplyAlpha();
    void SetCellSections(bool priority, bool hydro, bool bed, bool door = false);
    void SetCrewLines(const Agents::CrewMember* m);
    std::string CellWords(Engine::CellCoord cell, const Grid::CellData& cd) const;
    std::string UtilityWords(Engine::CellCoord cell, const Grid::CellData& cd) const;
    std::string UtilityStats(Engine::CellCoord cell, const Grid::CellData& cd) const;
    // The figures of the networks the cell belongs to, and of a fuelled device or purifier on
    // it, from the utility systems.
    std::string NetworkStats(Engine::CellCoord cell, bool power, bool water, bool waste) const;
    std::string DeviceStats(Engine::CellCoord cell, const Construction::BuildItemSO& item) const;
    // The item whose figures a cell shows: its object's, else its utility device's; none for a wall.
    const Construction::BuildItemSO* ItemShownAt(Engine::CellCoord cell, const Grid::CellData& cd) const;
    bool SelectedCellIs(Grid::ObjectType type) const;
    Grid::CellData SelectedCellData() const;

    std::vector<Agents::CrewMember*> _crewOptions;
    Engine::CellCoord _pickedCell = Engine::CellCoord::None();    // the cell the player picked
    Engine::CellCoord _selectedCell = Engine::CellCoord::None();  // the cell the inspector's controls act on
    bool _cellSelected = false;
    Agents::PawnAgent* _selectedPawn = nullptr;
    float _refreshTimer = 0.0f;
    Engine::CellCoord _hydroUiCell = Engine::CellCoord::None();
    Engine::CellCoord _bedUiCell = Engine::CellCoord::None();
    bool _collapsed = false;
    Grid::EnclosureCache _hull;
};

}  // namespace Tolvaran::UI
