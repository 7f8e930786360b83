/*
 * Builds the texts in layers: the day and the joined loss lines are made on their own, and the
 * debug text sets both under the headline.
 */
#include "Sim/Launch/CrewLostSummary.h"

#include "Agents/DeathCause.h"

namespace Tolvaran::Sim::Launch {

std::string CrewLostDayText(const CrewLostSummary& summary) { return "Day " + std::to_string(summary.day); }

std::string CrewLossLine(const CrewLostSummary::Loss& loss) {
    const char* cause = Agents::DeathCauseText(Agents::DeathCauseFromKey(loss.cause.c_str()));
    return loss.name + ": " + cause + " on day " + std::to_string(loss.day);
}

std::string CrewLossesText(const CrewLostSummary& summary) {
    std::string text;
    for (const auto& loss : summary.losses) {
        // The newline goes before each loss but the first, so no losses gives an empty text.
        if (!text.empty()) text += "\n";
        text += CrewLossLine(loss);
    }
    return text;
}

std::string CrewLostDebugText(const CrewLostSummary& summary) {
    return std::string(kCrewLostHeadline) + " (" + CrewLostDayText(summary) + ")\n" + CrewLossesText(summary);
}

}  // namespace Tolvaran::Sim::Launch
