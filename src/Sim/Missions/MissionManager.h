#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Agents/PawnWorkerSeams.h"
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Run/RunDifficulty.h"
#include "Sim/Alerts/AlertType.h"
#include "Run/DailySystem.h"
#include "Sim/Missions/MissionRecords.h"
#include "Sim/Missions/MissionSaveState.h"
#include "Sim/Missions/MissionSiteDefinition.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Sim::Alerts {
class IAlertSink;
}

namespace Tolvaran::Sim::Missions {

// Sends crew off the ship for a number of days and brings them back with materials, fuel or a
// new crew member. A request becomes a pending launch (each chosen crew member walks to the
// Command Core through a personal launch task), then an active mission once all of them got
// there (their pawns leave the ship), and resolves on the day its countdown runs out.
class MissionManager : public Engine::Component,
                       public Run::IDailySystem,
                       public Agents::WorkerMissionLauncher {
public:
    Agents::CrewManager* crewManager = nullptr;
    int forcedLaunchDay = 300;  // a mission may only start if it ends before this day
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Alerts::IAlertSink* alerts = nullptr;  // absent: alerts are skipped
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    MissionSiteList missionSites;  // filled with the default sites on creation when empty
    int launchTaskPriority = 8;
    // A pending launch still incomplete after this many days goes without the crew members
    // who have not reached the Command Core, so nobody waits for them for ever.
    int pendingLaunchLimitDays = 3;

    Engine::Event<> OnMissionsChanged;

    void Awake() override;

    // --- queries ---
    const std::vector<ActiveMission>& ActiveMissions() const { return _active; }
    const std::vector<PendingLaunch>& PendingLaunches() const { return _pending; }
    const MissionSiteList& MissionSites() const { return missionSites; }
    int CurrentDay() const { return _currentDay; }
    void SetCurrentDay(int day) { _currentDay = day; }
    float CollapsePressure() const { return _collapsePressure; }
    float CollapseEscalationModifier() const { return _collapseEscalationModifier; }
    int CompletedMissionCount() const { return _completedMissions; }
    int CompletedFuelRaidCount() const { return _completedFuelRaids; }
    int CompletedPersonnelExtractionCount() const { return _completedPersonnelExtractions; }
    // Reward units that found no room on the ship yet, by resource type; placed again each day.
    const std::array<int, Core::kResourceTypeCount>& UndeliveredRewards() const { return _undelivered; }

    bool TryGetSite(int siteId, const MissionSiteDefinition*& site) const;
    bool TryFindSiteByFocus(MissionFocus focus, const MissionSiteDefinition*& site) const;
    bool IsDurationAllowed(int siteId, int durationDays) const;
    std::vector<int> GetAllowedDurations(int siteId) const;
    bool CanLaunchMission(int durationDays) const;
    bool CanRequestMission(int durationDays, int assignedCrewCount) const;
    static float CrewRewardMultiplier(int crewCount);
    // The standable cells beside every Command Core, without repeats; false when there is none.
    bool TryGetAnyCommandWorkCells(std::vector<Engine::CellCoord>& workCells) const;
    // The first Command Core cell; without one the walkable floor cell nearest (0, 0, 0), and
    // (0, 0, 0) itself only when the ship has no walkable floor at all.
    Engine::CellCoord FindAnyCommandCellOrFallback() const;
    // Where returning and new crew stand: a launch cell beside the Command Core when there is
    // one (the core itself blocks walking), otherwise the drop cell's nearest walkable floor.
    Engine::CellCoord FindCrewArrivalCell() const;

    // Why a request would be refused, or empty when it would go ahead.
    std::string RequestRefusal(int siteId, int durationDays, const std::vector<Agents::CrewMember*>& selectedCrew) const;
    // Why the quick request of one crew member would be refused, or empty.
    std::string QuickRequestRefusal(int durationDays, MissionFocus focus) const;

    // --- requests ---
    // False with the reason when refused; the reason pointer may be null.
    bool RequestMissionFromSite(int siteId, int durationDays, const std::vector<Agents::CrewMember*>& selectedCrew,
                                std::string* reason = nullptr);
    bool RequestMission(int durationDays, MissionFocus focus, std::string* reason = nullptr);
    void LaunchMission(int durationDays, MissionFocus focus) { RequestMission(durationDays, focus); }
    bool CreatePersonalLaunchTask(PendingLaunch& plan, Agents::CrewMember& crew,
                                  const Jobs::WorkCellListPtr& workCells);
    void LaunchFromTask(const Jobs::JobTask& task, Agents::CrewMember& crew) override;
    void StartPendingMission(int planId);

    // --- the day ---
    void OnNewDay(int day);
    void OnDay(const Run::NewDay& day) override { OnNewDay(day.day); }

    // --- persistence ---
    void CaptureSaveState(MissionSaveState& out) const;
    void ApplySaveState(const MissionSaveState& in);

    // --- outcomes (public so that tests can drive one resolution at a time) ---
    void CompleteMission(const ActiveMission& mission);
    void SpawnReward(Core::ResourceType type, int amount, Engine::CellCoord near);
    void TriggerMinorSystemDamage();

private:
    enum class Severity { Minor, Moderate, Severe };

    PendingLaunch* FindPlan(int planId);
    void ReviewPendingLaunches();
    void ResolveLegacyMission(const ActiveMission& m);
    void ResolveFuelRaid(const ActiveMission& m, Engine::CellCoord dropCell);
    void ResolvePersonnelExtraction(const ActiveMission& m, Engine::CellCoord arrivalCell);
    int ApplyCrewScaledReward(int baseAmount, const ActiveMission& m) const;
    Severity RollSeverity(float u, float moderateChance, float severeChance) const;
    Agents::CrewMember* RandomAliveMember(const ActiveMission& m);
    void PlaceUndeliveredRewards();
    void PushAlert(const std::string& text, Alerts::AlertType type);
    int PlaceReward(Core::ResourceType type, int amount, Engine::CellCoord near);
    void DropFromPlan(PendingLaunch& plan, std::size_t index);
    Jobs::JobTaskPtr FindPostedLaunchTask(const PendingLaunch& plan, Agents::CrewMember& crew) const;
    bool EnsureLaunchTask(PendingLaunch& plan, std::size_t index);
    int CrewIndex(const Agents::CrewMember* crew) const;
    Agents::CrewMember* CrewAt(int index) const;
    bool IsTakenByAnotherPlan(const Agents::CrewMember* crew) const;
    std::vector<Agents::CrewMember*> EligibleCrew(const std::vector<Agents::CrewMember*>& selected) const;
    float U();

    std::vector<ActiveMission> _active;
    std::vector<PendingLaunch> _pending;
    int _nextPlanId = 1;
    DifficultyTuning _difficulty;
    float _collapsePressure = 0.0f;
    float _collapseEscalationModifier = 0.0f;
    int _completedMissions = 0;
    int _completedFuelRaids = 0;
    int _completedPersonnelExtractions = 0;
    int _currentDay = 0;
    std::array<int, Core::kResourceTypeCount> _undelivered{};
};

}  // namespace Tolvaran::Sim::Missions
