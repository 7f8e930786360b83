#pragma once
#include <string>

#include "Engine/Component.h"
#include "Sim/Launch/CrewLostSummary.h"
#include "Sim/Launch/LaunchSeams.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::LifeSupport {
class LifeSupportRecord;
}
namespace Tolvaran::Sim::Missions {
class MissionManager;
}

namespace Tolvaran::Sim::Launch {

class LaunchController;

// Ends the run when its crew is lost: nobody on the roster alive and no mission under way
// (crew away are alive, and a mission out may still bring someone home, so the run goes on
// while one is out; crew coming home to a ship where everyone died carry the run on). Stops
// the game, marks the save slot finished and shows the summary. Sits after the record of life
// aboard in the frame, so the last loss is on the record when the summary reads it.
class CrewLostController : public Engine::Component {
public:
    const Agents::CrewManager* crewManager = nullptr;
    const Missions::MissionManager* missionManager = nullptr;
    const Phase1Manager* dayClock = nullptr;
    const LifeSupport::LifeSupportRecord* record = nullptr;  // absent: losses read from the roster
    const LaunchController* launch = nullptr;                 // a launched run cannot lose its crew
    ICrewLostScreen* screen = nullptr;                        // absent: the summary goes to the log
    IFinishedRunMark* finishedMark = nullptr;
    std::string mainMenuSceneName = "MainMenu";

    void Update() override;

    // Nobody alive on a roster that had crew, and no mission out.
    bool IsCrewLost() const;
    bool CrewLost() const { return _lost; }
    const CrewLostSummary& Summary() const { return _summary; }

    void OnMainMenu();
    void OnQuit();

private:
    void EndRun();
    CrewLostSummary BuildSummary() const;

    bool _lost = false;
    CrewLostSummary _summary;
};

}  // namespace Tolvaran::Sim::Launch
