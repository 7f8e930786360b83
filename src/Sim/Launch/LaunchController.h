#pragma once
#include <string>

#include "Core/ResourceType.h"
#include "Engine/Component.h"
#include "Sim/Launch/LaunchScore.h"
#include "Sim/Launch/LaunchSeams.h"
#include "Sim/Launch/LaunchSummary.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core {
class ResourceBank;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}

namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::Sim::Missions {
class MissionManager;
}

namespace Tolvaran::Sim::Launch {

// Ends the run: launches by hand once the checklist passes, or regardless of it on the day
// clock's forced-launch event; stops the game for good, scores the ship, marks the save slot
// finished and fades in the summary.
class LaunchController : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Phase1Manager* phase1 = nullptr;
    Agents::CrewManager* crewManager = nullptr;
    const Missions::MissionManager* missionManager = nullptr;
    const Core::ResourceBank* resourceBank = nullptr;
    const Core::Resources::ResourceWorld* resourceWorld = nullptr;
    LaunchShipReadings readings;
    ILaunchSummaryScreen* summaryRoot = nullptr;  // absent: the summary goes to the log
    ILaunchFadeOverlay* fadeOverlay = nullptr;    // absent: no fade
    IFinishedRunMark* finishedMark = nullptr;     // absent: the save slot is left as it is
    float fadeSeconds = 0.6f;
    int launchFuelCostBaseline = 100;
    std::string mainMenuSceneName = "MainMenu";

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The player's launch: the checklist's message, launching when it passed.
    std::string TryLaunch();
    void ForceLaunch();
    void LaunchNow(bool forced);
    LaunchSummary CalculateSummary(bool forced) const;
    LaunchScoreInputs GatherScoreInputs(bool forced) const;
    float GetTotalResource(Core::ResourceType type) const;

    bool Launched() const { return _launched; }
    const LaunchSummary& Summary() const { return _summary; }
    bool SummaryShown() const { return _summaryShown; }

    void OnMainMenu();
    void OnQuit();

private:
    void StepSummaryRoutine();
    void ShowSummary();

    bool _launched = false;
    LaunchSummary _summary;
    bool _routineRunning = false;
    bool _summaryShown = false;
    float _fadeStart = 0.0f;
    float _fadeElapsed = 0.0f;
    int _forcedLaunchHandle = 0;
};

}  // namespace Tolvaran::Sim::Launch
