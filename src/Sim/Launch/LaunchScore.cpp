/*
 * Scores a launch: ScoreLaunch takes one set of input figures, runs a helper for each of the five
 * sub-scores, weighs them into an overall score and derives the band and closing text from the
 * result. The helpers read only the inputs and keep no state, so they can run in any order. The
 * text functions work the other way round and read only a finished LaunchSummary, which is why the
 * scores have to be stored before the band and closing text are chosen.
 */
#include "Sim/Launch/LaunchScore.h"

#include <algorithm>

#include "Engine/Format.h"

namespace Tolvaran::Sim::Launch {

namespace {

float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
// A zero denominator gives 0, so a ship without floor or walls earns no points for that share
// instead of spreading an infinity or NaN through the score.
float Ratio(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

// With 80 of 100 floor cells in rooms, 10 of 40 walls reinforced and one leaking room this gives
// 30 + 32 + 5 - 5 = 62. As long as each share is at most 1, a ship without leaks tops out at 90.
float StructuralScore(const LaunchScoreInputs& in) {
    float base = in.wallCells >= 1 ? 30.0f : 0.0f;
    float rooms = 40.0f * Ratio(static_cast<float>(in.roomFloorCells), static_cast<float>(in.floorCells));
    float reinforced = 20.0f * Ratio(static_cast<float>(in.reinforcedWalls), static_cast<float>(in.wallCells));
    return Clamp(base + rooms + reinforced - 5.0f * static_cast<float>(in.leakingRooms), 0.0f, 100.0f);
}

// The parts can reach 40, 44, 48, 24 and 10 points, 166 together, so plenty of one supply can make
// up for a lack of another before the final clamp to 100.
float LifeSupportScore(const LaunchScoreInputs& in) {
    // At least one person is assumed, which keeps the divisions below defined when nobody is
    // alive.
    float perCrew = static_cast<float>(std::max(1, in.aliveCrew));
    float roomCells = static_cast<float>(std::max(1, in.roomFloorCells));
    // 10 raw food per head earns 20 points; from 20 per head on it stays at 40.
    float food = 20.0f * Clamp(in.rawFoodOnGrid / perCrew / 10.0f, 0.0f, 2.0f);
    // Only oxygen above 0.6 per tile counts, spread over the room cells and shared by the crew. An
    // average of 0.8 in 50 cells with 10 crew gives 0.2 * 50 / 10 = 1, so 22 points.
    float oxygen = 22.0f * Clamp(std::max(0.0f, in.averageOxygenPerTile - 0.6f) * roomCells / perCrew, 0.0f, 2.0f);
    float waterRatio = in.storedWater / perCrew / 10.0f;
    float water = waterRatio < 0.0f ? 0.0f : 24.0f * std::min(2.0f, waterRatio);
    float power = in.powerAvailable ? 24.0f : 0.0f;
    float hydro = 5.0f * std::min(2.0f, static_cast<float>(in.hydroCells) / perCrew);
    return Clamp(food + oxygen + water + power + hydro, 0.0f, 100.0f);
}

// Mean morale is the starting value and the deductions add up: morale 80 with one crew member
// breaking, one injured and one death gives 80 - 5 - 10 - 15 = 50.
float CrewStabilityScore(const LaunchScoreInputs& in) {
    float score = in.meanMorale100 - 5.0f * static_cast<float>(in.breakingCrew) -
                  10.0f * static_cast<float>(in.injuredCrew) - 15.0f * static_cast<float>(in.totalDeaths);
    return Clamp(score, 0.0f, 100.0f);
}

float ResourceReadinessScore(const LaunchScoreInputs& in) {
    // Alloys and electronics share one cap: every 20 units of either earn a point, and 1000
    // together reach the 50.
    float materials = Clamp((in.alloys + in.electronics) / 20.0f, 0.0f, 50.0f);
    // Only fuel beyond the launch cost counts. With a baseline of 100, 150 fuel earns 25 points
    // and 200 or more earns 50.
    float fuel = Clamp((in.fuel - static_cast<float>(in.launchFuelCostBaseline)) * 0.5f, 0.0f, 50.0f);
    return Clamp(materials + fuel, 0.0f, 100.0f);
}

float CollapseScore(const LaunchScoreInputs& in) {
    // Each day after day 250 costs one point. 270 days, 3 fuel raids and 2 extractions give 100 -
    // 24 - 6 - 20 = 50.
    float late = static_cast<float>(std::max(0, in.totalDays - 250));
    float score = 100.0f - 8.0f * static_cast<float>(in.fuelRaids) - 3.0f * static_cast<float>(in.personnelExtractions) - late;
    return Clamp(score, 0.0f, 100.0f);
}

}  // namespace

LaunchSummary ScoreLaunch(const LaunchScoreInputs& in) {
    LaunchSummary s;
    s.Forced = in.forced;
    s.TotalDays = in.totalDays;
    // Returning here leaves the band and the closing text empty as well as the scores at 0, so
    // such a summary has no rating at all, not the lowest one.
    if (!in.hasGrid) return s;

    s.StructuralScore = StructuralScore(in);
    s.LifeSupportScore = LifeSupportScore(in);
    s.CrewStabilityScore = CrewStabilityScore(in);
    s.ResourceReadinessScore = ResourceReadinessScore(in);
    s.CollapseScore = CollapseScore(in);
    // The weights add up to 1, so only the multiplier can push the result past 100. Sub-scores of
    // 60, 80, 50, 40 and 70 give 15 + 24 + 10 + 6 + 7 = 62.
    float weighted = 0.25f * s.StructuralScore + 0.30f * s.LifeSupportScore + 0.20f * s.CrewStabilityScore +
                     0.15f * s.ResourceReadinessScore + 0.10f * s.CollapseScore;
    s.OverallScore = Clamp(weighted * in.launchScoreMultiplier, 0.0f, 100.0f);

    s.RatingBand = GetRatingBand(s.OverallScore);
    s.FinalCrewCount = in.aliveCrew;
    s.TotalDeaths = in.totalDeaths;
    s.MissionsCompleted = in.missionsCompleted;
    s.FuelRaids = in.fuelRaids;
    s.HydroTiles = in.hydroCells;
    // Combines the best oxygen average with the room floor count given for the launch, not the
    // count from when that best was reached.
    s.LargestO2Surplus = in.maxAverageOxygenPerTile * static_cast<float>(std::max(1, in.roomFloorCells));
    // Has to follow the scores above, since BuildFlavor picks its text from them.
    s.FlavorText = BuildFlavor(s);
    return s;
}

// The bounds are tested from the top down and belong to the higher band: 70 is "Viable Exodus",
// anything just below it "Fragile Escape".
std::string GetRatingBand(float score) {
    if (score >= 95.0f) return "Ark Prime";
    if (score >= 85.0f) return "Stellar Departure";
    if (score >= 70.0f) return "Viable Exodus";
    if (score >= 50.0f) return "Fragile Escape";
    if (score >= 30.0f) return "Desperate Launch";
    return "Doomed Trajectory";
}

// The first match wins, so the order matters. Life support 75 and crew 70 alone weigh 22.5 + 14 =
// 36.5, so even a launch scoring under 40 overall can get the first text.
std::string BuildFlavor(const LaunchSummary& s) {
    if (s.LifeSupportScore >= 75.0f && s.CrewStabilityScore >= 70.0f)
        return "The Skyvane leaves orbit steady and prepared. Within its hull, a disciplined crew carries forward the "
               "quiet hope of continuity.";
    if (s.CollapseScore >= 70.0f && s.StructuralScore < 60.0f)
        return "The Skyvane escapes the dying timeline, though its frame still bears the marks of haste.";
    if (s.OverallScore < 40.0f)
        return "The launch succeeds by will more than design. Every subsystem hums with strain, and survival remains "
               "uncertain.";
    return "The Skyvane climbs free of a collapsing world, carrying a fragile but real chance at continuity.";
}

std::string LaunchTypeText(const LaunchSummary& s) { return s.Forced ? "FORCED LAUNCH" : "MANUAL LAUNCH"; }

std::string OverallScoreText(const LaunchSummary& s) {
    return Engine::Format("Overall Score: {0:0} / 100", {s.OverallScore});
}

// The collapse figure is higher the less pressure there was: a scored launch shows 100 there with
// no fuel raids, no extractions and at most 250 days.
std::string BreakdownText(const LaunchSummary& s) {
    return Engine::Format("Structural Integrity: {0:0}\n", {s.StructuralScore}) +
           Engine::Format("Life Support Stability: {0:0}\n", {s.LifeSupportScore}) +
           Engine::Format("Crew Stability: {0:0}\n", {s.CrewStabilityScore}) +
           Engine::Format("Resource Readiness: {0:0}\n", {s.ResourceReadinessScore}) +
           Engine::Format("Collapse Pressure: {0:0}\n", {s.CollapseScore});
}

std::string InfoText(const LaunchSummary& s) {
    return Engine::Format("Final Crew Count: {0}\n", {s.FinalCrewCount}) +
           Engine::Format("Total Crew Deaths: {0}\n", {s.TotalDeaths}) +
           Engine::Format("Total Missions Completed: {0}\n", {s.MissionsCompleted}) +
           Engine::Format("Fuel Raids Conducted: {0}\n", {s.FuelRaids}) +
           Engine::Format("Total Hydro Tiles: {0}\n", {s.HydroTiles}) +
           Engine::Format("Largest O2 Surplus Achieved: {0:0.0}\n", {s.LargestO2Surplus}) +
           Engine::Format("Total Days to Launch: {0}\n", {s.TotalDays});
}

// For a summary made without a grid the band prints as empty brackets and nothing follows the last
// line break.
std::string BuildSummaryDebugText(const LaunchSummary& s) {
    return std::string("[Launch Summary] ") + (s.Forced ? "FORCED" : "MANUAL") + "\n" +
           Engine::Format("Overall: {0:0} ({1})\n", {s.OverallScore, s.RatingBand}) +
           Engine::Format("Structure {0:0} | Life {1:0} | Crew {2:0} | ",
                          {s.StructuralScore, s.LifeSupportScore, s.CrewStabilityScore}) +
           Engine::Format("Resources {0:0} | Collapse {1:0}\n", {s.ResourceReadinessScore, s.CollapseScore}) +
           Engine::Format("Crew {0} alive, Deaths {1}, Missions {2}, Fuel Raids {3}, ",
                          {s.FinalCrewCount, s.TotalDeaths, s.MissionsCompleted, s.FuelRaids}) +
           Engine::Format("Hydro {0}, Max O2 Surplus {1:0.0}, Days {2}\n", {s.HydroTiles, s.LargestO2Surplus, s.TotalDays}) +
           s.FlavorText;
}

}  // namespace Tolvaran::Sim::Launch
