#pragma once
#include <string>

namespace Tolvaran::Sim::Launch {

// The scored end of a run: five sub-scores in [0, 100], the weighted overall score, its band,
// a closing text and the run's statistics.
struct LaunchSummary {
    bool Forced = false;
    float StructuralScore = 0.0f;
    float LifeSupportScore = 0.0f;
    float CrewStabilityScore = 0.0f;
    float ResourceReadinessScore = 0.0f;
    float CollapseScore = 0.0f;
    float OverallScore = 0.0f;
    std::string RatingBand;
    std::string FlavorText;
    int FinalCrewCount = 0;
    int TotalDeaths = 0;
    int MissionsCompleted = 0;
    int FuelRaids = 0;
    int HydroTiles = 0;
    float LargestO2Surplus = 0.0f;
    int TotalDays = 0;
};

}  // namespace Tolvaran::Sim::Launch
