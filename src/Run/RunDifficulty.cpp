/*
 * Supplies the balance numbers for a difficulty preset. Current reads the preset from the host's
 * run context and passes it to For, which builds a new record on each call. A changed
 * configuration therefore shows in the next call, while copies already taken keep their old
 * values.
 */
#include "Run/RunDifficulty.h"

#include <algorithm>

#include "Engine/Host.h"
#include "Run/GameRunContext.h"

const char* DifficultyPresetName(DifficultyPreset preset) {
    switch (preset) {
        case DifficultyPreset::StableOrbit: return "StableOrbit";
        case DifficultyPreset::UnstableEarth: return "UnstableEarth";
        case DifficultyPreset::CollapseImminent: return "CollapseImminent";
    }
    // Reached only by a value outside the enum, such as one cast from an unexpected integer.
    return "UnstableEarth";
}

// The maximum break duration is raised to the minimum if it is lower: 30 and 20 seconds become 30
// and 30.
DifficultyTuning::DifficultyTuning(DifficultyPreset preset, std::string label, float startingResourceMultiplier,
                                   int startingFuelFlatDelta, float crewO2UseMultiplier, float crewFoodUseMultiplier,
                                   float hydroWaterUseMultiplier, float collapseRateMultiplier,
                                   int collapseRiskStartDay, float personnelSevereChance, float fuelRaidSevereChance,
                                   float fuelRaidCollapsePressureMultiplier, float moraleBreakThreshold01,
                                   float breakDurationMinSeconds, float breakDurationMaxSeconds,
                                   float launchScoreMultiplier)
    : Preset(preset),
      Label(std::move(label)),
      StartingResourceMultiplier(startingResourceMultiplier),
      StartingFuelFlatDelta(startingFuelFlatDelta),
      CrewO2UseMultiplier(crewO2UseMultiplier),
      CrewFoodUseMultiplier(crewFoodUseMultiplier),
      HydroWaterUseMultiplier(hydroWaterUseMultiplier),
      CollapseRateMultiplier(collapseRateMultiplier),
      CollapseRiskStartDay(collapseRiskStartDay),
      PersonnelSevereChance(personnelSevereChance),
      FuelRaidSevereChance(fuelRaidSevereChance),
      FuelRaidCollapsePressureMultiplier(fuelRaidCollapsePressureMultiplier),
      MoraleBreakThreshold01(moraleBreakThreshold01),
      BreakDurationMinSeconds(breakDurationMinSeconds),
      BreakDurationMaxSeconds(std::max(breakDurationMinSeconds, breakDurationMaxSeconds)),
      LaunchScoreMultiplier(launchScoreMultiplier) {}

namespace RunDifficulty {

DifficultyTuning For(DifficultyPreset preset) {
    switch (preset) {
        case DifficultyPreset::StableOrbit:
            // The values are matched by position alone, and neighbouring floats can be swapped
            // without a compile error. Here resources are multiplied by 1.5, fuel gets 50 extra,
            // and collapse runs at 0.75 of the standard rate.
            return {DifficultyPreset::StableOrbit, "Stabilisation Protocol", 1.5f, 50, 0.88f, 0.9f, 0.9f, 0.75f, 150,
                    0.05f, 0.1f, 1.0f, 0.2f, 12.0f, 30.0f, 1.0f};
        case DifficultyPreset::CollapseImminent:
            // Resources drop to 0.75 and fuel by 20. The collapse rate stays at 1.0, but its risk
            // starts on day 120 instead of 150.
            return {DifficultyPreset::CollapseImminent, "Last Window", 0.75f, -20, 1.11f, 1.1f, 1.1f, 1.0f, 120, 0.3f,
                    0.35f, 1.5f, 0.4f, 25.0f, 70.0f, 1.15f};
        // Sharing the default branch gives unknown presets a complete record. These numbers repeat
        // the defaults in DifficultyTuning, so change both together.
        default:
            return {DifficultyPreset::UnstableEarth, "Evacuation Standard", 1.0f, 0, 1.0f, 1.0f, 1.0f, 1.0f, 150,
                    0.15f, 0.2f, 1.0f, 0.3f, 20.0f, 60.0f, 1.0f};
    }
}

DifficultyTuning Current(const Tolvaran::Engine::Host& host) {
    auto* ctx = host.GetInstance<GameRunContext>();
    if (!ctx) return For(DifficultyPreset::UnstableEarth);
    return For(ctx->Config().difficulty);
}

}  // namespace RunDifficulty
