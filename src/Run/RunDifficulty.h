#pragma once
#include <string>

namespace Tolvaran::Engine {
class Host;
}

enum class DifficultyPreset { StableOrbit = 0, UnstableEarth = 1, CollapseImminent = 2 };

const char* DifficultyPresetName(DifficultyPreset preset);

// The fixed multipliers, thresholds and chances of one difficulty preset (a value: copied).
struct DifficultyTuning {
    DifficultyPreset Preset = DifficultyPreset::UnstableEarth;
    std::string Label;
    float StartingResourceMultiplier = 1.0f;
    int StartingFuelFlatDelta = 0;
    float CrewO2UseMultiplier = 1.0f;
    float CrewFoodUseMultiplier = 1.0f;
    float HydroWaterUseMultiplier = 1.0f;
    float CollapseRateMultiplier = 1.0f;
    int CollapseRiskStartDay = 150;
    float PersonnelSevereChance = 0.15f;
    float FuelRaidSevereChance = 0.2f;
    float FuelRaidCollapsePressureMultiplier = 1.0f;
    float MoraleBreakThreshold01 = 0.3f;
    float BreakDurationMinSeconds = 20.0f;
    float BreakDurationMaxSeconds = 60.0f;
    float LaunchScoreMultiplier = 1.0f;

    DifficultyTuning() = default;
    // The sixteen values in field order; the maximum break duration is at least the minimum.
    DifficultyTuning(DifficultyPreset preset, std::string label, float startingResourceMultiplier,
                     int startingFuelFlatDelta, float crewO2UseMultiplier, float crewFoodUseMultiplier,
                     float hydroWaterUseMultiplier, float collapseRateMultiplier, int collapseRiskStartDay,
                     float personnelSevereChance, float fuelRaidSevereChance,
                     float fuelRaidCollapsePressureMultiplier, float moraleBreakThreshold01,
                     float breakDurationMinSeconds, float breakDurationMaxSeconds, float launchScoreMultiplier);
};

namespace RunDifficulty {
// The record of a preset; any value other than StableOrbit and CollapseImminent yields UnstableEarth's.
DifficultyTuning For(DifficultyPreset preset);
// The current run's tuning: For(the run context's configured preset), or UnstableEarth without a context.
DifficultyTuning Current(const Tolvaran::Engine::Host& host);
}  // namespace RunDifficulty
