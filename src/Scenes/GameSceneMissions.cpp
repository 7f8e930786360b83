/*
 * Makes the mission and launch systems, ties them to each other and the crew, and gives the launch
 * its readings of the ship. Each reading is stored as a callable, so it looks at the ship when
 * called and not when it is wired. The leak count can be set at once because the rooms already
 * exist; the rest waits for a second call, since the air model is made after the launch.
 */
#include "Scenes/GameSceneMissions.h"

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Scene.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Scenes {

GameSceneMissions AddMissionsAndLaunch(Engine::Scene& scene, Construction::BuildController& build, Agents::CrewManager& crew,
                                       Jobs::JobManager& jobs, Sim::Phase1Manager& phase1,
                                       Sim::ShipSimBootstrap& shipSim) {
    GameSceneMissions out;
    auto& missions = scene.CreateObject("Missions").AddComponent<Sim::Missions::MissionManager>();
    missions.crewManager = &crew;
    missions.build = &build;
    missions.jobs = &jobs;
    missions.resourceWorld = build.resourceWorld;
    // Taken once, so the clock's day must be final before this call.
    missions.forcedLaunchDay = phase1.forcedLaunchDay;  // both end the run on the same day
    // alerts: the alert stack, handed over once the screen has it
    crew.missionManager = &missions;  // workers finish their launch tasks through it
    out.missions = &missions;

    auto& launch = scene.CreateObject("Launch").AddComponent<Sim::Launch::LaunchController>();
    launch.build = &build;
    launch.phase1 = &phase1;
    launch.crewManager = &crew;
    launch.missionManager = &missions;
    launch.resourceBank = build.resourceBank;
    launch.resourceWorld = build.resourceWorld;
    // Counts rooms, not leaks: the comparison adds 1 for a room with at least one leaking edge, so
    // rooms with 0, 3 and 1 give 2.
    launch.readings.leakingRoomCount = [&shipSim] {
        int leaking = 0;
        for (const auto& [id, room] : shipSim.Rooms()) leaking += room.LeakEdges > 0;
        return leaking;
    };
    //   readings.averageOxygenPerTile, maxAverageOxygenPerTile   the oxygen model (not yet)
    //   readings.storedWater                                      the water system (not yet)
    //   readings.powerAvailable                                   the power system (not yet)
    out.launch = &launch;
    return out;
}

void ConnectLaunchReadings(Sim::Launch::LaunchController& launch, const Sim::LifeSupport::OxygenSim* oxygen,
                           const Sim::Utilities::PowerSystem* power, const Sim::Utilities::WaterSystem* water) {
    // The pointers are captured by value because the callables outlive this call. A null system
    // leaves its callables untouched.
    if (oxygen) {
        launch.readings.averageOxygenPerTile = [oxygen] { return oxygen->AverageOxygenPerTile(); };
        launch.readings.maxAverageOxygenPerTile = [oxygen] { return oxygen->MaxAverageOxygenPerTile(); };
    }
    if (power)
        launch.readings.powerAvailable = [power] {
            // Generation and storage count together, and the small margin ignores rounding
            // leftovers: 0 produced plus 2 from discharge is true, 0 plus 0.00005 is false.
            auto summary = power->GetGlobalSummary();
            return summary.producedRemaining + summary.dischargeRemaining > 0.0001f;
        };
    if (water) launch.readings.storedWater = [water] { return water->GetGlobalSummary().stored; };
}

}  // namespace Tolvaran::Scenes
