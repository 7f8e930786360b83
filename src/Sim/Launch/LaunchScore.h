#pragma once
#include <string>

#include "Sim/Launch/LaunchSummary.h"

namespace Tolvaran::Sim::Launch {

// The figures of the ship, crew, resources and missions at the launch that the score reads.
struct LaunchScoreInputs {
    bool forced = false;
    int totalDays = 0;
    bool hasGrid = false;  // without a ship grid nothing but Forced and TotalDays is scored

    int floorCells = 0;       // F: cells of type Floor
    int roomFloorCells = 0;   // R: floor cells inside a room
    int wallCells = 0;        // W
    int reinforcedWalls = 0;  // X: walls built from a "reinforced" item
    int hydroCells = 0;       // H: cells whose object is Hydroponics
    int leakingRooms = 0;     // L: rooms losing air

    int aliveCrew = 0;         // A
    int injuredCrew = 0;       // I
    int breakingCrew = 0;      // B: on a break or in its cool-down
    float meanMorale100 = 0;   // M: mean morale of the living, times 100
    int totalDeaths = 0;       // D

    float rawFoodOnGrid = 0;          // raw food in stacks (meals do not count)
    float averageOxygenPerTile = 0;
    float maxAverageOxygenPerTile = 0;
    float storedWater = 0;
    bool powerAvailable = false;      // produced plus discharge left today above zero

    float alloys = 0;       // stacks plus bank
    float electronics = 0;  // stacks plus bank
    float fuel = 0;         // stacks plus bank
    int launchFuelCostBaseline = 100;

    int missionsCompleted = 0;
    int fuelRaids = 0;
    int personnelExtractions = 0;

    float launchScoreMultiplier = 1.0f;
};

// The five sub-scores, the overall score, band, flavour text and statistics of a launch.
LaunchSummary ScoreLaunch(const LaunchScoreInputs& in);

std::string GetRatingBand(float score);
std::string BuildFlavor(const LaunchSummary& summary);

// The summary screen's texts.
std::string LaunchTypeText(const LaunchSummary& summary);
std::string OverallScoreText(const LaunchSummary& summary);
std::string BreakdownText(const LaunchSummary& summary);
std::string InfoText(const LaunchSummary& summary);
// The whole summary on a few lines, for the log and headless runs.
std::string BuildSummaryDebugText(const LaunchSummary& summary);

}  // namespace Tolvaran::Sim::Launch
