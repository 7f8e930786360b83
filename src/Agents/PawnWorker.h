#pragma once
#include <string>
#include <unordered_map>

#include "Agents/OxygenSeams.h"
#include "Agents/PawnWorkerSeams.h"
#include "Agents/WorkerContext.h"
#include "Agents/WorkerFlightState.h"
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Jobs/JobTask.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
class ResourceStack;
}  // namespace Tolvaran::Core::Resources
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Agents {

class BreathableAirMap;
struct CrewMember;
class PawnAgent;
class PawnInventory;
class PawnFloatLabel;

// Drives one crew member on the ship. Each frame it looks after mental breaks and hunger, then
// either works on the task it holds (walk to the work cell, work it down, complete it or give it
// up) or, when idle, drops what it carries, posts its own needs tasks and claims the best task
// from the job board. Lives on the pawn next to its PawnAgent, PawnInventory and PawnFloatLabel.
//
// The frame loop, task execution, completion, hauling and personal needs live in separate
// source files (PawnWorker*.cpp).
class PawnWorker : public Engine::Component {
public:
    enum class SleepSpotType { Bed = 0, Dorm = 1, Floor = 2 };
    struct SleepSpot {
        Engine::CellCoord cell;
        SleepSpotType type = SleepSpotType::Floor;
    };

    float workSpeed = 1.0f;
    float breathableThreshold = 0.6f;
    const WorkerCropCatalogue* cropDb = nullptr;
    WorkerHarvestLog* harvestLog = nullptr;
    float minCommitSeconds = 2.0f;
    Engine::CellCoord fallbackDropCell{0, 0, 0};  // reserved; nothing reads it
    float eatUrgentThreshold = 0.2f;
    float eatNormalThreshold = 0.35f;
    // The three break settings are overwritten from the run's difficulty by Initialise.
    float moraleBreakThreshold = 0.3f;
    float breakDurationMinSeconds = 20.0f;
    float breakDurationMaxSeconds = 60.0f;

    static constexpr float kSleepThreshold = 0.25f;

    // Called by the crew roster right after the pawn is placed (see WorkerContext).
    void Initialise(const WorkerContext& context);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    CrewMember* CrewData() const { return _crew; }
    const Jobs::JobTaskPtr& CurrentTask() const { return _task; }
    int PawnId() const { return _pawnId; }
    PawnAgent* Pawn() const { return _pawn; }
    PawnInventory* Inventory() const { return _inv; }

    // Applies the effect of a finished task; false when it could not be done.
    bool CompleteTask(const Jobs::JobTaskPtr& t);
    // Moves the held task to another of its work cells that can be reached.
    bool TryReassignWorkCell();
    bool StepOffBlockingFootprint(Jobs::JobTask& t);
    // Shows `msg` over the pawn for 1.6 seconds.
    void Say(const std::string& msg, Engine::Color color);

    // Hauling: one frame of a supply haul / cargo haul; true when the haul is finished.
    bool TickHaul(Jobs::JobTask& t);
    bool TickCargoHaul(Jobs::JobTask& t);
    bool EnsurePathTo(Engine::CellCoord target);
    bool TryReassignHaulDropCell(Jobs::JobTask& t);
    bool TryReassignCargoDropCell(Jobs::JobTask& t);
    void ForceDropCarriedHere(Jobs::JobTask& t);
    void UnreservePickup(const Jobs::JobTask* t);
    // Puts everything carried on the floor near the pawn; true when done for now.
    bool TryDumpInventory();

    // Personal needs.
    void EnsurePersonalEatTask();
    // The needs check; true when it posted a sleep task or started a break.
    bool TryEnqueuePersonalNeedsTask();
    bool TryFindNearestReachableFoodCell(Engine::CellCoord& cell);
    bool TryFindAdjacentStandCell(Engine::CellCoord foodCell, Engine::CellCoord& standCell);
    bool TryFindSleepSpot(SleepSpot& spot);
    bool TryGetAssignedBedSpot(SleepSpot& spot);
    bool TryFindAndClaimUnassignedBed(SleepSpot& spot);
    bool TryFindDormTile(SleepSpot& spot);
    bool TryFindNearestReachableBreathableTile(Engine::CellCoord from, int maxRadius, Engine::CellCoord& found);
    bool IsBreathableCell(Engine::CellCoord c) const;
    void RefreshSuitVisual();

    // Breathable air (PawnWorkerBackToAir.cpp): heading back before the suit runs out.
    bool IsHeadingBackToAir() const { return _air.returning; }
    bool IsCutOffFromAir() const { return _air.cutOff; }
    // Whether the suit covers the task there and back (always, for a task in breathable air).
    bool SuitCovers(const Jobs::JobTask& t);

    // Writes one diagnostic line about this worker, at most once per second.
    void DebugState(const std::string& label);

    // What the worker is in the middle of, and back: a loaded run's workers carry on with the
    // saved tasks, walks and timers under their saved pawn ids.
    WorkerFlightState CaptureFlight() const;
    void ApplyFlight(const WorkerFlightState& state);
    // Takes the saved pawn id (the board knows a worker aboard by it).
    void TakePawnId(int pawnId);

    // Timers a test may want to read.
    float TaskCommitUntil() const { return _taskCommitUntil; }
    float DumpRetryAt() const { return _dump.retryAt; }
    float DumpNextAttemptAt() const { return _dump.nextAttemptAt; }
    int HaulPathFails() const { return _haul.pathFails; }

private:
    // Frame loop (PawnWorkerLoop.cpp).
    bool CheckWiring();
    float Now() const;
    void UpdateBreakState(float now);
    bool HandleBreak(float now);
    void HandleHunger(float now);
    void RunIdle(float now);
    bool TryClaimPublicTask(float now);
    bool ClaimPersonal(Jobs::TaskType type, float now);
    void ReleaseAndDropHeld();
    void DropTask();
    void FinishTask();
    bool IsOwnNeedsTask(const Jobs::JobTask& t) const;
    static bool IsHaul(const Jobs::JobTask& t);
    Grid::GridData* ShipGrid() const;

    // Back to air (PawnWorkerBackToAir.cpp). True when the frame ends here.
    bool TracksAir();
    bool KeepBreathing(float now);
    bool MustHeadBackToAir();
    void StartBackToAir();
    void WalkBackToAir(float now);
    float SuitSecondsLeft() const;
    int StepsToAirFromTask(const Jobs::JobTask& t);
    float SecondsToWalk(int steps) const;

    // Task execution (PawnWorkerExecute.cpp).
    void ExecuteTask(float now);
    void ExecuteWorkTask(float now);
    void WalkToWorkCell(float now);
    // Drops the crew member's own meal for good: its food is gone or out of reach.
    void AbandonMeal();
    void WorkOnCell();

    // Completion (PawnWorkerComplete.cpp, PawnWorkerTrays.cpp). Each kind of task finishes
    // through one step, found in the table of FindCompletionStep: a new kind of task adds one
    // row there and one Complete... function here.
    using CompletionStep = bool (PawnWorker::*)(const Jobs::JobTask&);
    static CompletionStep FindCompletionStep(Jobs::TaskType type);
    bool CompleteBuild(const Jobs::JobTask& t);
    bool CompleteDeconstruct(const Jobs::JobTask& t);
    bool CompleteRepairHull(const Jobs::JobTask& t);
    bool CompleteExtinguish(const Jobs::JobTask& t);
    bool CompleteHaul(const Jobs::JobTask& t);
    bool CompleteEat(const Jobs::JobTask& t);
    bool CompleteSleep(const Jobs::JobTask& t);
    bool CompleteLaunchMission(const Jobs::JobTask& t);
    bool CompleteTrayTask(const Jobs::JobTask& t);
    bool PlantTray(Engine::CellCoord cell, bool botched);
    bool MaintainTray(Engine::CellCoord cell, bool botched);
    bool HarvestTray(Engine::CellCoord cell, bool botched);
    void AwardConstructionXP(int amount);
    void AwardAgricultureXP(int amount);
    void ShowXpLabel(int amount);
    void ShowBotchLabel();

    // Hauling helpers (PawnWorkerHaul*.cpp).
    bool HaulPickupStep(Jobs::JobTask& t);
    bool HaulDeliveryStep(Jobs::JobTask& t);
    bool HaulTakeAtPickup(Jobs::JobTask& t, Core::Resources::ResourceStack& stack);
    bool CargoDeliveryStep(Jobs::JobTask& t);
    bool CargoPickupStep(Jobs::JobTask& t);
    bool CargoPickupStillValid(const Jobs::JobTask& t) const;
    bool CargoPlaceAtDrop(Jobs::JobTask& t);
    void FollowHaulPath(const Jobs::JobTask& t);
    int PickUpInto(Jobs::JobTask& t, Core::Resources::ResourceStack& stack);
    void AbandonAndRemove(Jobs::JobTask& t, bool unreserve);
    void AbandonWithCooldown(Jobs::JobTask& t, float seconds, bool unreserve, bool stopWalking);
    Core::Resources::ResourceStack* StackAt(Engine::CellCoord cell) const;
    void UnreserveStackAt(Engine::CellCoord cell, int units) const;

    // Personal needs helpers (PersonalNeeds*.cpp).
    bool IsReachable(Engine::CellCoord cell);
    bool IsStandableStructure(Engine::CellCoord cell) const;
    void PostEatTask(Engine::CellCoord foodCell, Engine::CellCoord standCell, int priority);
    void PostSleepTask(const SleepSpot& spot);
    void LogEatNeed();
    bool StartBreakIfLow(float now);

    // A task's walk to its work cell: when to search for a path again, and failures in a row.
    struct WalkState {
        float nextRepathTime = 0.0f;
        int failedAttempts = 0;
    };
    // A supply haul's walks between stack and blueprint.
    struct HaulState {
        int pathFails = 0;
        float nextRepathTime = 0.0f;
    };
    // Putting down what the pawn still carries when it has nothing to do.
    struct DumpState {
        Engine::CellCoord target = Engine::CellCoord::None();
        Core::ResourceType targetType = Core::ResourceType::Alloys;
        float retryAt = 0.0f;
        std::unordered_map<Engine::CellCoord, float> bannedUntil;  // drop cells barred until a game time
        float nextAttemptAt = 0.0f;
    };
    // When the worker next looks at its needs, and when it may show its need and XP labels.
    struct NeedTimers {
        float nextCheck = 0.0f;
        float nextStarvingLabelAt = 0.0f;
        float suppressXpLabelUntil = 0.0f;
    };

    // Going back to breathable air.
    struct AirState {
        bool returning = false;
        bool cutOff = false;
        float nextPlanAt = 0.0f;
    };

    PawnAgent* _pawn = nullptr;
    Jobs::JobManager* _jobs = nullptr;
    Construction::BuildController* _build = nullptr;
    CrewMember* _crew = nullptr;
    WorkerMissionLauncher* _mission = nullptr;
    const IRoomOxygen* _oxygenSim = nullptr;
    const WorkerZones* _zones = nullptr;
    Jobs::JobTaskPtr _task;
    int _pawnId = 0;
    WorkerFireControl* _fireSim = nullptr;
    WalkState _walk;
    HaulState _haul;
    bool _wasOnBreak = false;
    DumpState _dump;
    float _taskCommitUntil = 0.0f;
    Core::Resources::ResourceWorld* _resourceWorld = nullptr;
    PawnInventory* _inv = nullptr;
    NeedTimers _needs;
    PawnFloatLabel* _floatLabel = nullptr;
    float _debugNext = 0.0f;
    BreathableAirMap* _airMap = nullptr;
    float _suitDrainPerSecond = 0.0f;
    AirState _air;
};

}  // namespace Tolvaran::Agents
