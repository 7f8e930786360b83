/*
 * Turns a difficulty tuning into text for the player: a fixed sentence chosen by preset, then a
 * line of figures formatted straight from the tuning's fields.
 */
#include "UI/NewRun/DifficultyText.h"

#include "Engine/Format.h"

namespace Tolvaran::UI::DifficultyText {

using Engine::Format;

namespace {

const char* Summary(DifficultyPreset preset) {
    switch (preset) {
        case DifficultyPreset::StableOrbit: return "A forgiving start: more stores, slower collapse, a calmer crew.";
        case DifficultyPreset::CollapseImminent: return "Scarce stores, hungry crew and a world that breaks early. Scores more.";
        // Also catches values outside the enum, so the caller can build a string from the result
        // without a null check.
        default: return "The intended challenge: enough to build with, little to spare.";
    }
}

// A multiplier of 1.25 is scaled to 125 and shown as 125%.
std::string Percent(float multiplier) {
    return Format("{0:0}%", {static_cast<double>(multiplier) * 100.0});
}

// The plus sign has to be added by hand: 3 gives +3, 0 gives +0, and -2 keeps its own minus.
std::string Signed(int value) { return value >= 0 ? Format("+{0}", {value}) : Format("{0}", {value}); }

}  // namespace

std::string Describe(const DifficultyTuning& t) {
    return std::string(Summary(t.Preset)) + "\n" +
           Format("Starting stores {0}, fuel {1}. Crew air use {2}, food use {3}. Collapse speed {4}, "
                  "collapse risk from day {5}. Launch score x{6:0.00}.",
                  {Percent(t.StartingResourceMultiplier), Signed(t.StartingFuelFlatDelta), Percent(t.CrewO2UseMultiplier),
                   Percent(t.CrewFoodUseMultiplier), Percent(t.CollapseRateMultiplier), t.CollapseRiskStartDay,
                   static_cast<double>(t.LaunchScoreMultiplier)});
}

}  // namespace Tolvaran::UI::DifficultyText
