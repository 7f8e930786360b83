#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::Sim::LifeSupport {

class OxygenSim;

// How life aboard went, for the run report: the lowest ship-wide air once the ship had a few
// days to seal itself, and each crew member lost, with the day and what they died of.
class LifeSupportRecord : public Engine::Component {
public:
    const Phase1Manager* dayClock = nullptr;
    const OxygenSim* oxygen = nullptr;
    const Agents::CrewManager* crew = nullptr;
    int watchFromDay = 5;

    struct Loss {
        std::string name;
        int day = 0;
        std::string cause;  // the death cause's key: "air", "food", "mission" or "other"
    };

    void Update() override;

    // -1 until the watch starts.
    float LowestAverageSinceWatch() const { return _lowest; }
    // The day the lowest average was first reached; -1 until the watch starts.
    int LowestAverageDay() const { return _lowestDay; }
    const std::vector<Loss>& Losses() const { return _losses; }
    // The record as a restored run had it.
    void Restore(float lowestAverageSinceWatch, int lowestAverageDay, std::vector<Loss> losses) {
        _lowest = lowestAverageSinceWatch;
        _lowestDay = lowestAverageDay;
        _losses = std::move(losses);
    }

private:
    float _lowest = -1.0f;
    int _lowestDay = -1;
    std::vector<Loss> _losses;
};

}  // namespace Tolvaran::Sim::LifeSupport
