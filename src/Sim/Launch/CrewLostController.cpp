#include "Sim/Launch/CrewLostController.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Engine/Host.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Launch {

void CrewLostController::Update() {
    if (!_lost && IsCrewLost()) EndRun();
}

bool CrewLostController::IsCrewLost() const {
    if (!crewManager || crewManager->Crew().empty()) return false;
    if (launch && launch->Launched()) return false;
    // The roster's records, not its pawns: the pawns are placed a moment after the start.
    const auto& crew = crewManager->Crew();
    if (std::any_of(crew.begin(), crew.end(), [](const auto& m) { return m->IsAlive; })) return false;
    return !missionManager || missionManager->ActiveMissions().empty();
}

void CrewLostController::EndRun() {
    _lost = true;
    if (auto* time = GameTimeController::Instance(GetHost())) time->EndRun();
    else GetHost().time.timeScale = 0.0f;
    _summary = BuildSummary();
    GetHost().log.Info(CrewLostDebugText(_summary));
    if (finishedMark) finishedMark->MarkRunFinished("crewLost");
    if (screen) screen->Show(_summary);
}

// The record's losses in the order they happened; a roster member the record does not hold
// (no record in this scene) is added with today as the day.
CrewLostSummary CrewLostController::BuildSummary() const {
    CrewLostSummary summary;
    summary.day = dayClock ? dayClock->Day() : 0;
    if (record)
        for (const auto& loss : record->Losses()) summary.losses.push_back({loss.name, loss.day, loss.cause});
    for (const auto& member : crewManager->Crew()) {
        const bool listed = std::any_of(summary.losses.begin(), summary.losses.end(),
                                        [&](const CrewLostSummary::Loss& l) { return l.name == member->Name; });
        if (listed || member->IsAlive) continue;
        summary.losses.push_back({member->Name, summary.day, Agents::DeathCauseKey(member->CauseOfDeath())});
    }
    return summary;
}

void CrewLostController::OnMainMenu() {
    GetHost().time.timeScale = 1.0f;
    GetHost().scenes.LoadScene(mainMenuSceneName);
}

void CrewLostController::OnQuit() { GetHost().Quit(); }

}  // namespace Tolvaran::Sim::Launch
