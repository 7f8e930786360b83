#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Headless/Scenario.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Headless {

// Plays random but legal player actions at random moments, through the same operations as a
// scenario's actions, to shake out states no scripted run reaches. Its own random source keeps
// the choice of actions reproducible from the seed.
class MonkeyPlayer {
public:
    MonkeyPlayer(std::uint64_t seed, const ScenarioLimits& limits, std::vector<std::string> itemIds);

    // Returns the action to play now, if one is due at game time `now`.
    bool NextAction(double now, ScenarioAction& action);

private:
    Engine::CellCoord RandomCellNearShip();
    ScenarioAction RandomAction(double now);

    Engine::Random _random;
    ScenarioLimits _limits;
    std::vector<std::string> _itemIds;
    double _nextAt = 1.0;
    bool _paused = false;
};

}  // namespace Tolvaran::Headless
