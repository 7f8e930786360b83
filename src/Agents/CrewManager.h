#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Agents/BreathableAirMap.h"
#include "Agents/CrewManagerPawnTemplate.h"
#include "Agents/OxygenSeams.h"
#include "Agents/CrewMember.h"
#include "Agents/SavedCrewMember.h"
#include "Agents/PawnWorkerSeams.h"
#include "Construction/BuildControllerSeams.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Run/DailySystem.h"
#include "Run/PendingSaveSeams.h"

struct CrewMemberData;

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Engine {
class GridLayout;
class SceneObject;
class TileLayer;
}  // namespace Tolvaran::Engine
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Agents {

class PawnAgent;

// The crew roster: owns the crew member records of the run and one pawn per crew member on
// the ship. Builds the roster from the crew chosen at run setup, places the pawns when the
// game scene starts, settles the crew's needs once a day and kills those whose hunger or
// breath runs out. Missions move crew off and back onto the ship through it.
class CrewManager : public Engine::Component, public Construction::IBuildCrew, public Run::IDailySystem {
public:
    using CrewList = std::vector<std::unique_ptr<CrewMember>>;
    using RuntimeList = std::vector<Agents::CrewRuntime>;

    const IRoomOxygen* oxygenSim = nullptr;
    WorkerFireControl* fireSim = nullptr;  // handed to workers
    Engine::TileLayer* floorTileLayer = nullptr;
    int startingCrew = 6;  // crew size when run setup chose none; afterwards the roster size
    Engine::GridLayout* gridLayout = nullptr;
    Construction::BuildController* build = nullptr;  // construction: gives the grid the pawns stand on
    const Grid::GridData* grid = nullptr;     // set: this grid instead of construction's
    PawnTemplate pawnTemplate;
    Engine::SceneObject* pawnParent = nullptr;  // null: the roster's own object
    // Handed to workers.
    Jobs::JobManager* jobManager = nullptr;
    WorkerMissionLauncher* missionManager = nullptr;
    const WorkerZones* zoneManager = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    float hungerDecayPerDay = 0.04f;
    float sleepDecayPerDay = 0.02f;
    // Suits drain outside breathable air and refill inside it by the second of game time (not
    // only at the day's settlement), so a crew member can go back to air and come out again.
    float suitDrainPerDay = 0.25f;
    float suitRechargePerDay = 4.0f;  // an empty suit is full again after a quarter of a day
    float secondsPerDay = 18.0f;      // the day clock's day
    float breathLossWhenSuitEmpty = 0.35f;
    float breathableThreshold = 0.6f;
    // Absent: a save is never pending and the pawns are always placed.
    const IPendingSaveLoader* saveLoader = nullptr;

    static constexpr float kSpawnDelaySeconds = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;

    const CrewList& Crew() const { return _crew; }
    const RuntimeList& CrewRuntime() const { return _runtime; }
    int TotalDeaths() const { return _totalDeaths; }
    int AliveCount() const;
    std::vector<Construction::BuildCrewPosition> ActiveCrewPositions() const override;

    void SpawnPawns();
    PawnAgent* GetPawnFor(const CrewMember* crew) const;
    Agents::CrewRuntime* FindRuntime(const CrewMember* crew);

    // The daily needs step; the day clock calls it once per day.
    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }
    // Drains or refills every suit aboard for `gameSeconds` of game time (each frame's share).
    void TickSuits(float gameSeconds);

    // Suits and air (CrewManagerSuits.cpp). A member away, dead or without a pawn is never
    // outside air; one outside has SuitSecondsLeft of game time before the suit is empty
    // (+infinity in breathable air, 0 once empty).
    bool IsOutsideBreathableAir(const CrewMember& m) const;
    float SuitSecondsLeft(const CrewMember& m) const;
    float SuitDrainPerSecond() const;
    float SuitRefillPerSecond() const;
    // How far each cell lies from breathable air; shared by the workers.
    BreathableAirMap& AirMap();
    // Logs "<name> (<id>) has died. Reason: <reason>". Without a cause it is the need that ran out.
    bool KillCrewMember(CrewMember* m, const std::string& reason, DeathCause cause = DeathCause::None);

    CrewMember* GetFirstAvailableCrew() const;
    void SetCrewOnMission(CrewMember* crew, bool onMission, std::optional<Engine::CellCoord> returnCell = std::nullopt);
    void AssignBed(CrewMember* m, Engine::CellCoord bedCell);
    void ApplyShipMorale(float delta, bool includeOnMission);
    void ApplyInjury(CrewMember* crew, int days, float workSpeedMultiplier);
    CrewMember* CreateAndSpawnRandomCrew(Engine::CellCoord spawnCell);
    Engine::CellCoord ResolveSpawnCell(Engine::CellCoord desired) const;

    // Saving and loading (CrewManagerSaveState.cpp): every member in roster order, and back.
    // A load replaces the roster and its pawns; members aboard and alive get a new pawn on
    // their saved cell when they can stand there, else on the first cell they can.
    void CaptureSaveState(std::vector<SavedCrewMember>& out) const;
    void ApplySaveState(const std::vector<SavedCrewMember>& saved, int totalDeaths);

private:
    void CreateRoster();
    void CreateStartingCrew(const std::vector<CrewMemberData>& chosen);
    void CreateDefaultCrew(int count);
    void TickNeeds(Agents::CrewRuntime& entry);
    bool InBreathableAir(const Agents::CrewRuntime& entry) const;
    const Agents::CrewRuntime* FindRuntime(const CrewMember* crew) const;
    bool CanBuildPawns() const;
    const Grid::GridData* ShipGrid() const;
    PawnAgent* CreatePawn(CrewMember& member, Engine::CellCoord cell);

    CrewList _crew;
    RuntimeList _runtime;
    int _totalDeaths = 0;
    float _baseHungerDecayPerDay = 0.04f;
    BreathableAirMap _airMap;
};

}  // namespace Tolvaran::Agents
