#pragma once
#include <utility>
#include <vector>

#include "Construction/BlueprintSupply.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {

// What construction is in the middle of: the materials each blueprint has received so far,
// whether a revalidation is due, the crew count its hauls were last checked against and the
// powered doors' check timer.
struct ConstructionFlightState {
    std::vector<std::pair<Engine::CellCoord, BlueprintSupply>> supply;  // in row order
    bool validationPending = false;
    int crewAboardAtLastCheck = -1;
    float doorPowerCheckTimer = 0.0f;
};

}  // namespace Tolvaran::Construction
