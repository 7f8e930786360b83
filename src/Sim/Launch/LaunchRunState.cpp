/*
 * Tells the state hash and the run report how the run stands, reading both controllers at each
 * call and keeping no copy of its own. Outcome asks about the launch first, so a run with both a
 * launch and a lost crew is reported as "launched".
 */
#include "Sim/Launch/LaunchRunState.h"

#include "Run/StateHasher.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Launch/LaunchController.h"

namespace Tolvaran::Sim::Launch {

bool LaunchRunState::RestoreState(const Engine::Json&, std::string& reason) {
    reason = "the launch is not saved yet";
    return false;
}

std::string LaunchRunState::Outcome() const {
    if (_launch.Launched()) return "launched";
    if (_crewLost && _crewLost->CrewLost()) return "crewLost";
    return "running";
}

void LaunchRunState::AddToStateHash(Run::StateHasher& hash) const {
    hash.AddInt(_launch.Launched() ? 1 : 0);
    // Both flags are hashed separately, even where Outcome would name just the launch. A null
    // _crewLost adds 0, the same as a crew that is not lost.
    hash.AddInt(_crewLost && _crewLost->CrewLost() ? 1 : 0);
}

void LaunchRunState::AddToRunReport(Engine::Json& report) const {
    report["outcome"] = Outcome();
    // Until the launch the summary holds only its defaults, so the report leaves the scores out.
    if (!_launch.Launched()) return;
    const LaunchSummary& s = _launch.Summary();
    report["launch"] = {{"forced", s.Forced},
                        {"structural", s.StructuralScore},
                        {"lifeSupport", s.LifeSupportScore},
                        {"crewStability", s.CrewStabilityScore},
                        {"resourceReadiness", s.ResourceReadinessScore},
                        {"collapse", s.CollapseScore},
                        {"overall", s.OverallScore},
                        {"band", s.RatingBand},
                        {"crew", s.FinalCrewCount},
                        {"deaths", s.TotalDeaths},
                        {"missions", s.MissionsCompleted},
                        {"fuelRaids", s.FuelRaids},
                        {"hydroTiles", s.HydroTiles},
                        {"largestO2Surplus", s.LargestO2Surplus},
                        {"days", s.TotalDays}};
}

}  // namespace Tolvaran::Sim::Launch
