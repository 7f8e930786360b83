#pragma once
#include <string>
#include <vector>

namespace Tolvaran::Sim::Launch {

// The end of a run whose last crew member died: the day, and each loss with its day and cause.
struct CrewLostSummary {
    struct Loss {
        std::string name;
        int day = 0;
        std::string cause;  // the death cause's key: "air", "food", "mission" or "other"
    };
    int day = 0;
    std::vector<Loss> losses;
};

// The summary screen's texts: "The crew is lost", "Day 12", one line per loss
// ("Ada Reyes: out of air on day 9"), and the whole summary on a few lines for the log.
constexpr const char* kCrewLostHeadline = "The crew is lost";
std::string CrewLostDayText(const CrewLostSummary& summary);
std::string CrewLossLine(const CrewLostSummary::Loss& loss);
std::string CrewLossesText(const CrewLostSummary& summary);
std::string CrewLostDebugText(const CrewLostSummary& summary);

}  // namespace Tolvaran::Sim::Launch
